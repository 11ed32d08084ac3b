/*
 * Defines the fixed speaker combinations and finds them by exact name or by one older spelling.
 * Each is a function-local static built on first call and marked as a subwoofer group or not.
 * Speakers take their subwoofer status from these objects, so changing a flag here changes every
 * speaker tied to that combination.
 */
#include "model/speaker_combination.h"

#include <array>

#include "model/name_lookup.h"

namespace vyk {

namespace speaker_combinations {
#define VYK_COMBINATION(accessor, text, sub)                    \
    const basic_speaker_combination* accessor() {               \
        static const basic_speaker_combination c{text, sub};    \
        return &c;                                              \
    }
// The true flags mark the subwoofer groups; a speaker made with the two-argument constructor on
// one of them gets band {30, 120} and kind 0.
VYK_COMBINATION(fronts, "Fronts", false)
VYK_COMBINATION(wides, "Wides", false)
VYK_COMBINATION(centers, "Centers", false)
VYK_COMBINATION(surrounds, "Surrounds", false)
VYK_COMBINATION(backs, "Backs", false)
VYK_COMBINATION(heights_1, "Heights 1", false)
VYK_COMBINATION(heights_2, "Heights 2", false)
VYK_COMBINATION(heights_3, "Heights 3", false)
VYK_COMBINATION(keelsons_90t, "Keelson(s) 90T", true)
VYK_COMBINATION(subwoofers, "Subwoofers", true)
VYK_COMBINATION(subwoofer_1, "Subwoofer 1", true)
VYK_COMBINATION(subwoofer_2, "Subwoofer 2", true)
VYK_COMBINATION(subwoofer_3, "Subwoofer 3", true)
VYK_COMBINATION(subwoofer_4, "Subwoofer 4", true)
VYK_COMBINATION(channel_1_speaker, "Channel 1 (Speaker)", false)
VYK_COMBINATION(channel_2_speaker, "Channel 2 (Speaker)", false)
VYK_COMBINATION(channel_1_sub, "Channel 1 (Sub)", true)
VYK_COMBINATION(channel_2_sub, "Channel 2 (Sub)", true)
VYK_COMBINATION(none, "none", false)
#undef VYK_COMBINATION
}  // namespace speaker_combinations

const basic_speaker_combination* basic_speaker_combination::lookup(std::string_view name) {
    using namespace speaker_combinations;
    static const std::array all{fronts(),       wides(),       centers(),           surrounds(),
                                backs(),        heights_1(),   heights_2(),         heights_3(),
                                keelsons_90t(), subwoofers(),  subwoofer_1(),       subwoofer_2(),
                                subwoofer_3(),  subwoofer_4(), channel_1_speaker(), channel_2_speaker(),
                                channel_1_sub(), channel_2_sub()};
    // Only "Subwoofer 1 ", with its trailing space, maps as an older name. The combination "none"
    // is absent from all, so looking it up throws lookup_error.
    return detail::find_by_name<basic_speaker_combination>(
        name, all, {{"Subwoofer 1 ", subwoofer_1()}}, "Invalid name lookup in basic_speaker_combination::lookup");
}

}  // namespace vyk
