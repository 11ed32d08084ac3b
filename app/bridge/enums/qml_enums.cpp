#include "bridge/enums/qml_enums.h"

#include "device/room_places.h"

// The speaker places and room regions exist twice: in the library, which knows
// nothing of Qt, and here for QML. Every enumerator is compared by name, so a
// renumbered, renamed or dropped place on either side stops the build instead
// of showing the wrong speaker.
namespace {

#define VYK_SPEAKER_PLACES(X) \
    X(NONE) \
    X(CENTER) \
    X(SUBWOOFER_LEFT) \
    X(SUBWOOFER_RIGHT) \
    X(FRONT_LEFT) \
    X(FRONT_RIGHT) \
    X(SURROUND_LEFT) \
    X(SURROUND_RIGHT) \
    X(SURROUND_LEFT_SHIFTED) \
    X(SURROUND_RIGHT_SHIFTED) \
    X(BACK_LEFT) \
    X(BACK_RIGHT) \
    X(HEIGHT_FRONT_LEFT) \
    X(HEIGHT_FRONT_RIGHT) \
    X(HEIGHT_SURROUND_LEFT) \
    X(HEIGHT_SURROUND_RIGHT) \
    X(HEIGHT_SURROUND_LEFT_SHIFTED) \
    X(HEIGHT_SURROUND_RIGHT_SHIFTED) \
    X(HEIGHT_BACK_LEFT) \
    X(HEIGHT_BACK_RIGHT) \
    X(CEILING_FRONT_LEFT) \
    X(CEILING_FRONT_RIGHT) \
    X(CEILING_SURROUND_LEFT) \
    X(CEILING_SURROUND_RIGHT) \
    X(CEILING_BACK_LEFT) \
    X(CEILING_BACK_RIGHT) \
    X(WALL_FRONT_LEFT) \
    X(WALL_FRONT_RIGHT) \
    X(WALL_BACK_LEFT) \
    X(WALL_BACK_RIGHT) \
    X(FRONT_WIDE_LEFT) \
    X(FRONT_WIDE_RIGHT) \
    X(SUBWOOFER_BACK_LEFT) \
    X(SUBWOOFER_BACK_RIGHT) \

#define VYK_ROOM_REGIONS(X) \
    X(AUDIO_DEVICE) \
    X(FRONT) \
    X(CEILING) \
    X(BACK_LEFT) \
    X(BACK_RIGHT) \
    X(INVALID) \

#define VYK_SAME_SPEAKER(name)                                                     \
    static_assert(static_cast<std::int32_t>(SPEAKER_ID_WRAPPER::SPEAKER_ID::name) == \
                  static_cast<std::int32_t>(vyk::SPEAKER_ID::name));
#define VYK_SAME_REGION(name)                                                              \
    static_assert(static_cast<std::int32_t>(REGION_OF_ROOM_WRAPPER::REGION_OF_ROOM::name) == \
                  static_cast<std::int32_t>(vyk::region_of_room::name));

VYK_SPEAKER_PLACES(VYK_SAME_SPEAKER)
VYK_ROOM_REGIONS(VYK_SAME_REGION)

// A place added to the library that is missing here would pass the checks
// above; these switches name every place of the lists, and a library
// enumerator without its case stops the build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
#define VYK_SPEAKER_CASE(name) case vyk::SPEAKER_ID::name:
#define VYK_REGION_CASE(name) case vyk::region_of_room::name:
[[maybe_unused]] constexpr bool every_speaker_place_is_published(vyk::SPEAKER_ID id) {
    switch (id) {
        VYK_SPEAKER_PLACES(VYK_SPEAKER_CASE)
        return true;
    }
    return false;
}
[[maybe_unused]] constexpr bool every_room_region_is_published(vyk::region_of_room region) {
    switch (region) {
        VYK_ROOM_REGIONS(VYK_REGION_CASE)
        return true;
    }
    return false;
}
#pragma GCC diagnostic pop

#undef VYK_SPEAKER_CASE
#undef VYK_REGION_CASE
#undef VYK_SAME_SPEAKER
#undef VYK_SAME_REGION
#undef VYK_SPEAKER_PLACES
#undef VYK_ROOM_REGIONS

}  // namespace

#include "moc_qml_enums.cpp"
