/*
 * Defines the fixed set of speaker channels and finds them by name. Each is a function-local
 * static made on the first call of its accessor and tied to one speaker combination. A speaker's
 * band and kind either follow its combination or are given explicitly, while whether it counts as
 * a subwoofer always comes from the combination. Lookup also accepts a few older names besides the
 * current ones.
 */
#include "model/speaker.h"

#include <array>

#include "model/name_lookup.h"
#include "model/speaker_combination.h"

namespace vyk {

// Requires a non-null combination, which is asked twice. E.g. Center with centers gives band {300,
// 3000} and kind 1, while Subwoofer 1 with subwoofer_1 gives {30, 120} and kind 0.
basic_speaker::basic_speaker(std::string name, const speaker_combination* combination)
    : basic_speaker(std::move(name), combination,
                    combination->is_subwoofer() ? std::pair{30.0, 120.0} : std::pair{300.0, 3000.0},
                    combination->is_subwoofer() ? 0 : 1) {}

// Stores band and kind as passed, with no check against the combination; the banded speakers below
// rely on this to set kind 2.
basic_speaker::basic_speaker(std::string name, const speaker_combination* combination,
                             std::pair<double, double> level_band, int kind)
    : name_(std::move(name)), combination_(combination), level_band_(level_band), kind_(kind) {}

// Not stored but asked of the combination on each call, so it can disagree with kind: Left Woofer
// is a subwoofer by its combination yet has kind 2 and band {200, 400}.
bool basic_speaker::is_subwoofer() const { return combination_->is_subwoofer(); }

namespace speakers {
namespace c = speaker_combinations;
// Each accessor builds its speaker on the first call, building the combination first through that
// combination's own accessor, and returns the same address on every later call.
#define VYK_SPEAKER(accessor, text, combination)                       \
    const basic_speaker* accessor() {                                  \
        static const basic_speaker s{text, c::combination()};          \
        return &s;                                                     \
    }
// Gives kind 2 and the band in Hz as passed, whatever the combination.
#define VYK_BANDED_SPEAKER(accessor, text, combination, low, high)              \
    const basic_speaker* accessor() {                                           \
        static const basic_speaker s{text, c::combination(), {low, high}, 2};   \
        return &s;                                                              \
    }
// Speaker shares the fronts combination and so gets the default {300, 3000} band and kind 1; None
// is tied to the combination none, which is not a subwoofer one.
VYK_SPEAKER(front_left, "Front Left", fronts)
VYK_SPEAKER(front_right, "Front Right", fronts)
VYK_SPEAKER(left_wide, "Left Wide", wides)
VYK_SPEAKER(right_wide, "Right Wide", wides)
VYK_SPEAKER(speaker, "Speaker", fronts)
VYK_SPEAKER(center, "Center", centers)
VYK_SPEAKER(surround_left, "Surround Left", surrounds)
VYK_SPEAKER(surround_right, "Surround Right", surrounds)
VYK_SPEAKER(back_left, "Back Left", backs)
VYK_SPEAKER(back_right, "Back Right", backs)
VYK_SPEAKER(height_1_left, "Height 1 Left", heights_1)
VYK_SPEAKER(height_1_right, "Height 1 Right", heights_1)
VYK_SPEAKER(height_2_left, "Height 2 Left", heights_2)
VYK_SPEAKER(height_2_right, "Height 2 Right", heights_2)
VYK_SPEAKER(height_3_left, "Height 3 Left", heights_3)
VYK_SPEAKER(height_3_right, "Height 3 Right", heights_3)
VYK_SPEAKER(none, "None", none)
VYK_SPEAKER(subwoofer, "Subwoofer", subwoofers)
VYK_SPEAKER(subwoofer_1, "Subwoofer 1", subwoofer_1)
VYK_SPEAKER(subwoofer_2, "Subwoofer 2", subwoofer_2)
VYK_SPEAKER(subwoofer_3, "Subwoofer 3", subwoofer_3)
VYK_SPEAKER(subwoofer_4, "Subwoofer 4", subwoofer_4)
VYK_SPEAKER(subwoofer_left, "Subwoofer Left", subwoofers)
VYK_SPEAKER(subwoofer_right, "Subwoofer Right", subwoofers)
VYK_SPEAKER(left, "Left", fronts)
VYK_SPEAKER(right, "Right", fronts)
VYK_SPEAKER(channel_1_speaker, "Channel 1 (Speaker)", channel_1_speaker)
VYK_SPEAKER(channel_2_speaker, "Channel 2 (Speaker)", channel_2_speaker)
VYK_SPEAKER(channel_1_sub, "Channel 1 (Sub)", channel_1_sub)
VYK_SPEAKER(channel_2_sub, "Channel 2 (Sub)", channel_2_sub)
VYK_BANDED_SPEAKER(left_woofer, "Left Woofer", subwoofers, 200.0, 400.0)
VYK_BANDED_SPEAKER(right_woofer, "Right Woofer", subwoofers, 200.0, 400.0)
VYK_BANDED_SPEAKER(bass_tower, "Torvane BT-8", subwoofers, 50.0, 300.0)
VYK_BANDED_SPEAKER(keelson_90t, "Keelson 90T", keelsons_90t, 40.0, 150.0)
VYK_BANDED_SPEAKER(keelson_90t_left, "Keelson 90T - Left", keelsons_90t, 40.0, 150.0)
VYK_BANDED_SPEAKER(keelson_90t_right, "Keelson 90T - Right", keelsons_90t, 40.0, 150.0)
#undef VYK_SPEAKER
#undef VYK_BANDED_SPEAKER
}  // namespace speakers

const basic_speaker* basic_speaker::lookup(std::string_view name) {
    using namespace speakers;
    // Every speaker but the generic "Speaker" and the placeholder "None".
    static const std::array all{
        front_left(),      front_right(),       left_wide(),         right_wide(),       center(),
        surround_left(),   surround_right(),    back_left(),         back_right(),       height_1_left(),
        height_1_right(),  height_2_left(),     height_2_right(),    height_3_left(),    height_3_right(),
        subwoofer(),       subwoofer_1(),       subwoofer_2(),       subwoofer_3(),      subwoofer_4(),
        subwoofer_left(),  subwoofer_right(),   left(),              right(),            channel_1_speaker(),
        channel_2_speaker(), channel_1_sub(),   channel_2_sub(),     left_woofer(),      right_woofer(),
        bass_tower(),      keelson_90t(),       keelson_90t_left(),  keelson_90t_right()};
    // Exact names are tried first over the 34 listed speakers. Only then do the three older plural
    // spellings map onto the current speakers, and anything else throws lookup_error.
    return detail::find_by_name<basic_speaker>(name, all,
                                              {{"Keelsons 90T", keelson_90t()},
                                               {"Keelsons 90T - Left", keelson_90t_left()},
                                               {"Keelsons 90T - Right", keelson_90t_right()}},
                                              "Invalid name lookup in basic_speaker::lookup");
}

}  // namespace vyk
