#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "device/measurement_info.h"
#include "device/room_places.h"
#include "model/curve.h"
#include "procedure_base/async_proc.h"

namespace vyk {

/// The wizard's measurement of one speaker profile: prepares the device, sets
/// and checks the sweep level, measures the speakers' distances, then prompts
/// for each pending (speaker, position) pair and delivers its response.
class full_measurement_proc : public async_pauseable {
public:
    enum class err_t : std::int32_t {
        /// A take was rejected (noise or too little level); the sweep repeats by itself.
        noise_or_low_level = 0,
        /// The microphone must be at the primary listening position.
        ready_for_relative_delays = 1,
        distance_failed = 2,
        distances_out_of_range = 3,
        subwoofer_too_low = 4,
        subwoofer_too_high = 5,
        /// Not raised by this procedure.
        continuing_from_previous_position = 6,
        critical_audio = 7,
        network = 8,
        audio_setup = 9,
        paused = 10,
    };

    /// Payload of codes 4 and 5. The user interface writes `proceed` (true to
    /// continue, false to measure again) before it resumes.
    struct err_level_argument {
        double difference_db = 0.0;
        bool* proceed = nullptr;
    };
    /// Payload of codes 2 and 3, `proceed` used as above.
    struct err_speaker_distance_argument {
        bool* proceed = nullptr;
        std::string message;
    };
    using error_argument = std::variant<std::string, err_level_argument, err_speaker_distance_argument>;

    /// The band in which the microphone correction holds, Hz.
    struct frequency_range_t {
        double low = 0.0;
        double high = 0.0;
    };

    struct callbacks {
        /// Posted; the worker waits for resume.
        std::function<void(measurement_info, region_of_room)> position_prompt;
        /// Posted; for reports the worker waits for resume or cancel.
        std::function<void(err_t, error_argument)> error;
        std::function<void()> paused;
        std::function<void()> canceled;
        std::function<void()> done;
        /// Called on the worker.
        std::function<void(frequency_range_t)> frequency_range;
        /// Posted: the speaker's delay in milliseconds.
        std::function<void(measurement_info, double)> distance_result;
        /// Handed over synchronously: the response and its sensitivity in dB.
        std::function<void(measurement_info, const CCurve&, double)> measurement_result;
    };

    /// Starts the task; nothing when one exists.
    virtual void start_measuring(callbacks&& cb) = 0;
};

}  // namespace vyk
