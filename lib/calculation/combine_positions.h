#pragma once

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"

namespace vyk::calculations {

/// One curve per speaker from its measurements at every microphone position:
/// the RMS magnitude over the positions with a power-weighted phase, smoothed
/// to 1/6 octave on a grid of 50 points per octave, in polar form and named
/// after the speaker. Speakers keep their order. Throws std::out_of_range for
/// a speaker without any position curve; a failure inside a speaker's work is
/// rethrown once every speaker's work has finished.
class combine_all : public calculator_base {
public:
    using calculator_base::calculator_base;
    speaker_curves operator()(const speaker_measurements& measured, const speaker_profile* profile);
};

/// `combine_all` for every profile of `measurements`, the profiles in parallel.
profile_curves_t combine_all_profiles(const calculator_base_args& args, const measurements_t& measurements);

/// A copy of `curve` raised by `trim_db`, in dB form.
class balance_one : public calculator_base {
public:
    using calculator_base::calculator_base;
    CCurve operator()(const CCurve& curve, double trim_db);
};

/// Every speaker's curve raised by its trim from `levels`, in the curves'
/// order. Throws std::out_of_range for a speaker without a level.
class balance_all : public calculator_base {
public:
    using calculator_base::calculator_base;
    speaker_curves operator()(const speaker_curves& curves, const levels_t& levels, const speaker_profile* profile);
};

/// `balance_all` for every profile of `curves`, the profiles in parallel.
/// Throws std::out_of_range for a profile without levels.
profile_curves_t balance_all_profiles(const calculator_base_args& args, const profile_curves_t& curves,
                                      const profile_levels_t& levels);

}  // namespace vyk::calculations
