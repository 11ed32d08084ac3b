// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qconfiguration_screen.h"

#include <exception>
#include <utility>

#include <QDebug>

#include "bridge/bindings/configuration_bindings.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

vyk::logger_handle apply_log{"CONFIGURATION"};

}  // namespace

qconfiguration_screen::qconfiguration_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::CONFIGURATION, sub_screen_options{0, 0, -1}), prompt_(prompt) {}

qconfiguration_screen::~qconfiguration_screen() {
    // An apply still running writes into the project: let it end first.
    if (pending_task_.valid()) pending_task_.wait();
    // The rows observe the bindings of the shared state without unregistering:
    // they go first.
    delete settings_;
    settings_ = nullptr;
    shared_state_.reset();
}

void qconfiguration_screen::prepare() {
    valid_rooms_ = 0;
    applied_ = false;
    on_pause_resume_private();
}

void qconfiguration_screen::show_failure(const QString& reason) {
    qCritical() << "qconfiguration_screen:" << reason;
    if (prompt_) prompt_->show_ok(tr("Configuration"), reason, {});
}

void qconfiguration_screen::do_work() {
    if (bound_) {
        post_apply();
        return;
    }
    bound_ = true;
    const vyk::file& project = *back_end().open_file;
    // The bindings of the previous visit point into the previous copy.
    shared_state_.reset();
    refresh_ = nullptr;
    auto* model = new qt_vector<qsettings_room_3d>(this);
    try {
        working_ = project.measurement_metadata.context ? project.measurement_metadata.context->clone() : nullptr;
        if (working_) {
            // The binder reads no calculation arguments.
            const vyk::calculations::calculator_base_args unused{nullptr, nullptr, nullptr, nullptr};
            room_settings_bind_result result = bind_configuration(unused, *back_end().gui_context(), this, *working_);
            shared_state_ = std::move(result.shared_state);
            refresh_ = std::move(result.refresh);
            for (qsettings_room_3d* card : result.settings) model->append(card);
        } else {
            qWarning() << "qconfiguration_screen: the project has no measurement configuration to edit";
        }
    } catch (...) {
        // Whatever the device family throws must not leave the event loop
        // and end the program: the step shows no cards and says why.
        model->clear();
        refresh_ = nullptr;
        shared_state_.reset();
        working_.reset();
        show_failure(tr("The configuration could not be shown: %1").arg(reason_of(std::current_exception())));
    }
    delete settings_;
    settings_ = model;
    for (qsettings_room_3d* card : settings_->rows()) {
        connect(card->room(), &qt_3d_room::valid_changed, this, &qconfiguration_screen::on_room_valid_changed);
    }
    emit settings_changed();
    // Without cards no room will ever report: nothing to wait for.
    if (settings_->count() == 0) {
        refresh_ = nullptr;
        work_paused();
    }
}

void qconfiguration_screen::on_room_valid_changed() {
    ++valid_rooms_;
    if (bound_ && refresh_ && settings_ && valid_rooms_ == settings_->count()) {
        refresh_();
        work_paused();
        refresh_ = nullptr;
    }
}

void qconfiguration_screen::post_apply() {
    collect_reported(pending_task_);
    if (!working_) {
        applied_ = true;
        finish_or_leave(pending_leave_);
        return;
    }
    // The rows keep editing the working copy while this screen is shown, so
    // the project gets a copy of its own, taken here on the GUI thread.
    auto copy = std::make_shared<std::unique_ptr<vyk::measurement_context>>(working_->clone());
    back_end_base& b = back_end();
    run_store(
        pending_task_,
        [&b, copy]() {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &apply_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            project.apply_configuration(args, std::move(*copy));
        },
        pending_leave_, applied_,
        [this](const QString& reason) {
            show_failure(tr("The configuration could not be applied: %1").arg(reason));
        });
}

bool qconfiguration_screen::request_leave(std::function<void()> leave) {
    const vyk::measurement_context* project = back_end().open_file->measurement_metadata.context.get();
    const bool changed = working_ && (project == nullptr || !working_->equals(*project));
    if (!applied_ && changed) {
        pending_leave_ = std::move(leave);
        on_pause_resume_private();
        return true;
    }
    return false;
}

void qconfiguration_screen::clean_up() {
    refresh_ = nullptr;
    bound_ = false;
    qt_vector<qsettings_room_3d>* model = settings_;
    settings_ = nullptr;
    emit settings_changed();
    delete model;
}

void qconfiguration_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(
        tr("Configuration Help"),
        tr("Configure Measurements allows you to tell VYK which speakers you'd like to measure and how many positions "
           "you'd like to measure them from. For most rooms we recommend 5 measurement positions. More isn't "
           "necessarily better.\n\nYou can create up to two measurement configurations. This is useful if some "
           "significant transformation takes place within the room that can change the rooms acoustic response. For "
           "example, one set of measurements can be taken with a drop down video screen is deployed and another set "
           "when the screen is hidden. Or, one set of measurements can be taken when a large set of drapes is closed "
           "and another set when the drapes are open."),
        {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qconfiguration_screen.cpp"
