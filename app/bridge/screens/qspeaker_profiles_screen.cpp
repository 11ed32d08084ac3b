// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qspeaker_profiles_screen.h"

#include <exception>
#include <utility>

#include <QDebug>

#include "bridge/bindings/profile_bindings.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

vyk::logger_handle profiles_log{"SPEAKER_PROFILES"};

}  // namespace

qspeaker_profiles_screen::qspeaker_profiles_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::SPEAKER_PROFILES, sub_screen_options{0, 0, -1}), prompt_(prompt) {}

qspeaker_profiles_screen::~qspeaker_profiles_screen() {
    // A store still running writes into the project: let it end first.
    if (pending_task_.valid()) pending_task_.wait();
    // The rows point into the working copy and the shared state.
    delete settings_;
    settings_ = nullptr;
    shared_state_.reset();
}

void qspeaker_profiles_screen::show_failure(const QString& reason) {
    qCritical() << "qspeaker_profiles_screen:" << reason;
    if (prompt_) prompt_->show_ok(tr("Speaker Profile"), reason, {});
}

void qspeaker_profiles_screen::prepare() {
    valid_graphs_ = 0;
    applied_ = false;
    bound_ = false;
    back_end_base& b = back_end();
    vyk::file& project = *b.open_file;
    // A store of the previous visit may still be writing the project.
    if (pending_task_.valid()) pending_task_.wait();
    auto* model = new qt_vector<QSettingsGraph>(this);
    try {
        const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &profiles_log, project.dsp_parameters,
                                                           project.measurement_metadata.context.get()};
        // The rows of the previous visit point into the copy replaced here.
        delete settings_;
        settings_ = nullptr;
        shared_state_.reset();
        edited_ = project.speaker_mapping;
        graph_settings_bind_result result = bind_profile_mappings(args, *b.gui_context(), this, project,
                                                                  project.combined_curves, edited_, legend_);
        shared_state_ = std::move(result.shared_state);
        refresh_ = std::move(result.refresh);
        for (QSettingsGraph* card : result.settings) model->append(card);
        bound_ = true;
    } catch (const std::exception& e) {
        // A failure here would otherwise leave the event loop and end the program.
        refresh_ = nullptr;
        delete settings_;
        settings_ = model;
        emit settings_changed();
        show_failure(tr("The speaker profiles could not be prepared: %1").arg(QString::fromLocal8Bit(e.what())));
        pause_from_idle();
        return;
    }
    delete settings_;
    settings_ = model;
    for (QSettingsGraph* card : settings_->rows()) {
        connect(card->graph(), &qgraph::valid_changed, this, &qspeaker_profiles_screen::on_graph_valid_changed);
    }
    emit settings_changed();
}

void qspeaker_profiles_screen::on_graph_valid_changed(bool valid) {
    if (!all_cards_valid(valid_graphs_, valid, settings_) || !refresh_) return;
    std::function<void()> refresh = std::move(refresh_);
    refresh_ = nullptr;
    try {
        refresh();
    } catch (const std::exception& e) {
        // The graphs stay empty; the rows still work.
        qWarning() << "qspeaker_profiles_screen: the graphs could not be drawn:" << e.what();
    }
    pause_from_idle();
}

void qspeaker_profiles_screen::do_work() {
    collect_reported(pending_task_);
    if (!bound_) {
        // Nothing was prepared: moving on would skip storing the mapping and
        // leave the profiles' progress behind. Try again; a second failure is
        // reported and pauses the step as the first did.
        set_work_state(idle);
        return;
    }
    back_end_base& b = back_end();
    // The rows go on editing the working copy: the task stores a copy of its
    // own, taken here on the GUI thread.
    auto copy = std::make_shared<vyk::speaker_mapping>(edited_);
    run_store(
        pending_task_,
        [&b, copy]() {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &profiles_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            project.apply_speaker_profiles(args, std::move(*copy));
        },
        pending_leave_, applied_,
        [this](const QString& reason) {
            show_failure(tr("The speaker profiles could not be stored: %1").arg(reason));
        });
}

bool qspeaker_profiles_screen::request_leave(std::function<void()> leave) {
    if (!bound_ || applied_) return false;
    if (edited_ == back_end().open_file->speaker_mapping) return false;
    pending_leave_ = std::move(leave);
    on_pause_resume_private();
    return true;
}

void qspeaker_profiles_screen::clean_up() {
    refresh_ = nullptr;
    legend_.removeAll();
    QSettingsGraph* shared = settings_shared_;
    qt_vector<QSettingsGraph>* model = settings_;
    settings_shared_ = nullptr;
    settings_ = nullptr;
    emit settings_changed();
    delete shared;
    delete model;
}

void qspeaker_profiles_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(
        tr("Speaker Profile(s) Help"),
        tr("Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that "
           "support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, "
           "Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to "
           "a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of "
           "the front speakers without a subwoofer."),
        {});
}

}  // namespace vyk3_qml_cpp
