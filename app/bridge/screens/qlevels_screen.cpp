// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "calculation/combine_positions.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qlevels_screen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <QDebug>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// Logger handed to every calculator_base_args built here, both in prepare and in the store task,
// so the step's calculations log under one tag.
vyk::logger_handle levels_log{"LEVELS"};

// Only the SPL and the offset are compared; each goes through same_value, and both must match.
bool same_level(const vyk::level_t& a, const vyk::level_t& b) {
    return same_value(a.db_spl, b.db_spl) && same_value(a.db_offset, b.db_offset);
}

}  // namespace

// The unit and the reference level are checked first. The speakers are then walked in step: a's
// entries drive the loop and b's iterator advances beside them. The size check makes sure that
// iterator never runs past b's end. For example, a = {L, R} and b = {L, C} have the same size, but
// the second key differs, so the result is false.
bool same_levels(const vyk::levels_t& a, vyk::distance_units a_units, const vyk::levels_t& b,
                 vyk::distance_units b_units) {
    if (a_units != b_units || !same_level(a.reference_level, b.reference_level)) return false;
    if (a.speaker_level.size() != b.speaker_level.size()) return false;
    auto it = b.speaker_level.begin();
    for (const auto& [spkr, level] : a.speaker_level) {
        if (spkr != it->first || !same_level(level, it->second)) return false;
        ++it;
    }
    return true;
}

qlevels_screen::qlevels_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::LEVELS, sub_screen_options{0, 0, -1}), prompt_(prompt) {}

// Closes any visit still open through end_cards, so the cards bound to this screen's members are
// dealt with before those members are destroyed.
qlevels_screen::~qlevels_screen() { end_cards(visit_, settings_); }

// The failure is always logged; the user only sees it when a prompt was supplied.
void qlevels_screen::show_failure(const QString& reason) {
    qCritical() << "qlevels_screen:" << reason;
    if (prompt_) prompt_->show_ok(tr("Levels"), reason, {});
}

void qlevels_screen::prepare() {
    back_end_base& b = back_end();
    // The first callback builds the working copies and binds the rows. The second wires each
    // card's validity to the visit. The third announces the model, and the fourth reports errors.
    prepare_cards(
        visit_, settings_,
        [&] {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &levels_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            // Targets and levels are prepared before the copies below are taken, so the rows edit
            // what this call produced for the current profile.
            project.prepare_targets_and_levels(args, project.current_profile, 3);
            units_ = project.distance_units;
            levels_ = project.levels.at(project.current_profile);
            // A project without speaker distances gives the rows an empty set instead of a
            // per-profile lookup.
            distances_ = project.speaker_distances.empty() ? speaker_distances_t{}
                                                           : project.speaker_distances.at(project.current_profile);
            // The rows are bound to units_, distances_ and levels_, so edits land in these working
            // copies and not in the project.
            return bind_levels(args, *b.gui_context(), this, project, units_, distances_, levels_, legend_);
        },
        [this](QSettingsGraph* card) {
            connect(card->graph(), &qgraph::valid_changed, this,
                    [this](bool valid) { card_valid_changed(visit_, valid, settings_); });
        },
        [this] { emit settings_changed(); },
        [this](const QString& reason) { show_failure(tr("The levels could not be prepared: %1").arg(reason)); });
}

void qlevels_screen::do_work() {
    // Nothing to store when this visit never bound its cards.
    if (!cards_bound(visit_)) return;
    back_end_base& b = back_end();
    // The rows go on editing the working copies: the task stores copies of
    // its own, taken here on the GUI thread.
    auto levels = std::make_shared<vyk::levels_t>(levels_);
    const vyk::distance_units units = units_;
    // The profile is fixed now, so the task stores into the profile that was current when the work
    // began.
    const vyk::speaker_profile* profile = b.open_file->current_profile;
    run_store(
        visit_.pending_task,
        [&b, levels, units, profile]() {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &levels_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            const vyk::speaker_curves& measured = project.profile_curves.at(profile);
            // The measured curves are balanced by the edited levels. apply_levels then takes both
            // the levels and the curves by move, which is fine because only this task holds the
            // shared copy.
            vyk::speaker_curves balanced = vyk::calculations::balance_all(args)(measured, *levels, profile);
            project.apply_levels(args, profile, std::move(*levels), std::move(balanced), units);
        },
        visit_.pending_leave, visit_.applied,
        [this](const QString& reason) {
            show_failure(tr("The levels could not be stored: %1").arg(reason));
        });
}

bool qlevels_screen::request_leave(std::function<void()> leave) {
    // The lambda tells store_before_leaving whether the edits already equal what the project
    // stores.
    return store_before_leaving(visit_, leave, [this] {
        const vyk::file& project = *back_end().open_file;
        const vyk::levels_t* stored = project.levels.find(project.current_profile);
        // Without stored levels the store runs and reports what is missing.
        return stored != nullptr && same_levels(levels_, units_, *stored, project.distance_units);
    });
}

bool qlevels_screen::edits_differ_from_project() const {
    // Outside a bound visit, or once the store has applied, nothing counts as unstored. A profile
    // without stored levels also reports false.
    if (!visit_.bound || visit_.applied) return false;
    const vyk::file& project = *back_end().open_file;
    const vyk::levels_t* stored = project.levels.find(project.current_profile);
    return stored != nullptr && !same_levels(levels_, units_, *stored, project.distance_units);
}

bool qlevels_screen::holds_unstored_work() const { return edits_differ_from_project(); }

void qlevels_screen::add_unstored_work(vyk::persisted_file& project) const {
    const vyk::speaker_profile* profile = back_end().open_file->current_profile;
    vyk::progress_t* progress = project.profile_progress.find(profile);
    // A profile without a progress entry is left untouched.
    if (progress == nullptr) return;
    project.levels.insert_or_assign(profile, levels_);
    project.distance_units = units_;
    // What follows the levels was chosen for the stored ones: the work goes
    // on from this step, as it would after Continue.
    *progress = std::min(*progress, vyk::progress_t::customizing_levels);
}

void qlevels_screen::clean_up() {
    // The legend is emptied before the cards are released, and settings_changed lets views drop
    // the model.
    legend_.removeAll();
    clean_up_cards(visit_, settings_, [this] { emit settings_changed(); });
}

void qlevels_screen::show_help() {
    // Without a prompt there is nowhere to show help.
    if (!prompt_) return;
    prompt_->show_ok(tr("Speaker Levels Help"),
                     tr("Speaker Levels allows you to adjust the target level for the system as a whole and also for "
                        "each individual speaker in the system, relative to the target level."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qlevels_screen.cpp"
