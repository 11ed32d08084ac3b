#pragma once

#include <array>
#include <functional>
#include <string>

#include <QString>

#include "bridge/rows/binding_storages.h"
#include "calculation/calculator_base.h"
#include "model/basic_phase_filter.h"
#include "model/customization_info.h"
#include "model/distance_units.h"
#include "model/freq.h"
#include "runtime/range_binding.h"
#include "runtime/readonly_binding.h"
#include "runtime/selector_binding.h"

namespace vyk {
class measurement_context;
class speaker_combination;
class speaker_profile;
struct crossover_option_set;
}  // namespace vyk

/// One finished settings row per model value of the levels, targets and
/// speaker-profile steps: label, range or values, display texts and a binding
/// that writes straight into the model record (which must outlive the row).
/// Lookups of absent keys throw std::out_of_range while the row is built.
namespace vyk3_qml_cpp::pi_binder {

template <class T>
using slider_row = made_row<basic_storage<vyk::range_binding<T>>, slider_row_t<T>>;
template <class T>
using selector_row = made_row<mapping_storage<T>, QPIStringListSelector>;

/// The 32 maximum correction frequencies, ascending.
extern const std::array<vyk::freq_t, 32> max_eq_frequencies;

/// The six room-curve sliders, in the order of the profile-wide card.
struct room_curve_rows {
    slider_row<double> room_gain;
    slider_row<unsigned> room_gain_f_mid;
    slider_row<double> bass_boost;
    slider_row<unsigned> bass_boost_f_mid;
    slider_row<double> tilt_level;
    slider_row<unsigned> tilt_freq;
};
room_curve_rows bind_room_curve(vyk::customization_info& customization);

/// The crossover frequencies a speaker combination offers at a slope:
/// the option set's first list for "Small" (0), its second list otherwise.
std::vector<vyk::freq_t> speaker_crossover_values(const vyk::crossover_option_set& options,
                                                  vyk::speaker_info_t::order_t slope);
/// The crossover selector of a speaker combination; its values source reads
/// the record's slope each time it is asked.
selector_row<vyk::freq_t> bind_crossover(const vyk::crossover_option_set& options, vyk::speaker_info_t& info);
/// The slope selector. Without subwoofers (`has_subwoofers` false) and with an
/// option set that may run full range, a stored "Small" becomes "2nd" and
/// "Small" is not offered.
selector_row<vyk::speaker_info_t::order_t> bind_speaker_slope(const vyk::crossover_option_set& options,
                                                              vyk::speaker_info_t& info, bool has_subwoofers);
selector_row<double> bind_low_pass_q(vyk::speaker_info_t& info);
/// Snaps the stored frequency up onto the list (20000 above it) first.
made_row<mapping_storage<vyk::freq_t>, QPIStringListSlider> bind_max_eq_fs(vyk::speaker_info_t& info);

/// The upper frequency of a subwoofer combination: always the first list.
selector_row<vyk::freq_t> bind_crossover(const vyk::crossover_option_set& options, vyk::subwoofer_info_t& info);
/// 15 Hz to the record's current fx, re-read on every range update.
slider_row<unsigned> bind_sub_hpf(vyk::subwoofer_info_t& info);
selector_row<vyk::subwoofer_info_t::order_t> bind_subwoofer_slope(vyk::subwoofer_info_t& info);
slider_row<unsigned> bind_sub_min_eq_fs(vyk::subwoofer_info_t& info);
made_row<vyk::stored_basic_property<std::string>, QPIStaticTextWithValue> bind_phase_freq(
    const vyk::basic_phase_filter& filter);
made_row<vyk::stored_basic_property<std::string>, QPIStaticTextWithValue> bind_phase_value(
    const vyk::basic_phase_filter& filter);

/// The distance of a speaker in the selected units, formatted by the block's
/// unit table (copied now). The row's text is recomputed by its binding's
/// update (the storage's value_source) when the units change.
made_row<vyk::stored_basic_property<std::string>, QPIStaticTextWithValue> bind_distance(
    const vyk::calculations::calculator_base_args& args, const double& distance, const vyk::distance_units& units);

/// The enable switch of `profile` in `enables`; the current profile is
/// switched on and its row disabled.
QPIBoolType* bind_profile_enable(vyk::dictionary<const vyk::speaker_profile*, bool>& enables,
                                 const vyk::speaker_profile* profile, const vyk::speaker_profile* current);

}  // namespace vyk3_qml_cpp::pi_binder
