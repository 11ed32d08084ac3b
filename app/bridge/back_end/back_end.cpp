// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/file_manager.h"

#include "bridge/back_end/back_end.h"

#include <chrono>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "bridge/controllers/flow_controllers.h"
#include "bridge/downloads/download_controller.h"
#include "bridge/downloads/file_controller.h"
#include "bridge/downloads/release_version.h"
#include "bridge/screens/qlaunch_screen.h"
#include "bridge/shell/context.h"
#include "bridge/shell/dialog_folder.h"
#include "bridge/shell/file_failure.h"
#include "bridge/widgets/save_destination.h"

namespace vyk3_qml_cpp {
namespace {

// The extension the save dialog adds to a name without one.
const QString project_suffix = QStringLiteral("vyk3");

// Why a save failed, said so that the user can act on it.
QString save_failure_reason(const vyk::save_outcome& outcome) {
    if (outcome.invalid_project) {
        return back_end::tr("The project holds values that a project file cannot store.");
    }
    switch (outcome.own_file) {
        case vyk::own_file_kind::unsaved_work:
            return back_end::tr("VYK Solvane keeps its own copies of unsaved work there and replaces or removes "
                                "them by itself. Choose another name or folder.");
        case vyk::own_file_kind::note_or_lock:
            return back_end::tr("VYK Solvane keeps this file for itself. Choose another name or folder.");
        case vyk::own_file_kind::none: break;
    }
    return file_error_reason(outcome.error);
}

// Why one of the program's own files is no project to open.
QString open_refusal_reason(vyk::own_file_kind kind, const QString& file_path) {
    const QString file = QDir::toNativeSeparators(file_path);
    if (kind == vyk::own_file_kind::note_or_lock) {
        return back_end::tr("The file %1 holds no project. VYK Solvane keeps this file for itself.").arg(file);
    }
    return back_end::tr("The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or "
                        "removes by itself. Save the work under another name when VYK Solvane offers it at start, "
                        "or open a copy of the file kept in another folder.")
        .arg(file);
}

// The settings keep the dialogs' folder as a local path. Earlier versions
// kept a URL's text or its decoded path, which read back as a URL without a
// scheme that the file dialogs ignore: a text with the file scheme is still
// taken as a URL, anything else as a path.
QUrl folder_from_settings(const std::string& stored) {
    const QString text = QString::fromUtf8(stored.data(), static_cast<int>(stored.size()));
    if (text.isEmpty()) {
        return {};
    }
    if (text.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(text);
        return url.isLocalFile() ? QUrl::fromLocalFile(url.toLocalFile()) : QUrl();
    }
    return QUrl::fromLocalFile(text);
}

}  // namespace

QString back_end::recovered_work_text(const vyk::recovered_work& work) {
    QString written;
    if (work.written) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(work.written->time_since_epoch());
        written = QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms.count()), QLocale::ShortFormat);
    }
    QString found;
    if (work.project_path.empty()) {
        found = written.isEmpty() ? tr("Unsaved work on a new project that was never saved.")
                                  : tr("Unsaved work on a new project that was never saved, from %1.").arg(written);
    } else {
        const QString name = QFileInfo(QString::fromStdString(work.project_path)).fileName();
        found = written.isEmpty() ? tr("Unsaved work on the project %1.").arg(name)
                                  : tr("Unsaved work on the project %1, from %2.").arg(name, written);
    }
    return found + QStringLiteral("\n\n") + tr("Save or discard progress?");
}

back_end::back_end(const server_addresses& servers)
    : back_end_model_impl(servers),
      quit_application([]() { QCoreApplication::quit(); }), save_as_completion_([]() {}) {
    // A project started, opened or closed after the offer is another
    // project: saving under a name must never replace it with the old copy.
    // (Closing drops it in close_now.) The recovered file stays where it
    // was set aside, and the next start offers it again.
    connect(this, &back_end_base::another_project_started, this, [this]() {
        forget_offered_auto_save();
        typed_save_path_.clear();
    });
    // An auto-save file found at start is an earlier run's work: it goes
    // aside before this run writes one of its own. When it cannot be renamed
    // it is offered where it lies.
    const std::string set_aside = file_manager->set_aside_auto_save();
    offer_auto_save(set_aside == file_manager->auto_save_path() ? set_aside : std::string());
    // After the offer, so that the notice waits for its answer.
    check_writable_folders();
    last_used_file_path_ = folder_from_settings(settings_controller->get_settings().last_used_file_path);
}

back_end::~back_end() = default;

QUrl back_end::last_used_file_path() const { return dialog_start_folder(last_used_file_path_); }

void back_end::set_show_save_as(bool show) {
    show_save_as_ = show;
    emit show_save_as_changed();
}

void back_end::set_last_used_file_path(const QUrl& url) {
    last_used_file_path_ = url;
    settings_controller->get_settings();
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded);
    settings_controller->current().last_used_file_path = path.toStdString();
    settings_controller->submit();
    emit last_used_file_path_changed();
}

bool back_end::has_unsaved_work() const {
    return current_state == APP_STATE::RUN_VYK && run_vyk_state != RUN_VYK_STATE::DISCOVERY;
}

// The prompt closes after the handler of the pressed button has run, taking
// any prompt the handler showed with it: work that may ask again ("Unable to
// save") is queued behind the click.
void back_end::queue(std::function<void()> task) { gui_context()->run_async(std::move(task)); }

void back_end::refresh_recent_files() {
    if (launch_screen) {
        launch_screen->refresh_recent_files();
    }
}

void back_end::open_now(const std::string& path) {
    // The device shown so far belongs to the project being replaced; the
    // opened file brings its own.
    run_vyk_controller->clear_device();
    reset_project();
    set_current_file_path(path);
    set_current_run_vyk_state(RUN_VYK_STATE::OPENING_FILE, open_file->current_profile);
}

void back_end::launch_then_open(const std::string& path) {
    set_current_state(APP_STATE::LAUNCH, [this, path]() { open_now(path); });
}

void back_end::forget_offered_auto_save() {
    pending_auto_save_ = {};
    offered_auto_save_.clear();
    offer_unanswered_ = false;
}

void back_end::open_after_offer() {
    if (open_after_offer_.empty()) return;
    // Queued behind the click of a prompt's button that may have asked for
    // it; it waits again while other work is offered.
    queue([this, path = std::exchange(open_after_offer_, {})]() { go_to_open_file(QString::fromStdString(path)); });
}

void back_end::remember_dialog_folder(const QUrl& chosen) {
    if (!chosen.isLocalFile()) return;
    // The folder as the dialog named it: "Rooms/.." names a file ".." in Rooms.
    set_last_used_file_path(QUrl::fromLocalFile(QFileInfo(chosen.toLocalFile()).path()));
}

void back_end::close_now() {
    forget_offered_auto_save();
    // This run's own auto-save only: one recovered from an earlier run waits
    // apart for the user's decision.
    file_manager->remove_auto_save();
    prompt->hide();
    set_current_file_path({});
    set_current_state(APP_STATE::LAUNCH, {});
    refresh_recent_files();
}

void back_end::queue_close_now() { queue([this]() { close_now(); }); }

void back_end::quit_now() {
    device_connection.reset();
    microphone.reset();
    prompt->hide();
    set_current_file_path({});
    if (quit_application) {
        quit_application();
    }
}

void back_end::show_save_failed(const std::string& path, const QString& reason, std::function<void()> on_ok) {
    const QString file = QDir::toNativeSeparators(QString::fromStdString(path));
    prompt->show_ok(tr("Unable to save"), with_reason(tr("The file %1 could not be saved.").arg(file), reason),
                    std::move(on_ok));
}

bool back_end::save_or_say_why(const std::string& path, std::function<void()> on_failure) {
    // The work of a step still under way (a measurement's takes) too.
    std::optional<vyk::file> copy;
    const vyk::save_outcome saved = file_manager->save_file(path, work_to_save(copy));
    if (!saved) {
        show_save_failed(path, save_failure_reason(saved), std::move(on_failure));
    }
    return static_cast<bool>(saved);
}

void back_end::save_then(std::function<void()> then, std::function<void()> on_failure) {
    if (current_file_path.empty()) {
        go_to_save_as_window(std::move(then));
        return;
    }
    if (save_or_say_why(current_file_path, std::move(on_failure)) && then) {
        then();
    }
}

void back_end::go_to_open_file(const QString& file_path) { open_unless_own_file(file_path); }

void back_end::go_to_open_file(const QUrl& url) {
    // Only a folder a file is read from is where the dialogs start next.
    if (open_unless_own_file(url.toLocalFile()) && QFileInfo(url.toLocalFile()).isFile()) {
        remember_dialog_folder(url);
    }
}

bool back_end::open_unless_own_file(const QString& file_path) {
    const std::string path = file_path.toStdString();
    if (const vyk::own_file_kind own = file_manager->own_file_kind_of(path); own != vyk::own_file_kind::none) {
        // Refused over the offer of an earlier run's work (a file named on
        // the command line at start), the offer comes back once this is read.
        prompt->show_ok(tr("Unable to open"), open_refusal_reason(own, file_path), [this]() {
            if (offer_unanswered_) queue([this]() { ask_about_offered_auto_save(); });
        });
        return false;
    }
    if (!has_unsaved_work()) {
        if (offer_unanswered_ || !open_after_offer_.empty()) {
            // Opened under the offer, it would take the place of the work
            // offered: "Save" would write it instead, "Discard" would find
            // that work again.
            open_after_offer_ = path;
            return true;
        }
        launch_then_open(path);
        return true;
    }
    prompt->show(
        tr("Opening a new file"), tr("Opening a new file, would you like to save your changes?"), tr("Yes"),
        [this, path]() {
            queue([this, path]() {
                leave_current_screen_then(
                    [this, path]() { save_then([this, path]() { launch_then_open(path); }, [] {}); });
            });
        },
        tr("No"),
        [this, path]() {
            // The work is discarded: its auto-save and note go now, so that
            // nothing of the next project is ever written beside them.
            file_manager->remove_auto_save();
            launch_then_open(path);
        },
        tr("Cancel"), [] {});
    return true;
}

void back_end::go_to_save() {
    if (current_file_path.empty()) {
        go_to_save_as_window([] {});
        return;
    }
    save_or_say_why(current_file_path, [] {});
}

void back_end::go_to_save_as_window(std::function<void()> completion) {
    save_as_completion_ = std::move(completion);
    set_show_save_as(true);
}

void back_end::go_to_save_as_window() { go_to_save_as_window([] {}); }

QUrl back_end::proposed_save_file() const {
    const QDir start_folder(last_used_file_path().toLocalFile());
    QString path;
    if (!typed_save_path_.isEmpty()) {
        // Where it was typed while that folder exists ("No" to replacing a
        // file there brings the dialog back to it).
        const QFileInfo typed(typed_save_path_);
        path = typed.dir().exists() ? typed_save_path_ : start_folder.filePath(typed.fileName());
    } else if (!current_file_path.empty()) {
        path = start_folder.filePath(QFileInfo(QString::fromStdString(current_file_path)).fileName());
    }
    return path.isEmpty() || own_file_written(path) ? QUrl() : QUrl::fromLocalFile(path);
}

std::optional<std::pair<std::string, vyk::own_file_kind>> back_end::own_file_written(const QString& path) const {
    for (const QString& name : {path, with_default_suffix(path, project_suffix)}) {
        const std::string written = name.toStdString();
        if (const vyk::own_file_kind own = file_manager->own_file_kind_of(written); own != vyk::own_file_kind::none) {
            return std::pair{written, own};
        }
    }
    return std::nullopt;
}

void back_end::go_to_save_as(const QUrl& file_path) {
    set_show_save_as(false);
    // Refused before the question whether to replace it, by the name given
    // or by the one the save writes ("auto_save" writes "auto_save.vyk3"):
    // the dialog comes back for another name.
    const QString given = file_path.toLocalFile();
    if (const auto own = own_file_written(given)) {
        vyk::save_outcome refused;
        refused.own_file = own->second;
        show_save_failed(own->first, save_failure_reason(refused), [this]() { set_show_save_as(true); });
        return;
    }
    if (names_a_file(given, project_suffix)) typed_save_path_ = given;
    // A name the dialog confirmed replacing is not asked about again; "No"
    // brings the dialog back for another name.
    confirm_save_destination(
        prompt.get(), file_path, project_suffix,
        [this](const QUrl& file) { save_as_now(file.toLocalFile().toStdString()); },
        [this]() { set_show_save_as(true); });
}

void back_end::save_as_now(const std::string& path) {
    std::string recovered_from;
    if (pending_auto_save_.valid()) {
        // The open project is replaced only by a copy that could be read.
        std::future<vyk::persisted_file> pending = std::move(pending_auto_save_);
        pending_auto_save_ = {};
        vyk::persisted_file recovered;
        try {
            recovered = pending.get();
        } catch (const std::exception& e) {
            qDebug().noquote() << "auto save could not be read:" << e.what();
            show_save_failed(path, tr("The recovered project could not be read."), [this]() { open_after_offer(); });
            return;
        }
        // Resetting announces another project, which forgets the offer:
        // the file it came from is kept here until the save succeeded.
        recovered_from = offered_auto_save_;
        reset_project();
        static_cast<vyk::persisted_file&>(*open_file) = std::move(recovered);
    }
    if (!save_or_say_why(path, [this]() { open_after_offer(); })) {
        // The recovered file stays for the next start to offer again.
        return;
    }
    // Only a folder a file was written to is where the dialogs start next.
    remember_dialog_folder(QUrl::fromLocalFile(QString::fromStdString(path)));
    if (!recovered_from.empty()) file_manager->remove_recovered_auto_save(recovered_from);
    queue([this, offer_next = !recovered_from.empty()]() {
        // Another earlier run may have left work too.
        if (offer_next) offer_auto_save({});
        open_after_offer();
    });
    refresh_recent_files();
    // The work offered was written, not a project opened: the launch screen
    // stays, and the next project has no file until it is saved.
    if (recovered_from.empty()) set_current_file_path(path);
    if (save_as_completion_) {
        save_as_completion_();
    }
}

void back_end::save_as_dismissed() {
    set_show_save_as(false);
    // A project waiting for the offer's answer opens; the work offered stays
    // aside for the next start.
    open_after_offer();
}

void back_end::go_to_close_vyk_file() {
    if (current_state == APP_STATE::LAUNCH) {
        return;
    }
    if (!has_unsaved_work()) {
        queue_close_now();
        return;
    }
    prompt->show(
        tr("Closing File"), tr("Would you like to save your changes?"), tr("Yes"),
        [this]() {
            queue([this]() {
                leave_current_screen_then([this]() { save_then([this]() { queue_close_now(); }, [] {}); });
            });
        },
        tr("No"), [this]() { queue_close_now(); }, tr("Cancel"), [] {});
}

bool back_end::go_to_quit() {
    if (window_controller_) {
        window_controller_->set_show_preferences(false);
    }
    if (has_unsaved_work()) {
        // A message or question showing is answered first: the quit question
        // would take its place, and what waits for its answer (a step that
        // leaves once its failure is read) would wait for ever.
        if (prompt->active()) return false;
        prompt->show(
            tr("Closing Application"), tr("Would you like to save your changes?"), tr("Yes"),
            [this]() {
                queue([this]() {
                    leave_current_screen_then(
                        [this]() { save_then([this]() { quit_now(); }, [this]() { quit_now(); }); });
                });
            },
            tr("No"),
            [this]() {
                // This run's own auto-save only (see close_now).
                file_manager->remove_auto_save();
                quit_now();
            },
            tr("Cancel"), [] {});
        return false;
    }
    set_current_state(APP_STATE::CLOSING, {});
    return true;
}

void back_end::go_remove_recent_file(const QString& file_path) {
    const std::string path =
        QDir::toNativeSeparators(QUrl::fromLocalFile(file_path).toLocalFile()).toStdString();
    auto remove = [this, path](bool delete_file) {
        file_manager->remove_recent_file(path, delete_file);
        queue([this]() { refresh_recent_files(); });
    };
    prompt->show(
        tr("Removing File"), tr("Would you like to remove the actual file source too?"), tr("Yes"),
        [remove]() { remove(true); }, tr("No"), [remove]() { remove(false); }, tr("Cancel"), [] {});
}

void back_end::check_for_updates() {
    const bool beta = settings_controller->get_settings().beta_update;
    auto on_fetched = [this, beta](const QString& path) {
        const QString newer = file_controller::read_text_file(path);
        const QString current = get_application_version();
        const update_check_result result = compare_fetched_version(newer, current);
        if (result.outcome == update_check_result::verdict::unparsable) {
            prompt->show_ok(tr("Unable to Check for Updates"),
                            tr("Unable to check for updates because an error occured. Please report this error."),
                            [] {});
        } else if (result.outcome == update_check_result::verdict::newer) {
            prompt_updates_available(current, newer);
        } else if (beta) {
            prompt->show_ok(tr("VYK Solvane Beta is up-to-date"),
                            tr("You have the latest version of VYK Solvane Beta, %1").arg(current), [] {});
        } else {
            prompt->show_ok(tr("VYK Solvane is up-to-date"),
                            tr("You have the latest version of VYK Solvane, %1").arg(current), [] {});
        }
    };
    auto on_error = [this]() {
        prompt->show_ok(tr("Unable to Check for Updates"),
                        tr("Unable to check for updates. Please check your network connection or try again at a "
                           "later time."),
                        [] {});
    };
    download_controller_->check_for_updates(beta, on_fetched, [](qint64, qint64) {}, on_error);
}

void back_end::offer_auto_save(std::string path) {
    if (path.empty()) {
        const std::vector<std::string> recovered = file_manager->recovered_auto_saves();
        if (recovered.empty()) return;
        path = recovered.front();
    }
    offered_auto_save_ = std::move(path);
    pending_auto_save_ = file_manager->open_auto_save(offered_auto_save_);
    ask_about_offered_auto_save();
}

void back_end::ask_about_offered_auto_save() {
    offer_unanswered_ = true;
    prompt->show(
        tr("Autosave exists"), recovered_work_text(file_manager->recovered_work_of(offered_auto_save_)), tr("Save"),
        [this]() {
            offer_unanswered_ = false;
            queue([this]() { go_to_save_as_window([] {}); });
        },
        tr("Discard"),
        [this]() {
            offer_unanswered_ = false;
            queue([this]() {
                const std::string discarded = offered_auto_save_;
                forget_offered_auto_save();
                // One that cannot be removed is not offered again in this run.
                if (discarded.empty() || file_manager->remove_recovered_auto_save(discarded)) offer_auto_save({});
                open_after_offer();
            });
        },
        QString(), [] {});
}

}  // namespace vyk3_qml_cpp

#include "moc_back_end.cpp"
