#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "procedure_base/async_proc.h"

namespace vyk {

class CCurve;
class speaker;
class speaker_profile;
struct connection_holder;
struct microphone_handle;

/// The quick measurement tool: sweeps one speaker of the connected device
/// continuously and hands every new response over with its level, so that the
/// user can watch the effect of moving or adjusting the speaker. The screen
/// prepares once, then measures (`start` ... `cancel`) as often as it likes,
/// and cleans up when it is left.
class quick_measurement_proc : public async_pauseable {
public:
    enum class err_t : std::int32_t {
        /// A device step still failed after the command engine's retry and
        /// reconnect. Retry repeats the step.
        connection_lost = 0,
        /// The recorder did not start. Retry starts it again.
        critical_audio = 1,
        /// The device has no quick measurement; only a cancel leaves.
        not_supported = 2,
    };

    /// Reads what the device offers and starts the recorder; `done` is posted
    /// when the procedure is ready to measure. Nothing while a task runs.
    virtual void prepare(std::function<void()> done) = 0;
    /// Takes the device out of measurement mode; `done` is posted also when
    /// that failed. Nothing while a task runs.
    virtual void cleanup(std::function<void()> done) = 0;
    /// What the device offers for quick measuring; empty before a `prepare`
    /// has gone through. Not to be called while a `prepare` runs.
    virtual std::vector<const speaker_profile*> speaker_profiles() const = 0;
    virtual std::vector<const speaker*> speakers(const speaker_profile* profile) const = 0;
    /// Whether measuring `profile` with the device's stored correction can be
    /// offered; false before a `prepare` has gone through.
    virtual bool has_level_offset(const speaker_profile* profile) const = 0;
    /// Measures `spkr` of `profile` (both as offered) until canceled or
    /// paused. Nothing while a task runs, and nothing before a `prepare` has
    /// gone through.
    virtual void start(bool with_correction, const speaker_profile* profile, const speaker* spkr) = 0;
};

/// `holder` must not be null. `error` and `canceled` are posted; `curve` is
/// handed the smoothed response (dB form) and its band level in dB
/// synchronously, so that at most one response is in flight.
std::unique_ptr<quick_measurement_proc> make_quick_measurement_proc(
    std::shared_ptr<connection_holder> holder, std::shared_ptr<microphone_handle> microphone,
    std::function<void(quick_measurement_proc::err_t)> error, std::function<void()> canceled,
    std::function<void(const CCurve&, double)> curve);

}  // namespace vyk
