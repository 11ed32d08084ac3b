#pragma once

#include <stdexcept>

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"
#include "model/levels.h"

namespace vyk::calculations {

/// The level of one measured curve: the RMS over the speaker's level band in
/// dB (-800 dB for an empty or silent band). A level outside -50..140 dB is
/// logged as an error and the caller's curve is renamed "bad level" and handed
/// to the debug curve writer; it is used all the same.
class speaker_level_helper : public calculator_base {
public:
    using calculator_base::calculator_base;
    void operator()(CCurve& curve, const speaker_profile* profile, const speaker* spkr, double& level);
};

/// A speaker's measurements hold no signal: no correction can be calculated
/// from them. `what()` names the speaker for the log.
class no_signal_error : public std::runtime_error {
public:
    explicit no_signal_error(const speaker* spkr);
    const speaker* silent_speaker() const noexcept { return speaker_; }

private:
    const speaker* speaker_;
};

/// Throws no_signal_error for the first speaker (in order) whose curve holds
/// no signal over its level band: fewer than nine in ten of its points there
/// above -120 dB, or no point there at all. Silence is -800 dB in a curve and
/// -400 dB once smoothed (the smoothing's floor); what a microphone records
/// lies far above over the whole band.
void require_signal(const speaker_curves& curves);

/// The reference level {db_spl, 0} of a profile's measured levels. The
/// parameter block's reference speakers decide it; when none of them was
/// measured every speaker does. Level mode 1 keeps the nominal level whenever
/// the trims can reach it from every speaker, else it takes the middle of the
/// levels rounded to the trim step; other modes take the lowest level. A
/// profile without speakers gets the nominal level in mode 1 and 0 otherwise.
level_t get_reference_level(logger_handle& log, const profile_dsp_parameters& parameters,
                            const speaker_level_list& levels, const speaker_profile* profile);

/// Fresh levels of a profile: one entry per curve in curve order, measured in
/// parallel; trims bring every speaker to the reference, rounded to the trim
/// step and limited to +-range. A failed measurement is rethrown once every
/// measurement has finished.
levels_t compute_levels(const calculator_base_args& args, speaker_curves& curves, const speaker_profile* profile);

/// Levels of a profile after speakers were added or removed: speakers already
/// in `existing` keep their measured level, new ones are measured. Trims are
/// chosen afresh against the new reference (not limited) and then moved by
/// however far the user had moved each old trim from its automatic choice.
class fill_missing_levels : public calculator_base {
public:
    using calculator_base::calculator_base;
    levels_t operator()(const levels_t& existing, speaker_curves& curves, const speaker_profile* profile);
};

/// `fill_missing_levels` for every profile of `curves`, in order; a profile
/// without earlier levels starts from empty ones. Levels of profiles without
/// curves are not carried over.
profile_levels_t fill_missing_levels_for_profiles(const calculator_base_args& args, const profile_levels_t& levels,
                                                  profile_curves_t& curves);

}  // namespace vyk::calculations
