// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qspeaker_enables_screen.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include <QDebug>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// Tags the log output of the calculations that prepare() and the store task run for this step.
vyk::logger_handle enables_log{"SPEAKER_ENABLES"};

using enables_t = vyk::dictionary<const vyk::speaker_combination*, bool>;

// Whether `edited` would change what `stored` keeps for `profile`; a profile
// the project keeps nothing for counts as changed.
bool differs(const profile_enables_t& edited, const profile_enables_t& stored, const vyk::speaker_profile* profile) {
    // The caller must pass a profile that `edited` holds: unchanged() takes it from `edited`
    // itself, and do_work() only from profiles whose edits were copied.
    const enables_t& mine = edited.at(profile);
    // Null when the project keeps no enables for the profile, which the next line counts as a
    // change.
    const enables_t* theirs = stored.find(profile);
    return theirs == nullptr || !same_enables(mine, *theirs);
}

}  // namespace

// Through the base constructor that posts navigate_forward and navigate_back as the Continue and
// Cancel actions.
qspeaker_enables_screen::qspeaker_enables_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::SPEAKER_ENABLES, sub_screen_options{0, 0, -1}), prompt_(prompt) {}

// Hands the visit and its cards to end_cards even when the screen goes away without a clean_up().
qspeaker_enables_screen::~qspeaker_enables_screen() { end_cards(visit_, settings_); }

void qspeaker_enables_screen::show_failure(const QString& reason) {
    qCritical() << "qspeaker_enables_screen:" << reason;
    // Logged every time; the dialog appears only when the screen was given a prompt.
    if (prompt_) prompt_->show_ok(tr("Speaker Selection"), reason, {});
}

// Runs each time the step goes back to idle. The pill copy is taken afresh, so edits that were
// never stored are dropped on a new prepare.
void qspeaker_enables_screen::prepare() {
    back_end_base& b = back_end();
    prepare_cards(
        visit_, settings_,
        [&] {
            // Expects an open project; the binder runs inside prepare_cards, which reports a
            // failure through the last callback.
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &enables_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            // Copied before binding, so the pills are bound to `edited_` and never to the
            // project's own enables.
            edited_ = project.speaker_mapping.spkr_enables;
            return bind_speaker_enables(args, *b.gui_context(), this, project, edited_);
        },
        [this](qsettings_room_3d* card) {
            // Each room reports its validity; card_valid_changed draws the cards once all of them
            // are valid.
            connect(card->room(), &qt_3d_room::valid_changed, this,
                    [this](bool valid) { card_valid_changed(visit_, valid, settings_); });
        },
        [this] { emit settings_changed(); },
        [this](const QString& reason) {
            show_failure(tr("The speaker selection could not be prepared: %1").arg(reason));
        });
}

// A size check first, then one lookup per edited profile. Example: edited holds A and B, stored
// holds A, B and C: 2 != 3, so changed. With equal sizes and every edited profile found with the
// same enables, both hold the same profiles.
bool qspeaker_enables_screen::unchanged() const {
    const vyk::file& project = *back_end().open_file;
    const profile_enables_t& stored = project.speaker_mapping.spkr_enables;
    if (edited_.size() != stored.size()) return false;
    for (const auto& entry : edited_) {
        if (differs(edited_, stored, entry.first)) return false;
    }
    return true;
}

bool qspeaker_enables_screen::holds_unstored_work() const {
    // Only a bound visit whose store has not yet succeeded can hold work; after `applied`, the
    // project already has the edits.
    return visit_.bound && !visit_.applied && !unchanged();
}

// Writes into `project` only the profiles it tracks progress for and whose enables changed.
void qspeaker_enables_screen::add_unstored_work(vyk::persisted_file& project) const {
    for (const auto& [profile, enables] : edited_) {
        vyk::progress_t* progress = project.profile_progress.find(profile);
        if (progress == nullptr || !differs(edited_, project.speaker_mapping.spkr_enables, profile)) continue;
        project.speaker_mapping.spkr_enables.insert_or_assign(profile, enables);
        // The levels and targets were chosen for the stored speakers.
        *progress = std::min(*progress, vyk::progress_t::customizing_enables);
    }
}

void qspeaker_enables_screen::do_work() {
    // Collects an earlier store and, when nothing is bound, prepares again instead of storing.
    if (!cards_bound(visit_)) return;
    back_end_base& b = back_end();
    // The pills go on editing the working copy: the task compares and stores
    // a copy of its own, taken here on the GUI thread.
    auto copy = std::make_shared<profile_enables_t>(edited_);
    run_store(
        visit_.pending_task,
        [&b, copy]() {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &enables_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            // Only profiles with combined or profile curves are stored; edits to any other profile
            // are not applied here.
            std::vector<const vyk::speaker_profile*> profiles;
            for (const auto& entry : project.profile_progress) {
                if (project.combined_curves.contains(entry.first) || project.profile_curves.contains(entry.first)) {
                    profiles.push_back(entry.first);
                }
            }
            for (const vyk::speaker_profile* profile : profiles) {
                if (!differs(*copy, project.speaker_mapping.spkr_enables, profile)) continue;
                // Each call gets a dictionary of its own built from that profile's edited enables.
                project.apply_speaker_enables(args, profile, vyk::dictionary(copy->at(profile)));
            }
        },
        visit_.pending_leave, visit_.applied,
        [this](const QString& reason) {
            show_failure(tr("The speaker selection could not be stored: %1").arg(reason));
        });
}

bool qspeaker_enables_screen::request_leave(std::function<void()> leave) {
    // The leave waits for a store only when unchanged() is false.
    return store_before_leaving(visit_, leave, [this] { return unchanged(); });
}

void qspeaker_enables_screen::clean_up() {
    // The pointer is detached before clean_up_cards emits settings_changed, so QML reads null and
    // not a pointer that is about to be deleted.
    qsettings_room_3d* shared = settings_shared_;
    settings_shared_ = nullptr;
    clean_up_cards(visit_, settings_, [this] { emit settings_changed(); });
    delete shared;
}

void qspeaker_enables_screen::show_help() {
    // Without a prompt there is nowhere to show the help.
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

#include "moc_qspeaker_enables_screen.cpp"
