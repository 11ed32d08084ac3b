// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/speaker_levels.h"
#include "file_management/file_manager.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/device_entry/qopen_file_screen.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

#include "bridge/shell/context.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

vyk::logger_handle open_log{"OPEN_FILE"};


// Queued, so that the step changes once the report that asked for it is handled.
std::function<void()> posted(back_end_base& b, std::function<void()> step) {
    return [&b, step = std::move(step)]() {
        if (context* gui = b.gui_context()) gui->run_async(step);
    };
}

}  // namespace

qopen_file_screen::qopen_file_screen(back_end_base& back_end, qt_device_information& device, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::OPENING_FILE, sub_screen_options{0, 0, 0},
                  posted(back_end, [&back_end]() { back_end.navigate_forward(); }),
                  posted(back_end, [&back_end]() { back_end.set_current_state(APP_STATE::LAUNCH, {}); })),
      device_(device),
      prompt_(prompt),
      clock_{[]() { return std::chrono::steady_clock::now(); },
             [](std::chrono::steady_clock::duration d) { std::this_thread::sleep_for(d); }},
      opener_(project_files(back_end.worker_pool.get())) {}

qopen_file_screen::opener qopen_file_screen::project_files(vyk::worker_threadpool* pool) {
    return {[](const std::string& path) { return vyk::read<vyk::file>(path); },
            [pool](vyk::file& project) { return project.prepare_opened_file(*pool, open_log); }};
}

qopen_file_screen::~qopen_file_screen() {
    // The open task reports to this screen: let it end first.
    if (task_.valid()) task_.wait();
}

void qopen_file_screen::do_work() {
    if (task_.valid()) task_.wait();
    task_ = {};
    opening_path_ = back_end().current_file_path;
    task_ = back_end().worker_pool->emplace([this, path = opening_path_]() { open_task(path); });
}

void qopen_file_screen::open_task(std::string path) {
    const auto start = clock_.now();
    back_end_base& b = back_end();
    context* gui = b.gui_context();
    if (!gui) return;
    QPointer<qopen_file_screen> self(this);
    bool ok = false;
    const vyk::speaker* silent = nullptr;
    try {
        std::optional<vyk::file> read = opener_.read(path);
        if (read) {
            opened_ = std::move(*read);
            const vyk::device_info info = opened_.info;
            gui->run_async([self, info]() {
                if (!self) return;
                self->device_.device = info;
                emit self->device_.changed();
            });
            ok = opener_.prepare(opened_);
        }
    } catch (const vyk::calculations::no_signal_error& e) {
        qWarning() << "qopen_file_screen: opening failed:" << e.what();
        silent = e.silent_speaker();
        ok = false;
    } catch (const std::exception& e) {
        qWarning() << "qopen_file_screen: opening failed:" << e.what();
        ok = false;
    }
    if (!ok) {
        gui->run_async([self, path, silent]() {
            if (self) self->failed(path, silent);
        });
        return;
    }
    const auto shown = clock_.now() - start;
    if (shown < minimum_showing_time) clock_.sleep_for(minimum_showing_time - shown);

    const bool complete = !opened_.profile_progress.empty() && opened_.min_profile_progress() > 1;
    if (complete) {
        gui->run_async([self]() {
            if (self) self->completion();
        });
        return;
    }
    gui->run_async([self]() {
        if (!self || !self->prompt_) return;
        self->prompt_->show_ok(qopen_file_screen::tr("Incomplete Measurements Detected"),
                               qopen_file_screen::tr("The file you have opened has an incomplete measurement.\n\nClick OK to "
                                       "connect to a device and resume measurements."),
                               [self]() {
                                   if (self) self->completion();
                               });
    });
}

void qopen_file_screen::failed(const std::string& path, const vyk::speaker* silent) {
    if (task_.valid()) task_.wait();
    task_ = {};
    // A file that did not open is no project's: the title names none.
    back_end().set_current_file_path({});
    const QString file = QString::fromStdString(path);
    // A project whose takes hold no signal is sound as a file, but no
    // correction can be calculated from it: the speaker to measure again is named.
    const QString title = silent != nullptr ? qopen_file_screen::tr("No Signal Measured") : qopen_file_screen::tr("File Corrupted");
    const QString text =
        silent != nullptr
            ? qopen_file_screen::tr("The measurements of %1 in this project hold no signal, so no correction can be "
                                    "calculated from them. Check microphone and speaker connections and measure %1 "
                                    "again.\n\n%2")
                  .arg(string_helper::speaker_name(*silent), file)
            : qopen_file_screen::tr("Unable to open the file. The file location is not found or the file is corrupt.\n\n%1")
                  .arg(file);
    // After a Cancel during the read the state is cancel_pending, which only
    // the end of the work leaves: either way the launch screen follows.
    const auto back_to_launch = [this]() {
        if (state() == cancel_pending) {
            work_finished();
        } else {
            work_canceled();
        }
    };
    if (!prompt_) {
        back_to_launch();
        return;
    }
    prompt_->show_ok(title, text, back_to_launch);
}

void qopen_file_screen::completion() {
    if (task_.valid()) task_.wait();
    task_ = {};
    work_finished_with_result([this]() {
        // Listed only once it has opened, so that a file that cannot be opened
        // (or that would bring the program down) is never offered again.
        // Updated in place when listed, else added first; the list file is rewritten.
        back_end().file_manager->recent_list().record_opened(opening_path_, opened_.info);
        back_end().reset_project();
        *back_end().open_file = std::move(opened_);
        // Emptied with the project it replaced: the file is this project's now.
        back_end().set_current_file_path(opening_path_);
    });
    opened_ = vyk::file();
}

void qopen_file_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(qopen_file_screen::tr("Open File Help"),
                     qopen_file_screen::tr("Open File allows you to open an VYK measurement and correction that was previously "
                             "saved."),
                     [] {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qopen_file_screen.cpp"
