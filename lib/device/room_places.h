/*
 * Two enums with fixed 32-bit underlying values: where a speaker stands in the room, and which
 * loudspeaker place of the room picture it occupies.
 */
#pragma once

#include <cstdint>

namespace vyk {

/// Where a speaker stands, as the user is told while measuring.
enum class region_of_room : std::int32_t {
    // Each enumerator has an explicit number, so reordering or inserting entries does not change
    // the integer an existing one converts to.
    AUDIO_DEVICE = 0,
    FRONT = 1,
    CEILING = 2,
    BACK_LEFT = 3,
    BACK_RIGHT = 4,
    INVALID = 5,
};

/// A loudspeaker place of the room picture.
enum class SPEAKER_ID : std::int32_t {
    // NONE is zero, the value that a value-initialized SPEAKER_ID holds.
    NONE = 0,
    CENTER = 1,
    SUBWOOFER_LEFT = 2,
    SUBWOOFER_RIGHT = 3,
    FRONT_LEFT = 4,
    FRONT_RIGHT = 5,
    SURROUND_LEFT = 6,
    SURROUND_RIGHT = 7,
    SURROUND_LEFT_SHIFTED = 8,
    SURROUND_RIGHT_SHIFTED = 9,
    BACK_LEFT = 10,
    BACK_RIGHT = 11,
    HEIGHT_FRONT_LEFT = 12,
    HEIGHT_FRONT_RIGHT = 13,
    HEIGHT_SURROUND_LEFT = 14,
    HEIGHT_SURROUND_RIGHT = 15,
    HEIGHT_SURROUND_LEFT_SHIFTED = 16,
    HEIGHT_SURROUND_RIGHT_SHIFTED = 17,
    HEIGHT_BACK_LEFT = 18,
    HEIGHT_BACK_RIGHT = 19,
    CEILING_FRONT_LEFT = 20,
    CEILING_FRONT_RIGHT = 21,
    CEILING_SURROUND_LEFT = 22,
    CEILING_SURROUND_RIGHT = 23,
    CEILING_BACK_LEFT = 24,
    CEILING_BACK_RIGHT = 25,
    WALL_FRONT_LEFT = 26,
    WALL_FRONT_RIGHT = 27,
    WALL_BACK_LEFT = 28,
    WALL_BACK_RIGHT = 29,
    FRONT_WIDE_LEFT = 30,
    FRONT_WIDE_RIGHT = 31,
    SUBWOOFER_BACK_LEFT = 32,
    SUBWOOFER_BACK_RIGHT = 33,
};

}  // namespace vyk
