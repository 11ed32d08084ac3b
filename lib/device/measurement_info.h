#pragma once

namespace vyk {

class speaker_profile;
class speaker;
class measurement_position;

/// One entry of a measurement plan.
struct measurement_info {
    const speaker_profile* profile = nullptr;
    const speaker* spkr = nullptr;
    const measurement_position* position = nullptr;

    bool operator==(const measurement_info&) const = default;
};

}  // namespace vyk
