// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/crossover_option_set.h"
#include "device/profile_dsp_parameters.h"
#include "model/speaker_profile.h"
#include "runtime/unit_format_table.h"

#include "bridge/bindings/row_binders.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bridge/bindings/graph_binder.h"
#include "bridge/rows/display_names.h"

namespace vyk3_qml_cpp::pi_binder {
namespace {

// Display text of every slider in this file, unsigned ones included: fmt's "{}" writes the
// shortest form that reads back to the same double, so a step of 0.125 shows as "0.125" and 6.0 as
// "6".
std::string format_number(double value) { return fmt::format("{}", value); }

// Converts an option set's int list into frequencies one by one, keeping order and duplicates; an
// empty list gives an empty value list.
std::vector<vyk::freq_t> as_frequencies(const std::vector<int>& list) {
    std::vector<vyk::freq_t> out;
    out.reserve(list.size());
    for (int f : list) out.push_back(static_cast<vyk::freq_t>(f));
    return out;
}

// A slider over a fixed range that reads and writes `field` directly, so the record holding the
// field must outlive the row.
template <class T>
slider_row<T> room_slider(const QString& label, T* field, vyk::value_descriptor_t<T> range) {
    return make_slider_pi<T>(label, vyk::range_binding<T>(field, range), &format_number);
}

// Builds the range from 15 up to the subwoofer's fx as it is at the moment of the call, with 1 as
// the third value; for example, fx 120 gives 15..120. Callers re-run it through the binding's
// lambda, so a later fx change moves the top only when the range is updated.
vyk::value_descriptor_t<unsigned> up_to_fx(const vyk::subwoofer_info_t& info) { return {15, info.fx, 1}; }

}  // namespace

// Must stay ascending: bind_max_eq_fs finds the first entry not below the stored value and falls
// back to the last entry.
const std::array<vyk::freq_t, 32> max_eq_frequencies{200,  250,  300,  350,  400,  500,  600,   700,
                                                      800,  900,  1000, 1200, 1400, 1600, 1800,  2000,
                                                      2500, 3000, 3500, 4000, 4500, 5000, 6000,  7000,
                                                      8000, 9000, 10000, 12000, 14000, 16000, 19000, 20000};

// The sliders are listed in the field order of room_curve_rows, because brace initialisation pairs
// them by position. Every range is fixed; the tilt level is the only one that goes below zero.
room_curve_rows bind_room_curve(vyk::customization_info& customization) {
    vyk::room_curve_t& room = customization.room_curve;
    return {
        room_slider<double>(AdjustTargetsTr::tr("Room Gain (dB)"), &room.room_gain_level, {0.0, 6.0, 0.125}),
        room_slider<unsigned>(AdjustTargetsTr::tr("Room Gain Center Frequency (Hz)"), &room.room_gain_f_mid,
                              {150, 300, 10}),
        room_slider<double>(AdjustTargetsTr::tr("Bass Boost (dB)"), &room.deep_bass_boost_level, {0.0, 6.0, 0.125}),
        room_slider<unsigned>(AdjustTargetsTr::tr("Bass Boost Center Frequency (Hz)"), &room.deep_bass_boost_fmid,
                              {20, 80, 5}),
        room_slider<double>(AdjustTargetsTr::tr("Tilt Level (dB)"), &room.high_freq_tilt_level, {-12.0, 6.0, 0.125}),
        room_slider<unsigned>(AdjustTargetsTr::tr("Tilt Start Frequency (Hz)"), &room.high_freq_tilt_freq,
                              {0, 10000, 50})};
}

std::vector<vyk::freq_t> speaker_crossover_values(const vyk::crossover_option_set& options,
                                                  vyk::speaker_info_t::order_t slope) {
    // Reads the option set on every call, so a slope change takes effect whenever the values are
    // fetched again. Ordinal 0 uses `frequencies`; any other ordinal uses `extra_values`.
    return as_frequencies(static_cast<int>(slope) == 0 ? options.frequencies : options.extra_values);
}

selector_row<vyk::freq_t> bind_crossover(const vyk::crossover_option_set& options, vyk::speaker_info_t& info) {
    // Both `options` and `info` are captured by reference; the values source reads the current
    // slope each time it is called.
    vyk::selector_binding<vyk::freq_t> binding(
        &info.fx, [&options, &info] { return speaker_crossover_values(options, info.high_pass_order_ordinal); });
    return make_selector_pi(AdjustTargetsTr::tr("Subwoofer Crossover Frequency\n(or Low-Frequency Extension)"),
                            std::move(binding), &crossover_name, QString());
}

selector_row<vyk::speaker_info_t::order_t> bind_speaker_slope(const vyk::crossover_option_set& options,
                                                              vyk::speaker_info_t& info, bool has_subwoofers) {
    using order_t = vyk::speaker_info_t::order_t;
    // Only the option set with id 1 counts as one that may run full range.
    const bool may_run_full_range = options.id == 1;
    // Rewrites the stored ordinal before the allowed list is built, so that the stored value is
    // one of the offered ones. Example: no subwoofers, id 1 and a stored 0 become 3.
    if (static_cast<int>(info.high_pass_order_ordinal) == 0 && !has_subwoofers && may_run_full_range) {
        info.high_pass_order_ordinal = static_cast<order_t>(3);
    }
    std::vector<order_t> allowed;
    // Offers ordinals 0..7 (eight entries), or 1..7 (seven entries) when there are no subwoofers
    // and the set may run full range.
    for (int k = (has_subwoofers || !may_run_full_range) ? 0 : 1; k <= 7; ++k) allowed.push_back(static_cast<order_t>(k));
    return make_selector_pi(AdjustTargetsTr::tr("Crossover Slope"),
                            vyk::bind_helper::bind_selector(&info.high_pass_order_ordinal, std::move(allowed)),
                            &speaker_slope_name, QString());
}

selector_row<double> bind_low_pass_q(vyk::speaker_info_t& info) {
    // The Q values are offered in the table's own order and copied out of it.
    std::vector<double> allowed(vyk::low_pass_q_table.begin(), vyk::low_pass_q_table.end());
    return make_selector_pi(AdjustTargetsTr::tr("Low-Pass Q Factor"),
                            vyk::bind_helper::bind_selector(&info.low_pass_q, std::move(allowed)), &q_name, QString());
}

made_row<mapping_storage<vyk::freq_t>, QPIStringListSlider> bind_max_eq_fs(vyk::speaker_info_t& info) {
    // Snaps the value upward onto the list. For example, 1100 finds 1200, 100 finds 200, and 25000
    // finds nothing and becomes 20000 at 211. The selector needs the stored value to be a list
    // entry.
    const auto it = std::find_if(max_eq_frequencies.begin(), max_eq_frequencies.end(),
                                 [&info](vyk::freq_t v) { return info.max_eq_fs <= v; });
    info.max_eq_fs = it != max_eq_frequencies.end() ? *it : max_eq_frequencies.back();
    std::vector<vyk::freq_t> allowed(max_eq_frequencies.begin(), max_eq_frequencies.end());
    return make_string_list_slider_pi(PreferencesTr::tr("Maximum Correction\nFrequency (Hz)"),
                                      vyk::bind_helper::bind_selector(&info.max_eq_fs, std::move(allowed)));
}

selector_row<vyk::freq_t> bind_crossover(const vyk::crossover_option_set& options, vyk::subwoofer_info_t& info) {
    // Unlike the speaker overload, this ignores the slope: the values always come from
    // `frequencies`, and only `options` is captured.
    vyk::selector_binding<vyk::freq_t> binding(&info.fx, [&options] { return as_frequencies(options.frequencies); });
    return make_selector_pi(AdjustTargetsTr::tr("High-Frequency Extension"), std::move(binding), &crossover_name,
                            QString());
}

slider_row<unsigned> bind_sub_hpf(vyk::subwoofer_info_t& info) {
    // Gets the range now from the current fx and re-derives it through the lambda when
    // update_descriptor runs; target_bindings calls that on every fx change.
    return make_slider_pi<unsigned>(
        AdjustTargetsTr::tr("High-Pass Frequency (Hz)"),
        vyk::range_binding<unsigned>(&info.high_pass_freq, up_to_fx(info), [&info] { return up_to_fx(info); }),
        &format_number);
}

selector_row<vyk::subwoofer_info_t::order_t> bind_subwoofer_slope(vyk::subwoofer_info_t& info) {
    using order_t = vyk::subwoofer_info_t::order_t;
    std::vector<order_t> allowed;
    // Offers subwoofer slope ordinals 0..16, 17 entries in all.
    for (int k = 0; k <= 16; ++k) allowed.push_back(static_cast<order_t>(k));
    return make_selector_pi(AdjustTargetsTr::tr("High-Pass Slope"),
                            vyk::bind_helper::bind_selector(&info.high_pass_order_ordinal, std::move(allowed)),
                            &subwoofer_slope_name, QString());
}

slider_row<unsigned> bind_sub_min_eq_fs(vyk::subwoofer_info_t& info) {
    // Shares the 15-to-fx range with the high-pass slider, so the two follow the same fx.
    return make_slider_pi<unsigned>(
        AdjustTargetsTr::tr("Minimum Correction\nFrequency (Hz)"),
        vyk::range_binding<unsigned>(&info.min_eq_freq, up_to_fx(info), [&info] { return up_to_fx(info); }),
        &format_number);
}

made_row<vyk::stored_basic_property<std::string>, QPIStaticTextWithValue> bind_phase_freq(
    const vyk::basic_phase_filter& filter) {
    // The text is computed once now for the first value and again by the lambda on each update;
    // `filter` is held by reference and must outlive the row.
    auto text = [&filter] { return fmt::format("{}", filter.freq); };
    return make_static_text_with_value_pi(LevelsTr::tr("Phase Frequency"),
                                          vyk::readonly_binding<std::string>(text(), text));
}

made_row<vyk::stored_basic_property<std::string>, QPIStaticTextWithValue> bind_phase_value(
    const vyk::basic_phase_filter& filter) {
    // Same pattern as the phase frequency row, applied to the phase value.
    auto text = [&filter] { return fmt::format("{}", filter.phase); };
    return make_static_text_with_value_pi(LevelsTr::tr("Phase"), vyk::readonly_binding<std::string>(text(), text));
}

made_row<vyk::stored_basic_property<std::string>, QPIStaticTextWithValue> bind_distance(
    const vyk::calculations::calculator_base_args& args, const double& distance, const vyk::distance_units& units) {
    // The unit table is copied into the closure by the init-capture. `distance` and `units` stay
    // references, so a later units change reformats the same distance.
    auto text = [table = args.dsp_parameters->distance_units, &distance, &units] {
        return table.format(distance, static_cast<int>(units));
    };
    return make_static_text_with_value_pi(LevelsTr::tr("Distance"), vyk::readonly_binding<std::string>(text(), text));
}

QPIBoolType* bind_profile_enable(vyk::dictionary<const vyk::speaker_profile*, bool>& enables,
                                 const vyk::speaker_profile* profile, const vyk::speaker_profile* current) {
    // enables.at throws std::out_of_range for a profile that has no switch, before any row is
    // made.
    QPIBoolType* row = make_bool_pi(SpeakerProfilesTr::tr("Enable"), &enables.at(profile), QString());
    if (profile == current) {
        // The profile in use can not be switched off.
        row->set_value(true);
        // Combined with set_value(true), the row shows the current profile as on and takes no
        // input.
        row->set_enabled(false);
    }
    return row;
}

}  // namespace vyk3_qml_cpp::pi_binder
