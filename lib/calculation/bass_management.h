#pragma once

#include <utility>

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"
#include "calculation/customization_detection.h"
#include "model/customization_info.h"

namespace vyk::calculations {

/// A profile's customization and levels, handed to the per-speaker tasks
/// together. Both must outlive the tasks.
using customization_and_levels = std::pair<const customization_info&, const levels_t&>;

/// What a speaker delivers once the device applies its bass management, at
/// design rate `fs`: a crossed-over speaker through the second-order
/// Butterworth high-pass at its crossover (magnitudes only, so phases 0),
/// normalised to 0 dB at fs / 2; a full-range speaker as measured. dB form.
CCurve apply_bass_management_highpass(const CCurve& curve, const full_speaker_customization_info& customization,
                                      double fs);

/// A copy of a subwoofer's curve raised by the room-gain level, dB form.
CCurve raise_by_room_gain(const CCurve& curve, const room_curve_t& room);

/// The target of a speaker on the curve's frequencies (up to fs / 2), at
/// `level` dB, named "<combination> Target".
CCurve speaker_target_curve(const CCurve& curve, double level, const full_speaker_customization_info& customization,
                            double fs);
/// The target of a subwoofer likewise.
CCurve subwoofer_target_curve(const CCurve& curve, double level,
                              const full_subwoofer_customization_info& customization, double fs);

/// Bass-managed curves: for every speaker of the balanced curves, in order,
/// what it delivers through the device's bass management at the device's
/// highest rate. Throws std::out_of_range for a speaker whose combination
/// has no info in the customization.
class make_bass_managed : public calculator_base {
public:
    using calculator_base::calculator_base;
    speaker_curves operator()(const speaker_curves& balanced, const customization_info& customization,
                              const levels_t& levels, const speaker_profile* profile);
    CCurve operator()(const CCurve& balanced, customization_and_levels customization, const speaker* spkr);
};

/// Target curves: for every speaker of the balanced curves, in order, the
/// response its correction aims at, at the levels' reference level plus its
/// trim. Throws std::out_of_range as `make_bass_managed` does.
class make_targets : public calculator_base {
public:
    using calculator_base::calculator_base;
    speaker_curves operator()(const speaker_curves& balanced, const customization_info& customization,
                              const levels_t& levels, const speaker_profile* profile);
    CCurve operator()(const CCurve& balanced, customization_and_levels customization, const speaker* spkr);
};

/// The steps for every profile of `balanced`, the profiles in parallel.
/// Throws std::out_of_range for a profile without levels or customization.
profile_curves_t make_bass_managed_all_profiles(const calculator_base_args& args, const profile_curves_t& balanced,
                                                const profile_customizations_t& customizations,
                                                const profile_levels_t& levels);
profile_curves_t make_targets_all_profiles(const calculator_base_args& args, const profile_curves_t& balanced,
                                           const profile_customizations_t& customizations,
                                           const profile_levels_t& levels);

}  // namespace vyk::calculations
