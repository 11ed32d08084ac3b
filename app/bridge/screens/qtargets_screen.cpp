// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qtargets_screen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <QDebug>

#include "bridge/bindings/target_bindings.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// Log handle that both the prepare and the store calculations write to, through their calculator
// arguments.
vyk::logger_handle targets_log{"TARGETS"};

// Walks both dictionaries in step, so they must iterate their keys in the same order. The size
// check comes first, which keeps `it` from running past the end of `b`. For example, {k1,k2}
// against {k1,k3} fails at the second entry.
template <class K, class V, class Same>
bool same_entries(const vyk::dictionary<K, V>& a, const vyk::dictionary<K, V>& b, Same same) {
    if (a.size() != b.size()) return false;
    auto it = b.begin();
    for (const auto& [key, value] : a) {
        if (key != it->first || !same(value, it->second)) return false;
        ++it;
    }
    return true;
}

}  // namespace

// Checks the six room-curve values first, then the speaker entries, then the subwoofer entries.
// Slope ordinals and keys must match exactly; every other number only needs to pass same_value.
bool same_customization(const vyk::customization_info& a, const vyk::customization_info& b) {
    const vyk::room_curve_t& x = a.room_curve;
    const vyk::room_curve_t& y = b.room_curve;
    if (!same_value(x.deep_bass_boost_fmid, y.deep_bass_boost_fmid) ||
        !same_value(x.deep_bass_boost_level, y.deep_bass_boost_level) || !same_value(x.room_gain_f_mid, y.room_gain_f_mid) ||
        !same_value(x.room_gain_level, y.room_gain_level) || !same_value(x.high_freq_tilt_freq, y.high_freq_tilt_freq) ||
        !same_value(x.high_freq_tilt_level, y.high_freq_tilt_level)) {
        return false;
    }
    // Speakers compare low_pass_q and max_eq_fs, while subwoofers compare high_pass_freq and
    // min_eq_freq; both compare fx and the slope. The && stops at the first difference.
    const bool speakers_same = same_entries(
        a.speaker_combination_infos, b.speaker_combination_infos,
        [](const vyk::speaker_info_t& p, const vyk::speaker_info_t& q) {
            return same_value(p.fx, q.fx) && p.high_pass_order_ordinal == q.high_pass_order_ordinal &&
                   same_value(p.low_pass_q, q.low_pass_q) && same_value(p.max_eq_fs, q.max_eq_fs);
        });
    return speakers_same && same_entries(a.subwoofer_combination_infos, b.subwoofer_combination_infos,
                                         [](const vyk::subwoofer_info_t& p, const vyk::subwoofer_info_t& q) {
                                             return same_value(p.fx, q.fx) &&
                                                    p.high_pass_order_ordinal == q.high_pass_order_ordinal &&
                                                    same_value(p.high_pass_freq, q.high_pass_freq) &&
                                                    same_value(p.min_eq_freq, q.min_eq_freq);
                                         });
}

// Options {0, 0, -1}: no Start/Pause mode, a Continue countdown of 0 (press at once), and a Cancel
// that never presses itself.
qtargets_screen::qtargets_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::TARGETS, sub_screen_options{0, 0, -1}),
      reset_button_(this, tr("Reset")),
      prompt_(prompt) {}

// A store still on the worker pool writes into the project, so end_cards waits for it before the
// cards and their binding state go.
qtargets_screen::~qtargets_screen() { end_cards(visit_, settings_); }

// Every failure is logged; the dialog appears only when a prompt was given.
void qtargets_screen::show_failure(const QString& reason) {
    qCritical() << "qtargets_screen:" << reason;
    if (prompt_) prompt_->show_ok(tr("Targets"), reason, {});
}

// The bind lambda runs inside prepare_cards' try block. Any std::exception from it, including `at`
// finding no customization for the profile, installs an empty list, reports the reason and pauses
// the step.
void qtargets_screen::prepare() {
    back_end_base& b = back_end();
    prepare_cards(
        visit_, settings_,
        [&] {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &targets_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            project.prepare_targets_and_levels(args, project.current_profile, 4);
            // edited_ is the working copy. The rows edit it, and it is compared with the stored
            // customization to detect changes.
            edited_ = project.target_customizations_map.at(project.current_profile);
            const auto* filters = project.phase_filters.find(project.current_profile);
            // A profile with no phase filters gets an empty dictionary rather than stale filters
            // from an earlier visit.
            edited_phase_filters_ = filters ? *filters : phase_filters_t{};
            // bind_targets receives these members by reference, so the rows it builds write into
            // edited_, edited_phase_filters_ and legend_.
            return bind_targets(args, *b.gui_context(), this, project, edited_, edited_phase_filters_, legend_);
        },
        [this](QSettingsGraph* card) {
            connect(card->graph(), &qgraph::valid_changed, this,
                    [this](bool valid) { card_valid_changed(visit_, valid, settings_); });
        },
        [this] { emit settings_changed(); },
        [this](const QString& reason) { show_failure(tr("The targets could not be prepared: %1").arg(reason)); });
}

void qtargets_screen::do_work() {
    // Returns at once after a failed prepare; cards_bound has already put the step back at idle.
    if (!cards_bound(visit_)) return;
    back_end_base& b = back_end();
    // The rows go on editing the working copy: the task stores a copy of its
    // own, taken here on the GUI thread.
    auto copy = std::make_shared<vyk::customization_info>(edited_);
    // The profile is read here, so the store applies to the profile current when the work started,
    // not when the task runs.
    const vyk::speaker_profile* profile = b.open_file->current_profile;
    run_store(
        visit_.pending_task,
        [&b, copy, profile]() {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &targets_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            // The shared_ptr keeps the lambda copyable for std::function; the copy is moved into
            // the project only here.
            project.apply_targets(args, profile, std::move(*copy));
        },
        visit_.pending_leave, visit_.applied,
        [this](const QString& reason) {
            show_failure(tr("The targets could not be stored: %1").arg(reason));
        });
}

bool qtargets_screen::request_leave(std::function<void()> leave) {
    // With no stored customization, "unchanged" is false, so the leave still waits for a store.
    return store_before_leaving(visit_, leave, [this] {
        const vyk::file& project = *back_end().open_file;
        const vyk::customization_info* stored = project.target_customizations_map.find(project.current_profile);
        return stored != nullptr && same_customization(edited_, *stored);
    });
}

bool qtargets_screen::holds_unstored_work() const {
    // Unlike request_leave, a profile with no stored customization counts here as holding no
    // unstored work.
    if (!visit_.bound || visit_.applied) return false;
    const vyk::file& project = *back_end().open_file;
    const vyk::customization_info* stored = project.target_customizations_map.find(project.current_profile);
    return stored != nullptr && !same_customization(edited_, *stored);
}

void qtargets_screen::add_unstored_work(vyk::persisted_file& project) const {
    const vyk::speaker_profile* profile = back_end().open_file->current_profile;
    vyk::progress_t* progress = project.profile_progress.find(profile);
    // A profile without a progress entry gets nothing added to the persisted project.
    if (progress == nullptr) return;
    project.target_customizations_map.insert_or_assign(profile, edited_);
    // A calculation made with the stored targets no longer holds: the work
    // goes on from this step, as it would after Continue.
    *progress = std::min(*progress, vyk::progress_t::customizing_targets);
}

void qtargets_screen::clean_up() {
    // The legend is cleared before the cards; clean_up_cards then tells QML the list is gone
    // before deleting it.
    legend_.removeAll();
    clean_up_cards(visit_, settings_, [this] { emit settings_changed(); });
}

void qtargets_screen::show_help() {
    // Without a prompt there is nowhere to show help, so nothing happens.
    if (!prompt_) return;
    prompt_->show_ok(tr("Target Help"),
                     tr("Adjust target allows you to adjust the room gain target, set the maximum frequency to which "
                        "VYK will apply corrections. For speakers you can adjust crossover settings, slopes, and "
                        "low-pass Q factors. For subwoofers you can adjust crossover settings, slopes, and the "
                        "minimum frequency to which VYK will apply."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qtargets_screen.cpp"
