#include "bridge/enums/qml_enums.h"

#include "device/room_places.h"

// The speaker places and room regions exist twice: in the library, which knows
// nothing of Qt, and here for QML. Every enumerator is compared by name, so a
// renumbered, renamed or dropped place on either side stops the build instead
// of showing the wrong speaker.
namespace {

#define VYK_SAME_SPEAKER(name)                                                     \
    static_assert(static_cast<std::int32_t>(SPEAKER_ID_WRAPPER::SPEAKER_ID::name) == \
                  static_cast<std::int32_t>(vyk::SPEAKER_ID::name));
#define VYK_SAME_REGION(name)                                                              \
    static_assert(static_cast<std::int32_t>(REGION_OF_ROOM_WRAPPER::REGION_OF_ROOM::name) == \
                  static_cast<std::int32_t>(vyk::region_of_room::name));

VYK_SAME_SPEAKER(NONE)
VYK_SAME_SPEAKER(CENTER)
VYK_SAME_SPEAKER(SUBWOOFER_LEFT)
VYK_SAME_SPEAKER(SUBWOOFER_RIGHT)
VYK_SAME_SPEAKER(FRONT_LEFT)
VYK_SAME_SPEAKER(FRONT_RIGHT)
VYK_SAME_SPEAKER(SURROUND_LEFT)
VYK_SAME_SPEAKER(SURROUND_RIGHT)
VYK_SAME_SPEAKER(SURROUND_LEFT_SHIFTED)
VYK_SAME_SPEAKER(SURROUND_RIGHT_SHIFTED)
VYK_SAME_SPEAKER(BACK_LEFT)
VYK_SAME_SPEAKER(BACK_RIGHT)
VYK_SAME_SPEAKER(HEIGHT_FRONT_LEFT)
VYK_SAME_SPEAKER(HEIGHT_FRONT_RIGHT)
VYK_SAME_SPEAKER(HEIGHT_SURROUND_LEFT)
VYK_SAME_SPEAKER(HEIGHT_SURROUND_RIGHT)
VYK_SAME_SPEAKER(HEIGHT_SURROUND_LEFT_SHIFTED)
VYK_SAME_SPEAKER(HEIGHT_SURROUND_RIGHT_SHIFTED)
VYK_SAME_SPEAKER(HEIGHT_BACK_LEFT)
VYK_SAME_SPEAKER(HEIGHT_BACK_RIGHT)
VYK_SAME_SPEAKER(CEILING_FRONT_LEFT)
VYK_SAME_SPEAKER(CEILING_FRONT_RIGHT)
VYK_SAME_SPEAKER(CEILING_SURROUND_LEFT)
VYK_SAME_SPEAKER(CEILING_SURROUND_RIGHT)
VYK_SAME_SPEAKER(CEILING_BACK_LEFT)
VYK_SAME_SPEAKER(CEILING_BACK_RIGHT)
VYK_SAME_SPEAKER(WALL_FRONT_LEFT)
VYK_SAME_SPEAKER(WALL_FRONT_RIGHT)
VYK_SAME_SPEAKER(WALL_BACK_LEFT)
VYK_SAME_SPEAKER(WALL_BACK_RIGHT)
VYK_SAME_SPEAKER(FRONT_WIDE_LEFT)
VYK_SAME_SPEAKER(FRONT_WIDE_RIGHT)
VYK_SAME_SPEAKER(SUBWOOFER_BACK_LEFT)
VYK_SAME_SPEAKER(SUBWOOFER_BACK_RIGHT)

VYK_SAME_REGION(AUDIO_DEVICE)
VYK_SAME_REGION(FRONT)
VYK_SAME_REGION(CEILING)
VYK_SAME_REGION(BACK_LEFT)
VYK_SAME_REGION(BACK_RIGHT)
VYK_SAME_REGION(INVALID)

#undef VYK_SAME_SPEAKER
#undef VYK_SAME_REGION

// A place added to the library after the last one here would slip past the
// checks above: the last places must agree too.
static_assert(static_cast<std::int32_t>(vyk::SPEAKER_ID::SUBWOOFER_BACK_RIGHT) == 33);
static_assert(static_cast<std::int32_t>(vyk::region_of_room::INVALID) == 5);

}  // namespace
