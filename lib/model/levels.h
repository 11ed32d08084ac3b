#pragma once

#include "model/dictionary.h"
#include "model/speaker.h"

namespace vyk {

/// A level: sound pressure level and trim, both in dB.
struct level_t {
    double db_spl = 0.0;
    double db_offset = 0.0;

    /// The level the two make together.
    double total_db() const noexcept { return db_spl + db_offset; }

    bool operator==(const level_t&) const = default;
};

/// The levels of one speaker profile.
struct levels_t {
    level_t reference_level;
    dictionary<const speaker*, level_t> speaker_level;

    bool operator==(const levels_t&) const = default;
};

}  // namespace vyk
