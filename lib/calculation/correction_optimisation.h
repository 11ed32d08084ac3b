#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"
#include "calculation/cdsp_engine.h"
#include "model/customization_info.h"
#include "model/filter_set.h"
#include "model/optimization_result.h"

namespace vyk::calculations {

class design_cache;

/// Designs the correction filter of one speaker at the device's highest
/// rate: toward its target, from its balanced curve as the device will play
/// it (a crossed-over speaker through its crossover high-pass, a subwoofer
/// raised by the room gain), over the band the speaker, the microphone and
/// the device allow, with as many sections as the device gives the speaker.
class optimize_speaker : public calculator_base {
public:
    using calculator_base::calculator_base;

    /// Everything one design reads; the pointers refer to the caller's
    /// tables, which outlive the design.
    template <class Info>
    struct optimization_payload {
        const Info* info = nullptr;
        const CCurve* balanced = nullptr;
        std::int32_t kind = 1;  ///< 0 speaker of a subwoofer combination, 1 speaker, 2 speaker with its own woofer
        std::uint64_t sections = 0;
        const speaker* spkr = nullptr;
        level_t reference;  ///< the target level is its total_db()
        room_curve_t room;
        std::pair<double, double> microphone_range;  ///< usable {low, high}, Hz
        double fs = 48000.0;
        /// Designs already made in this calculation, or null.
        design_cache* designs = nullptr;
    };

    struct result {
        filter_set_t filter;  ///< at the design rate
        CCurve correction;    ///< the engine's shaped correction target, dB form
        const speaker* spkr = nullptr;
        double error_before = 0.0;  ///< gain only
        double error_after = 0.0;   ///< the designed filter
    };

    result operator()(const optimization_payload<speaker_info_t>& payload);
    result operator()(const optimization_payload<subwoofer_info_t>& payload);
};

/// The designs of one calculation. A design whose inputs (target and
/// measured curves, band, options, section count and rate) are bit for bit
/// those of an earlier one is made once, and its result goes to every
/// speaker and profile that needs it. Any thread may use it; a design asked
/// for while another thread makes it is waited for.
class design_cache {
public:
    /// What a design depends on; the curves are the caller's.
    struct inputs {
        const CCurve* target = nullptr;
        const CCurve* measured = nullptr;
        std::pair<double, double> band;
        CDSPEngine::design_options options;
        std::uint64_t sections = 0;
        double fs = 0.0;
    };

    design_cache();
    ~design_cache();
    design_cache(const design_cache&) = delete;
    design_cache& operator=(const design_cache&) = delete;

    /// The result of the design of `key`: `make`'s, called now unless that
    /// design was made (or is being made) already. A failed design fails
    /// every caller with its exception.
    optimize_speaker::result get(const inputs& key, const std::function<optimize_speaker::result()>& make);

    /// How many designs were made.
    std::size_t designs_made() const;

private:
    struct state;
    std::unique_ptr<state> state_;
};

/// The band [low, high] in Hz a speaker's correction covers: from below its
/// crossover or roll-off (15 Hz when it has none) up to its maximum EQ
/// frequency, inside the microphone's and the device's ranges.
std::pair<double, double> correction_band(const speaker_info_t& info, std::pair<double, double> microphone,
                                          const profile_dsp_parameters& parameters);
/// The band of a subwoofer: from a quarter octave below its minimum EQ
/// frequency (not below 15 Hz less a quarter octave) to half an octave above
/// its crossover (not below 226.27 Hz), inside the microphone's and the
/// device's ranges.
std::pair<double, double> correction_band(const subwoofer_info_t& info, std::pair<double, double> microphone,
                                          const profile_dsp_parameters& parameters);

/// How the correction target is shaped outside the band, by the speaker's
/// kind (`vyk::speaker::kind`): a speaker of a subwoofer combination (0) holds
/// a cut above its band and tapers to flat right at the band's bottom; one
/// with a woofer of its own (2) only tapers at the band's bottom; any other
/// speaker holds a cut below its band when crossed over and otherwise tapers
/// at the band's bottom; any other subwoofer holds a cut below its band.
CDSPEngine::design_options correction_design_options(const speaker_info_t& info, std::int32_t kind);
CDSPEngine::design_options correction_design_options(const subwoofer_info_t& info, std::int32_t kind);

/// How much lower `after` is than `before`, in per cent rounded down to a
/// tenth; 0 when there was no error to begin with.
double improvement_percent(double before, double after);

/// Designs every speaker's correction of a profile in parallel and logs the
/// improvement per speaker and over the profile. Throws std::out_of_range for
/// a speaker whose combination has no info; a failed design is rethrown once
/// every design has finished. With `designs`, the designs of the whole
/// calculation are shared through it; otherwise those of this profile.
class optimize : public calculator_base {
public:
    using calculator_base::calculator_base;
    optimization_result operator()(const speaker_curves& balanced, std::pair<double, double> microphone_range,
                                   const level_t& reference, const customization_info& customization,
                                   const speaker_profile* profile, design_cache* designs = nullptr);
};

}  // namespace vyk::calculations
