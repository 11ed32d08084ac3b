#pragma once

#include <cstdint>
#include <functional>

#include "model/basic_phase_filter.h"
#include "model/curve.h"
#include "model/dictionary.h"
#include "procedure_base/async_proc.h"

namespace vyk {

class speaker;
class speaker_combination;
class speaker_profile;

/// The wizard's phase adjustment: for each speaker that shares a crossover
/// with others (a subwoofer against the fronts), finds the phase at which the
/// combination adds up best around the crossover, and delivers one phase
/// filter per speaker profile and combination.
class auto_phase_calibrator_proc : public async_pauseable {
public:
    enum class err_t : std::int32_t {
        /// A take was rejected (noise or too little level); the same phase is captured again.
        noise_or_low_level = 0,
        /// Not raised by this procedure.
        continuing_from_primary_position = 1,
        /// The recorder rejected several takes in a row; the capture repeats after the answer.
        critical_audio = 2,
        network = 3,
        /// The recorder could not start or capture; it is started again after the answer.
        audio_setup = 4,
        paused = 5,
        /// There is nothing to adjust: no correction on the device (or no
        /// measurement context, or a device without phase adjustment). The
        /// task ends without a result after the answer.
        no_correction_uploaded = 6,
    };

    /// Per speaker profile, the phase filter of each adjusted speaker's combination.
    using result_table = dictionary<const speaker_profile*, dictionary<const speaker_combination*, basic_phase_filter>>;
    /// (adjusted speaker, scored response, weighted score in dB, phase in degrees);
    /// handed over synchronously: the curve is lent for the call only.
    using curve_callback = std::function<void(const speaker*, const CCurve&, double, double)>;

    /// Starts the task once: `prompt` asks for the microphone and waits for
    /// resume; `first_result` gets the first scored capture of each speaker,
    /// `next_result` every further one; `error` reports (codes 2 to 6 wait
    /// for resume or cancel); `result` is posted once after success.
    virtual void start_measuring(std::function<void()> prompt, curve_callback first_result,
                                 curve_callback next_result, std::function<void(err_t)> error,
                                 std::function<void()> paused, std::function<void()> canceled,
                                 std::function<void(result_table)> result) = 0;
};

}  // namespace vyk
