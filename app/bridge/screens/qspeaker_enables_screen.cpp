// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qspeaker_enables_screen.h"

#include <exception>
#include <utility>
#include <vector>

#include <QDebug>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

vyk::logger_handle enables_log{"SPEAKER_ENABLES"};

using enables_t = vyk::dictionary<const vyk::speaker_combination*, bool>;

// Whether `edited` would change what `stored` keeps for `profile`; a profile
// the project keeps nothing for counts as changed.
bool differs(const profile_enables_t& edited, const profile_enables_t& stored, const vyk::speaker_profile* profile) {
    const enables_t& mine = edited.at(profile);
    const enables_t* theirs = stored.find(profile);
    return theirs == nullptr || !same_enables(mine, *theirs);
}

}  // namespace

qspeaker_enables_screen::qspeaker_enables_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::SPEAKER_ENABLES, sub_screen_options{0, 0, -1}), prompt_(prompt) {}

qspeaker_enables_screen::~qspeaker_enables_screen() {
    // A store still running writes into the project: let it end first.
    if (pending_task_.valid()) pending_task_.wait();
    // The pills point into the working copy.
    delete settings_;
    settings_ = nullptr;
    shared_state_.reset();
}

void qspeaker_enables_screen::show_failure(const QString& reason) {
    qCritical() << "qspeaker_enables_screen:" << reason;
    if (prompt_) prompt_->show_ok(tr("Speaker Selection"), reason, {});
}

void qspeaker_enables_screen::prepare() {
    valid_rooms_ = 0;
    applied_ = false;
    bound_ = false;
    back_end_base& b = back_end();
    vyk::file& project = *b.open_file;
    // A store of the previous visit may still be writing the project.
    if (pending_task_.valid()) pending_task_.wait();
    auto* model = new qt_vector<qsettings_room_3d>(this);
    try {
        const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &enables_log, project.dsp_parameters,
                                                           project.measurement_metadata.context.get()};
        // The pills of the previous visit point into the copy replaced here.
        delete settings_;
        settings_ = nullptr;
        shared_state_.reset();
        edited_ = project.speaker_mapping.spkr_enables;
        room_settings_bind_result result = bind_speaker_enables(args, *b.gui_context(), this, project, edited_);
        shared_state_ = std::move(result.shared_state);
        refresh_ = std::move(result.refresh);
        for (qsettings_room_3d* card : result.settings) model->append(card);
        bound_ = true;
    } catch (const std::exception& e) {
        // A failure here would otherwise leave the event loop and end the program.
        refresh_ = nullptr;
        delete settings_;
        settings_ = model;
        emit settings_changed();
        show_failure(tr("The speaker selection could not be prepared: %1").arg(QString::fromLocal8Bit(e.what())));
        pause_from_idle();
        return;
    }
    delete settings_;
    settings_ = model;
    for (qsettings_room_3d* card : settings_->rows()) {
        connect(card->room(), &qt_3d_room::valid_changed, this, &qspeaker_enables_screen::on_room_valid_changed);
    }
    emit settings_changed();
}

void qspeaker_enables_screen::on_room_valid_changed(bool valid) {
    if (!all_cards_valid(valid_rooms_, valid, settings_) || !refresh_) return;
    std::function<void()> refresh = std::move(refresh_);
    refresh_ = nullptr;
    refresh();
    pause_from_idle();
}

bool qspeaker_enables_screen::unchanged() const {
    const vyk::file& project = *back_end().open_file;
    const profile_enables_t& stored = project.speaker_mapping.spkr_enables;
    if (edited_.size() != stored.size()) return false;
    for (const auto& entry : edited_) {
        if (differs(edited_, stored, entry.first)) return false;
    }
    return true;
}

void qspeaker_enables_screen::do_work() {
    collect_reported(pending_task_);
    if (!bound_) {
        // Nothing was prepared: moving on would skip the levels stage of the
        // profiles. Try again; a second failure is reported and pauses the
        // step as the first did.
        set_work_state(idle);
        return;
    }
    back_end_base& b = back_end();
    // The pills go on editing the working copy: the task compares and stores
    // a copy of its own, taken here on the GUI thread.
    auto copy = std::make_shared<profile_enables_t>(edited_);
    run_store(
        pending_task_,
        [&b, copy]() {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &enables_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            std::vector<const vyk::speaker_profile*> profiles;
            for (const auto& entry : project.profile_progress) {
                if (project.combined_curves.contains(entry.first) || project.profile_curves.contains(entry.first)) {
                    profiles.push_back(entry.first);
                }
            }
            for (const vyk::speaker_profile* profile : profiles) {
                if (!differs(*copy, project.speaker_mapping.spkr_enables, profile)) continue;
                project.apply_speaker_enables(args, profile, vyk::dictionary(copy->at(profile)));
            }
        },
        pending_leave_, applied_,
        [this](const QString& reason) {
            show_failure(tr("The speaker selection could not be stored: %1").arg(reason));
        });
}

bool qspeaker_enables_screen::request_leave(std::function<void()> leave) {
    if (!bound_ || applied_ || unchanged()) return false;
    pending_leave_ = std::move(leave);
    on_pause_resume_private();
    return true;
}

void qspeaker_enables_screen::clean_up() {
    refresh_ = nullptr;
    qsettings_room_3d* shared = settings_shared_;
    qt_vector<qsettings_room_3d>* model = settings_;
    settings_shared_ = nullptr;
    settings_ = nullptr;
    emit settings_changed();
    delete shared;
    delete model;
}

void qspeaker_enables_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(
        tr("Speaker Selection Help"),
        tr("Speaker Selection allows you to specify which speakers to use in each of the profiles setup in the "
           "previous step. For example, Profile A can be configured for 7.1.4-channel surround sound playback with "
           "all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel "
           "playback using the full range of the front speakers without a subwoofer."),
        {});
}

}  // namespace vyk3_qml_cpp
