// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/auto_detector.h"
#include "calculation/customization_detection.h"
#include "device/measurement_context.h"
#include "device/profile_dsp_parameters.h"
#include "file_management/project_record.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"

#include "bridge/bindings/target_bindings.h"

#include <cmath>
#include <exception>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QDebug>

#include "bridge/bindings/graph_binder.h"
#include "bridge/bindings/row_binders.h"
#include "bridge/graphs/graph_menu.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/rows/display_names.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

using closure_list = std::vector<std::function<void()>>;
using handler_map = std::unordered_map<const vyk::speaker_combination*, std::function<void()>>;

// Stores only the storage pointer. Running the closure calls notify on the binding's value, which
// lets rows and observers catch up after the model was written directly, as the all-channels
// detection does.
template <class S>
void add_notify(closure_list& notify, S* storage) {
    notify.push_back([storage] { storage->binding.value.notify(); });
}

// The handler is copied into the observer, which ignores the new value, so the same redraw serves
// properties of any type.
template <class P>
void observe(P& property, const std::function<void()>& handler) {
    property.add_observer([handler](const auto&) { handler(); });
}

}  // namespace

// Builds the targets step: one profile-wide card first, then a card for each speaker combination
// that has speaker info, then one for each that has subwoofer info, each group in the device's
// combination order.
graph_settings_bind_result bind_targets(const vyk::calculations::calculator_base_args& args, context& gui,
                                        QObject* parent, const vyk::file& project,
                                        vyk::customization_info& customization, phase_filters_t& phase_filters,
                                        qgraph_legend& legend) {
    graph_settings_bind_result result;
    const vyk::speaker_profile* profile = project.current_profile;
    // Both at() lookups throw std::out_of_range before anything is built when the current profile
    // lacks balanced curves or levels.
    const vyk::speaker_curves& curves = project.balanced_curves.at(profile);
    const vyk::levels_t& levels = project.levels.at(profile);
    const vyk::measurement_context& context = *args.context;
    const vyk::profile_dsp_parameters& parameters = *args.dsp_parameters;

    auto refresh = make_refresh_list();
    // Runs tasks in the order they were pushed: the level axes first, then the profile-wide
    // handlers, the speaker cards and the subwoofer cards.
    result.refresh = [refresh] {
        for (const auto& f : *refresh) f();
    };
    // Filled while the cards are built. By the time the all-channels detection runs, it holds
    // every row's storage.
    auto notify = std::make_shared<closure_list>();
    auto graphs = make_graph_list<qgraph>();
    // Holds the profile-wide graph's redraw for each combination that graph draws; follower_of
    // reads it.
    auto handlers = std::make_shared<handler_map>();
    // The detections work on a copy of the curves, as the user saw them.
    auto balanced = std::make_shared<const vyk::speaker_curves>(curves);

    // Unlike a one-off computation, the axis top is worked out again from `levels` on every
    // refresh. `levels` is held by reference and expired graphs are skipped.
    refresh->push_back([&gui, graphs, &levels] {
        const double top = level_axis_top(levels.reference_level.total_db());
        for (const auto& weak : *graphs) {
            if (!weak.expired()) qhelpers::set_max(gui, weak, top);
        }
    });

    // The legend entries are added whether or not any card draws these curves.
    legend.add_entry(QStringLiteral("Measurement"), LegendTr::tr("Measurement"));
    legend.add_entry(QStringLiteral("Bass Managed Measurement"), LegendTr::tr("Bass Managed Measurement"));
    legend.add_entry(QStringLiteral("Target"), LegendTr::tr("Target"));

    // The profile-wide card.
    QSettingsGraph* wide = make_settings_graph(parent, AdjustTargetsTr::tr("Profile Wide Settings"));
    // Used only to make the profile-wide handlers in the first combination loop.
    const qml_graph_binder wide_binder(args, gui, parent, wide->graph_pointer());
    graphs->push_back(wide->graph_pointer());
    pi_binder::room_curve_rows room = pi_binder::bind_room_curve(customization);
    // The room sliders are registered for notification like every card row, so the all-channels
    // detection refreshes them after it rewrites customization.room_curve.
    add_notify(*notify, room.room_gain.first);
    add_notify(*notify, room.room_gain_f_mid.first);
    add_notify(*notify, room.bass_boost.first);
    add_notify(*notify, room.bass_boost_f_mid.first);
    add_notify(*notify, room.tilt_level.first);
    add_notify(*notify, room.tilt_freq.first);
    // Every handler that draws a target follows the room curve.
    auto observe_room = [room](const std::function<void()>& handler) {
        // `room` was copied into observe_room, but the copies point to the same storages, so every
        // handler passed in is attached to all six room values.
        observe(room.room_gain.first->binding.value, handler);
        observe(room.room_gain_f_mid.first->binding.value, handler);
        observe(room.bass_boost.first->binding.value, handler);
        observe(room.bass_boost_f_mid.first->binding.value, handler);
        observe(room.tilt_level.first->binding.value, handler);
        observe(room.tilt_freq.first->binding.value, handler);
    };

    qmenu_item* system_wide = make_menu_item(parent, AdjustTargetsTr::tr("Auto-detect (system wide target)"));
    // Detects from the copied curves and the current speaker infos.
    connect_detection(system_wide, "bind_targets", [args, balanced, &levels, &customization, room] {
        const vyk::room_curve_t found = vyk::calculations::auto_detect_system_wide(
            args, *balanced, levels.reference_level, customization.speaker_combination_infos);
        // Writes through the bindings rather than the record, so each set updates its slider and
        // fires the room observers. That means up to six redraws per detection.
        room.room_gain.first->binding.value.set(found.room_gain_level);
        room.room_gain_f_mid.first->binding.value.set(found.room_gain_f_mid);
        room.bass_boost.first->binding.value.set(found.deep_bass_boost_level);
        room.bass_boost_f_mid.first->binding.value.set(found.deep_bass_boost_fmid);
        room.tilt_level.first->binding.value.set(found.high_freq_tilt_level);
        room.tilt_freq.first->binding.value.set(found.high_freq_tilt_freq);
    });
    qmenu_item* all_channels =
        make_menu_item(parent, LevelsTr::tr("Auto-detect (system wide target and all channels)"));
    connect_detection(all_channels, "bind_targets", [args, balanced, &levels, &customization, profile, notify] {
        vyk::calculations::auto_detect step(args);
        // The whole customization is detected for the profile; wait_for_tasks runs before anything
        // is written into the model.
        const vyk::customization_info found = step(*balanced, levels.reference_level, profile);
        step.wait_for_tasks();
        // Written into the model directly. Combinations missing from the result keep their old
        // infos, and the notify list then pushes the new values to every row and observer.
        customization.room_curve = found.room_curve;
        for (auto& [combination, info] : customization.speaker_combination_infos) {
            if (const auto* detected = found.speaker_combination_infos.find(combination)) info = *detected;
        }
        for (auto& [combination, info] : customization.subwoofer_combination_infos) {
            if (const auto* detected = found.subwoofer_combination_infos.find(combination)) info = *detected;
        }
        for (const auto& f : *notify) f();
    });
    wide->set_menu({system_wide, all_channels});
    add_graph_menu_actions(wide->menu_model(), wide->graph_pointer());
    wide->set_rows({room.room_gain.second, room.room_gain_f_mid.second, room.bass_boost.second,
                    room.bass_boost_f_mid.second, room.tilt_level.second, room.tilt_freq.second});

    // What the profile-wide graph draws of each combination.
    for (const vyk::speaker_combination* combination : parameters.speaker_combinations) {
        // The profile-wide graph draws only combinations that have their own target or are
        // subwoofers.
        if (!context.has_own_target(combination) && !combination->is_subwoofer()) continue;
        std::function<void()> handler;
        // Speaker info is checked first, then subwoofer info. A combination in neither map gets no
        // profile-wide handler, so it has no follower either.
        if (customization.speaker_combination_infos.contains(combination)) {
            handler = wide_binder.make_speaker_changed_handler(project, profile, combination, customization, true,
                                                               nullptr);
        } else if (customization.subwoofer_combination_infos.contains(combination)) {
            handler = wide_binder.make_subwoofer_changed_handler(project, profile, combination, customization, true,
                                                                 nullptr);
        } else {
            continue;
        }
        // Each profile-wide handler redraws on room-curve changes and once per refresh.
        observe_room(handler);
        (*handlers)[combination] = handler;
        refresh->push_back(handler);
    }
    result.settings.push_back(wide);

    // A combination's own card also redraws its part of the profile-wide
    // graph, when that graph draws it at all.
    auto follower_of = [handlers](const vyk::speaker_combination* combination) -> const std::function<void()>* {
        // Returns a pointer into the shared map, or nullptr when the profile-wide graph does not
        // draw the combination. The map is complete before any card is built.
        const auto it = handlers->find(combination);
        return it != handlers->end() ? &it->second : nullptr;
    };
    // Any subwoofer combination counts; this drives the slope coercion in bind_speaker_slope.
    const bool has_subwoofers = !customization.subwoofer_combination_infos.empty();

    for (const vyk::speaker_combination* combination : parameters.speaker_combinations) {
        vyk::speaker_info_t* info = customization.speaker_combination_infos.find(combination);
        if (info == nullptr) continue;
        QSettingsGraph* card = make_settings_graph(parent, string_helper::speaker_combination_name(*combination));
        const qml_graph_binder binder(args, gui, parent, card->graph_pointer());
        graphs->push_back(card->graph_pointer());
        const std::function<void()> handler = binder.make_speaker_changed_handler(
            project, profile, combination, customization, false, follower_of(combination));

        // `options` is captured by reference in the crossover binding and in the slope observer,
        // so the measurement context must outlive the cards.
        const vyk::crossover_option_set& options = context.crossover_options(profile, combination);
        auto crossover = pi_binder::bind_crossover(options, *info);
        auto slope = pi_binder::bind_speaker_slope(options, *info, has_subwoofers);
        auto q = pi_binder::bind_low_pass_q(*info);
        auto max_eq = pi_binder::bind_max_eq_fs(*info);

        QPIStringListSelector* crossover_row = crossover.second;
        // The crossover row is disabled while the slope ordinal is 1.
        crossover_row->set_enabled(static_cast<int>(info->high_pass_order_ordinal) != 1);
        slope.first->binding.value.add_observer(
            [crossover_row, crossover_storage = crossover.first, &options,
             last = info->high_pass_order_ordinal](const vyk::speaker_info_t::order_t& now) mutable {
                crossover_row->set_enabled(static_cast<int>(now) != 1);
                // Only "Small" switches between the two frequency lists.
                if (static_cast<int>(last) == 0 || static_cast<int>(now) == 0) {
                    last = now;
                    crossover_storage->binding.set_values(pi_binder::speaker_crossover_values(options, now));
                }
            });
        // User changes to crossover, slope and Q redraw the card (and its follower). The
        // maximum-frequency row gets no callback, so changing it does not redraw.
        crossover_row->add_change_callback(handler);
        slope.second->add_change_callback(handler);
        q.second->add_change_callback(handler);
        add_notify(*notify, crossover.first);
        add_notify(*notify, slope.first);
        add_notify(*notify, q.first);
        add_notify(*notify, max_eq.first);

        qmenu_item* detect = make_menu_item(parent, AdjustTargetsTr::tr("Autodetect"));
        connect_detection(detect, "bind_targets", [args, balanced, &levels, &customization, profile, combination,
                                   fx = crossover.first, order = slope.first, q_storage = q.first,
                                   max = max_eq.first] {
            // Detects from the copied curves with the current subwoofer infos and room curve, then
            // writes fx, slope, maximum frequency and Q through the bindings, in that order.
            const vyk::speaker_info_t found = vyk::calculations::auto_detect_speaker(
                args, *balanced, customization.subwoofer_combination_infos, levels.reference_level,
                customization.room_curve, profile, combination);
            fx->binding.value.set(found.fx);
            order->binding.value.set(found.high_pass_order_ordinal);
            max->binding.value.set(found.max_eq_fs);
            q_storage->binding.value.set(found.low_pass_q);
        });
        card->set_menu({detect});
        add_graph_menu_actions(card->menu_model(), card->graph_pointer());
        card->set_rows({crossover.second, slope.second, q.second, max_eq.second});
        result.settings.push_back(card);
        // The card's target also depends on the room curve, so room changes redraw it.
        observe_room(handler);
        refresh->push_back(handler);
    }

    for (const vyk::speaker_combination* combination : parameters.speaker_combinations) {
        vyk::subwoofer_info_t* info = customization.subwoofer_combination_infos.find(combination);
        if (info == nullptr) continue;
        QSettingsGraph* card = make_settings_graph(parent, string_helper::speaker_combination_name(*combination));
        const qml_graph_binder binder(args, gui, parent, card->graph_pointer());
        graphs->push_back(card->graph_pointer());
        const std::function<void()> handler = binder.make_subwoofer_changed_handler(
            project, profile, combination, customization, false, follower_of(combination));

        const vyk::crossover_option_set& options = context.crossover_options(profile, combination);
        auto fx = pi_binder::bind_crossover(options, *info);
        auto hpf = pi_binder::bind_sub_hpf(*info);
        auto slope = pi_binder::bind_subwoofer_slope(*info);
        auto min_eq = pi_binder::bind_sub_min_eq_fs(*info);

        // Every fx change re-reads the 15-to-fx range of both sliders. For example, fx 80 limits
        // both to 15..80.
        fx.first->binding.value.add_observer([hpf_storage = hpf.first, min_storage = min_eq.first](const vyk::freq_t&) {
            hpf_storage->binding.update_descriptor();
            min_storage->binding.update_descriptor();
        });
        QPISliderUnsigned* hpf_row = hpf.second;
        // The high-pass slider is disabled while the slope ordinal is 0, both at build time and on
        // every slope change.
        hpf_row->set_enabled(static_cast<int>(info->high_pass_order_ordinal) != 0);
        slope.first->binding.value.add_observer([hpf_row](const vyk::subwoofer_info_t::order_t& now) {
            hpf_row->set_enabled(static_cast<int>(now) != 0);
        });
        fx.second->add_change_callback(handler);
        slope.second->add_change_callback(handler);
        // The high-pass slider redraws through its value observer, so detection writes also
        // redraw. The minimum-frequency slider does not redraw.
        observe(hpf.first->binding.value, handler);
        add_notify(*notify, fx.first);
        add_notify(*notify, slope.first);
        add_notify(*notify, hpf.first);
        add_notify(*notify, min_eq.first);

        qmenu_item* detect = make_menu_item(parent, AdjustTargetsTr::tr("Autodetect"));
        connect_detection(detect, "bind_targets", [args, balanced, &levels, &options, profile, combination, info,
                                   fx_storage = fx.first, order = slope.first, high_pass = hpf.first,
                                   min_storage = min_eq.first] {
            std::vector<const vyk::CCurve*> of_combination =
                vyk::calculations::curves_of_combination(*balanced, combination);
            std::vector<vyk::freq_t> candidates;
            for (int f : options.frequencies) candidates.push_back(static_cast<vyk::freq_t>(f));
            // Starts from a copy of the current info. OptSub adjusts it in place, using the first
            // frequency list as candidates and the highest sampling rate of the block.
            vyk::subwoofer_info_t found = *info;
            const double fs = vyk::highest_sampling_frequency(*args.dsp_parameters)->rate();
            vyk::AutoDetector(fs).OptSub(found, candidates, of_combination,
                                         levels.reference_level.total_db());
            // Logs the detected info before it is written back through the four bindings.
            vyk::log_cust_info(*args.log, profile, combination, found);
            fx_storage->binding.value.set(found.fx);
            order->binding.value.set(found.high_pass_order_ordinal);
            high_pass->binding.value.set(found.high_pass_freq);
            min_storage->binding.value.set(found.min_eq_freq);
        });
        card->set_menu({detect});
        add_graph_menu_actions(card->menu_model(), card->graph_pointer());

        std::vector<QPropertyInterfaceBase*> rows{fx.second, hpf.second, slope.second, min_eq.second};
        // Phase rows appear only when the combination has a phase filter. The frequency row also
        // needs the block to report a phase filter frequency; the value row needs only phase
        // filter support.
        if (const vyk::basic_phase_filter* filter = phase_filters.find(combination)) {
            if (parameters.supports_phase_filter && parameters.phase_filter_frequency) {
                rows.push_back(pi_binder::bind_phase_freq(*filter).second);
            }
            if (parameters.supports_phase_filter) rows.push_back(pi_binder::bind_phase_value(*filter).second);
        }
        card->set_rows(std::move(rows));
        result.settings.push_back(card);
        observe_room(handler);
        refresh->push_back(handler);
    }
    // Handlers and card rows stay live through the refresh closure and the observers;
    // `customization`, `phase_filters` and the project must outlive the result.
    return result;
}

}  // namespace vyk3_qml_cpp
