// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "audio/calibration_file.h"
#include "audio/microphone_enumerator.h"
#include "discovery/connection_holder.h"
#include "runtime/worker_threadpool.h"

#include "bridge/device_entry/qmicrophone_selection_screen.h"

#include <exception>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

#include "bridge/downloads/download_controller.h"
#include "bridge/downloads/file_controller.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// What the enumerator asks of the device: only whether it is a demo device,
// whose microphone is the demo one.
struct connected_device {
    // Shared with the back end's connection; a null connection makes is_demo() false, as does a
    // connection whose demo flag is unset.
    std::shared_ptr<vyk::connection_holder> connection;
    bool is_demo() const { return connection && connection->demo; }
};

// Each call of the returned factory builds a fresh process enumerator over a wrapper that holds
// the given connection; set_enumerator_factory can replace this default after construction.
qmicrophone_selection_screen::enumerator_factory real_enumerator() {
    return [](std::shared_ptr<vyk::connection_holder> connection) -> std::shared_ptr<vyk::microphone_enumerator> {
        return std::make_shared<vyk::microphone_enumerator_proc_impl>(
            std::make_shared<connected_device>(connected_device{std::move(connection)}));
    };
}

// Name under which a stored file is reported and opened, built from the serial: "123456" gives
// "123456.cal".
std::string cal_name(const QString& serial) { return (serial + QStringLiteral(".cal")).toStdString(); }

// Gives the sentence that calibration_refused appends after "cannot be used."; one case per fault,
// translated through this screen's context.
QString calibration_fault_text(vyk::calibration_fault fault) {
    using F = vyk::calibration_fault;
    switch (fault) {
        case F::unreadable: return qmicrophone_selection_screen::tr("The file cannot be opened or read.");
        case F::damaged:
            return qmicrophone_selection_screen::tr(
                "The file is damaged, or it belongs to another microphone than its name says.");
        case F::newer_version:
            return qmicrophone_selection_screen::tr(
                "Calibration file version is newer than this program. Check for updates.");
        case F::foreign_format:
            return qmicrophone_selection_screen::tr(
                "The file is not a calibration file in this program's format (a text file of frequencies and levels "
                "cannot be used).");
        case F::too_large:
            return qmicrophone_selection_screen::tr(
                "The file holds far more points than any microphone's calibration file.");
        case F::no_point_in_band:
            return qmicrophone_selection_screen::tr("None of the file's points lies between 15 Hz and 20 kHz.");
        case F::level:
            return qmicrophone_selection_screen::tr(
                "The file's overall level lies far outside that of any measurement microphone.");
        case F::span:
            return qmicrophone_selection_screen::tr(
                "The file's response varies more between 15 Hz and 20 kHz than any measurement microphone's.");
        case F::bass_bent:
            return qmicrophone_selection_screen::tr(
                "The file would raise or lower the subwoofer band against the speakers' band further than any "
                "measurement microphone does.");
    }
    // Reached only for a fault value outside the listed cases, which yields an empty reason.
    return {};
}

}  // namespace

// Shared by the state-typed constructors: own, back and next go to qsub_screen, the buttons and
// both lists are parented to this screen, and the enumerator factory starts as the real one.
template <class Own, class Back, class Next>
qmicrophone_selection_screen::qmicrophone_selection_screen(back_end_base& back_end, Own own, Back back, Next next,
                                                           qprompt* prompt)
    : qsub_screen(back_end, own, back, next, sub_screen_options{0, 0, 0}),
      submit_button_(this, qmicrophone_selection_screen::tr("Download")),
      submit_file_button_(this, qmicrophone_selection_screen::tr("Browse for a calibration file")),
      serial_numbers_(this),
      microphones_(this),
      prompt_(prompt),
      make_enumerator_(real_enumerator()) {}

// Run-mode step: qsub_screen is given only the state, with all sub-screen options zero.
qmicrophone_selection_screen::qmicrophone_selection_screen(back_end_base& back_end, RUN_VYK_STATE state,
                                                           qprompt* prompt)
    : qsub_screen(back_end, state, sub_screen_options{0, 0, 0}),
      submit_button_(this, qmicrophone_selection_screen::tr("Download")),
      submit_file_button_(this, qmicrophone_selection_screen::tr("Browse for a calibration file")),
      serial_numbers_(this),
      microphones_(this),
      prompt_(prompt),
      make_enumerator_(real_enumerator()) {}

// Quick-measure step: goes back to DISCOVERY and forward to QUICK_MEASURE through the template
// constructor.
qmicrophone_selection_screen::qmicrophone_selection_screen(back_end_base& back_end, QUICK_MEASURE_STATE state,
                                                           qprompt* prompt)
    : qmicrophone_selection_screen(back_end, state, QUICK_MEASURE_STATE::DISCOVERY,
                                   QUICK_MEASURE_STATE::QUICK_MEASURE, prompt) {}

qmicrophone_selection_screen::~qmicrophone_selection_screen() {
    // A task still running reports to this screen: let it end first.
    if (task_.valid()) task_.wait();
}

// Polls with a zero timeout: false when there is no task, and also when a task has finished but
// has not been collected yet.
bool qmicrophone_selection_screen::task_running() const {
    return task_.valid() && task_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// get() consumes the future, so a second call returns at once; a task's exception is logged here,
// never rethrown.
void qmicrophone_selection_screen::collect_task() {
    if (!task_.valid()) return;
    try {
        task_.get();
    } catch (const std::exception& e) {
        qWarning() << "qmicrophone_selection_screen: task failed:" << e.what();
    }
}

// The first run of a visit lists the microphones; once list_ready_ is set, each resume after a
// pick opens the selected one.
void qmicrophone_selection_screen::do_work() {
    if (!list_ready_) {
        post_enumeration();
    } else {
        post_opening();
    }
}

// Without a GUI context nothing is posted and the step stays where it is.
void qmicrophone_selection_screen::post_enumeration() {
    back_end_base& b = back_end();
    context* gui = b.gui_context();
    if (!gui) return;
    QPointer<qmicrophone_selection_screen> self(this);
    auto make = make_enumerator_;
    auto connection = b.device_connection;
    // The earlier task is collected before task_ is replaced, so its failure is still logged.
    collect_task();
    // Snapshot of the visit: clean_up increments visit_, so a completion arriving after the screen
    // was left sees a different number and changes nothing.
    const unsigned visit = visit_;
    // Runs on the worker pool; a throw from the factory or from list() leaves listed false and
    // entries empty, and is only logged.
    task_ = b.worker_pool->emplace([self, gui, make, connection, visit]() {
        std::shared_ptr<vyk::microphone_enumerator> enumerator;
        std::vector<vyk::microphone_descriptor> entries;
        bool listed = false;
        try {
            enumerator = make(connection);
            entries = enumerator->list();
            listed = true;
        } catch (const std::exception& e) {
            qWarning() << "qmicrophone_selection_screen: listing failed:" << e.what();
        } catch (...) {
            qWarning() << "qmicrophone_selection_screen: listing failed";
        }
        // The prompt, the rows and the enumerator change on the GUI thread.
        gui->run_async([self, enumerator, entries = std::move(entries), listed, visit]() mutable {
            if (!self) return;
            // A stale completion still consumes its finished task but leaves this visit's fields
            // alone.
            if (self->visit_ != visit) {
                self->collect_task();
                return;
            }
            // Kept whenever the factory produced one, even when its list() then failed.
            if (enumerator) self->enumerator_ = enumerator;
            self->enumeration_done(std::move(entries), listed);
        });
    });
}

// On failure entries_ keeps what it held (empty after clean_up) and the rows are rebuilt from it;
// list_ready_ is set either way, so the next resume opens instead of listing again.
void qmicrophone_selection_screen::enumeration_done(std::vector<vyk::microphone_descriptor> entries, bool listed) {
    if (!listed) {
        show_enumeration_error();
    } else {
        entries_ = std::move(entries);
    }
    show_rows();
    list_ready_ = true;
    refresh_serial_numbers();
    // The worker returns right after posting this, so get() waits at most for that return.
    collect_task();
    emit microphones_changed();
    // Pauses so the user can pick a row, a stored serial or a file.
    work_paused();
}

// One new row per descriptor, in order, so a row's index is its index in entries_, which
// on_microphone_selected and post_opening rely on.
void qmicrophone_selection_screen::show_rows() {
    std::vector<qt_microphone_handle*> rows;
    rows.reserve(entries_.size());
    for (const auto& entry : entries_) rows.push_back(new qt_microphone_handle(entry));
    microphones_.replace(rows);
}

void qmicrophone_selection_screen::post_opening() {
    back_end_base& b = back_end();
    context* gui = b.gui_context();
    if (!gui) return;
    QPointer<qmicrophone_selection_screen> self(this);
    // The task works on copies: the GUI thread may change the fields meanwhile.
    const int index = selected_index_;
    // Holds needs_calibration_file_: true when the chosen descriptor needs a calibration file.
    const bool calibrated = needs_calibration_file_;
    const std::string path = calibration_path_;
    const std::string name = calibration_name_;
    auto entries = entries_;
    auto enumerator = enumerator_;
    collect_task();
    const unsigned visit = visit_;
    // The worker checks the calibration file first, then opens the microphone; each path ends in
    // exactly one GUI-thread report.
    task_ = b.worker_pool->emplace([self, gui, index, calibrated, path, name, entries, enumerator, visit]() {
        std::shared_ptr<vyk::microphone_handle> handle;
        // A calibration file the recorder would refuse is refused here, with
        // its name and the reason, before the microphone is opened with it.
        if (calibrated) {
            // Any other failure of the reading (memory, for one) is refused
            // as a file that cannot be read: the step never stays busy.
            std::optional<vyk::calibration_fault> refused;
            try {
                // Built only to test the file; the result is dropped and the enumerator reads the
                // file again from the same path and name.
                vyk::make_file_correction(path, name);
            } catch (const vyk::calibration_file_error& e) {
                qWarning() << "qmicrophone_selection_screen: calibration file" << QString::fromStdString(name)
                           << "refused:" << e.what();
                refused = e.fault();
            } catch (const std::exception& e) {
                qWarning() << "qmicrophone_selection_screen: calibration file" << QString::fromStdString(name)
                           << "could not be read:" << e.what();
                refused = vyk::calibration_fault::unreadable;
            }
            // A refused file is reported and the microphone is not opened at all.
            if (refused) {
                gui->run_async([self, name, fault = *refused, visit]() {
                    if (!self) return;
                    self->collect_task();
                    if (self->visit_ == visit) self->calibration_refused(name, fault);
                });
                return;
            }
        }
        try {
            // Checked again against the copies, since a refresh on the GUI thread may have changed
            // the list after the pick.
            if (index < 0 || static_cast<std::size_t>(index) >= entries.size() || !enumerator) {
                throw std::out_of_range("no microphone selected");
            }
            const auto at = static_cast<std::size_t>(index);
            handle = calibrated ? enumerator->open_with_calibration(at, entries[at], path, name)
                                : enumerator->open(at, entries[at]);
            // A null handle is turned into a throw, so every failure is logged and reported alike.
            if (!handle) throw std::runtime_error("the microphone could not be opened");
        } catch (const std::exception& e) {
            qWarning() << "qmicrophone_selection_screen: opening failed:" << e.what();
            handle = nullptr;
        }
        // The back end takes the microphone on the GUI thread, with the prompt.
        gui->run_async([self, handle, visit]() {
            if (!self) return;
            // Collected before the visit check, so a stale task's future is still consumed.
            self->collect_task();
            if (self->visit_ == visit) self->opening_done(handle);
        });
    });
}

// Null means the opening failed: the step pauses for another pick; otherwise the back end takes
// the handle and the step ends.
void qmicrophone_selection_screen::opening_done(std::shared_ptr<vyk::microphone_handle> handle) {
    if (!handle) {
        show_open_error();
        work_paused();
        return;
    }
    back_end().set_microphone(std::move(handle));
    work_finished();
}

// Without a prompt the reason is only in the log; the step pauses either way so another file can
// be chosen.
void qmicrophone_selection_screen::calibration_refused(const std::string& name, vyk::calibration_fault fault) {
    if (prompt_) {
        prompt_->show_ok(qmicrophone_selection_screen::tr("Calibration File Refused"),
                         qmicrophone_selection_screen::tr("The calibration file %1 cannot be used. %2")
                             .arg(QString::fromStdString(name), calibration_fault_text(fault)),
                         [] {});
    }
    work_paused();
}

// Without a prompt no message is shown; enumeration_done still shows the rows it has.
void qmicrophone_selection_screen::show_enumeration_error() {
    if (!prompt_) return;
    prompt_->show_ok(
        qmicrophone_selection_screen::tr("Microphone Error"),
        qmicrophone_selection_screen::tr("Microphone Selection was unable to enumerate avaialble micrphones. this could be caused if you have "
               "previously denied VYK Solvane access to audio capture devices or if the current user does not have "
               "sufficient access rights to give this permission. Contact your system administrator for "
               "assistance."),
        [] {});
}

void qmicrophone_selection_screen::show_open_error() {
    if (!prompt_) return;
    prompt_->show_ok(qmicrophone_selection_screen::tr("Microphone Error"),
                     qmicrophone_selection_screen::tr("Microphone Selection was unable to configure your selected microphone. It is possible "
                            "the microphone is in use by another applicaiton or it has been disconnected. Press "
                            "'refresh devices' and try again."),
                     [] {});
}

// paused is the state left by enumeration_done, opening_done and calibration_refused; any other
// state means a task is running or the step is not waiting.
bool qmicrophone_selection_screen::waiting_for_choice() const {
    // While the list is built or a microphone opens, a pick would turn the
    // running work into a pause and then be dropped; it is refused instead.
    if (state() == paused) return true;
    qDebug() << "qmicrophone_selection_screen: a pick while busy is ignored";
    return false;
}

void qmicrophone_selection_screen::on_microphone_selected(int index) {
    qDebug() << "on_microphone_selected:" << index;
    // Any index QML sends that is not a row of the list is ignored, not only
    // negative ones: the opening would read past the entries.
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    if (!waiting_for_choice()) return;
    selected_index_ = index;
    // A descriptor with model 0 needs a calibration file: the step stays paused and QML offers the
    // file choices; any other model resumes at once and opens it uncalibrated.
    needs_calibration_file_ = entries_[static_cast<std::size_t>(index)].model == 0;
    // This one signal also notifies selected_index, which has no signal of its own.
    emit needs_calibration_file_changed();
    if (!needs_calibration_file_) on_pause_resume_private();
}

void qmicrophone_selection_screen::on_serial_number_selected(const QString& serial_number) {
    qDebug() << "on_serial_number_selected" << serial_number;
    if (!waiting_for_choice()) return;
    const file_controller* folders = back_end().file_controller_;
    // Only a name the folder listing gave becomes a path.
    const QString path = folders ? folders->calibration_file_path(serial_number) : QString();
    if (path.isEmpty()) {
        qWarning() << "qmicrophone_selection_screen: no calibration file for" << serial_number;
        return;
    }
    // Set before the resume because post_opening copies these fields when the work starts.
    calibration_path_ = path.toStdString();
    calibration_name_ = cal_name(serial_number);
    on_pause_resume_private();
}

void qmicrophone_selection_screen::go_to_open_calibration_file(const QUrl& file_path) {
    qDebug() << "path" << file_path.toLocalFile();
    if (!waiting_for_choice()) return;
    // Any local file is taken here; it is tested only in post_opening, and its reported name is
    // the last part of the path.
    calibration_path_ = file_path.toLocalFile().toStdString();
    calibration_name_ = file_path.fileName().toStdString();
    on_pause_resume_private();
}

// Not gated on the step's state: the button stays disabled until the success or failure callback
// enables it again, and progress callbacks only show it as loading.
void qmicrophone_selection_screen::on_submit_serial_number(const QString& serial_number) {
    qDebug() << "on_submit_serial_number" << serial_number;
    download_controller* downloads = back_end().download_controller_;
    if (!downloads) return;
    submit_button_.set_enabled(false);
    QPointer<qmicrophone_selection_screen> self(this);
    downloads->download_calibration_file(
        serial_number,
        [self](const QString& path) {
            if (!self) return;
            qDebug() << "on_calibration_download_finished:" << path;
            self->submit_button_.set_loading(false);
            self->submit_button_.set_enabled(true);
            // Re-lists the stored files so the downloaded serial appears as a row.
            self->refresh_serial_numbers();
        },
        [self](qint64, qint64) {
            if (self) self->submit_button_.set_loading(true);
        },
        [self]() {
            if (!self) return;
            self->submit_button_.set_loading(false);
            self->submit_button_.set_enabled(true);
            if (self->prompt_) {
                self->prompt_->show_ok(qmicrophone_selection_screen::tr("Calibration file not found"),
                                       qmicrophone_selection_screen::tr("Error: Unable to download calibration file"), [] {});
            }
        });
}

// Builds the URL for an empty serial and strips path, query and fragment, leaving only scheme and
// authority; empty without a download controller.
QString qmicrophone_selection_screen::calibration_download_page() const {
    const download_controller* downloads = back_end().download_controller_;
    if (!downloads) return {};
    return downloads->calibration_file_url(QString())
        .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

void qmicrophone_selection_screen::on_delete_serial_number(const QString& serial_number) {
    qDebug() << "on_delete_serial_number" << serial_number;
    if (const file_controller* folders = back_end().file_controller_) {
        // Refuses any name the listing did not give.
        folders->remove_calibration_file(serial_number);
    }
    // The list is re-read even when nothing was removed.
    refresh_serial_numbers();
}

// Rebuilt from scratch on each call; with no file controller the list becomes empty.
void qmicrophone_selection_screen::refresh_serial_numbers() {
    std::vector<qt_serial_number*> rows;
    if (const file_controller* folders = back_end().file_controller_) {
        for (const QString& serial : folders->calibration_serial_numbers()) rows.push_back(new qt_serial_number(serial));
    }
    serial_numbers_.replace(rows);
    emit serial_numbers_changed();
}

// Lists synchronously on the GUI thread and resets the pick, so QML shows no selected row and no
// file choices afterwards.
void qmicrophone_selection_screen::on_refresh_microphone_list() {
    qDebug() << "on_refresh_microphone_list";
    // The enumeration or an opening is still running: its completion brings
    // the list; a second listing beside it would race it.
    if (task_running()) return;
    selected_index_ = -1;
    microphones_.clear();
    try {
        // The enumerator is made only when this visit has none yet; later refreshes reuse it.
        if (!enumerator_) enumerator_ = make_enumerator_(back_end().device_connection);
        entries_ = enumerator_->list();
    } catch (const std::exception& e) {
        // On failure entries_ keeps its previous content, and the rows below are rebuilt from it.
        qWarning() << "qmicrophone_selection_screen: listing failed:" << e.what();
        show_enumeration_error();
    }
    show_rows();
    needs_calibration_file_ = false;
    emit needs_calibration_file_changed();
    emit microphones_changed();
}

// Leaving the step invalidates pending completions and forgets the list, so the next visit starts
// by listing again; the calibration path and name stay set.
void qmicrophone_selection_screen::clean_up() {
    ++visit_;
    microphones_.clear();
    entries_.clear();
    enumerator_.reset();
    list_ready_ = false;
    needs_calibration_file_ = false;
    selected_index_ = -1;
}

// Without a prompt the help request does nothing.
void qmicrophone_selection_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(
        qmicrophone_selection_screen::tr("Microphone Selection Help"),
        qmicrophone_selection_screen::tr("Microphone Selection tells the VYK software which style of microphone you are using. This step is "
               "important because VYK takes the performance of individual microphones into consideration when "
               "calculating correction curves.\n\nSome microphones feature a 6-digit serial number that allows the "
               "VYK software to download very precise response curves for that specific microphone. If you have one "
               "of these microphones, input the serial number found on both the microphone itself and the product "
               "carton, hit 'Submit', and VYK will automatically download the response curve for your microphone."),
        [] {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qmicrophone_selection_screen.cpp"
