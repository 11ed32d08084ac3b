/*
 * Maps zones, reply letters and speakers to the codes used in zone commands. It also holds the
 * family's crossover options.
 */
#include "profiles/rzn/rzn_zones.h"

#include <stdexcept>

#include "model/speaker.h"

namespace vyk {
namespace rzn_internal {

// In a mono zone left_and_right gives Left and Right, left_only only Left, right_only only Right.
// The choice is ignored for other modes, e.g. a left-mode zone with a sub gives [Left, Subwoofer].
std::vector<const speaker*> zone_speakers(const zone_t& zone, user_measured_mode_t measured) {
    std::vector<const speaker*> list;
    const bool mono = zone.mode == audio_mode_t::mono;
    if (zone.mode == audio_mode_t::stereo || zone.mode == audio_mode_t::left ||
        (mono && measured != user_measured_mode_t::right_only)) {
        list.push_back(speakers::left());
    }
    if (zone.mode == audio_mode_t::stereo || zone.mode == audio_mode_t::right ||
        (mono && measured != user_measured_mode_t::left_only)) {
        list.push_back(speakers::right());
    }
    if (zone.sub) list.push_back(speakers::subwoofer());
    return list;
}

// Matching is exact and case-sensitive ("S" fails); on failure `mode` keeps its value.
bool mode_from_reply(std::string_view text, audio_mode_t& mode) {
    if (text == "s") {
        mode = audio_mode_t::stereo;
    } else if (text == "m") {
        mode = audio_mode_t::mono;
    } else if (text == "l") {
        mode = audio_mode_t::left;
    } else if (text == "r") {
        mode = audio_mode_t::right;
    } else {
        return false;
    }
    return true;
}

unsigned sweep_channel_code(const speaker* spkr) {
    // Speaker shares code 1 with Left; 1, 2 and 4 are separate bits.
    if (spkr == speakers::left() || spkr == speakers::speaker()) return 1;
    if (spkr == speakers::right()) return 2;
    if (spkr == speakers::subwoofer()) return 4;
    if (spkr == speakers::none()) return 0;
    throw std::invalid_argument("invalid T specified");
}

// These digits differ from the sweep codes; Speaker and None have no level digit and throw.
int level_channel_code(const speaker* spkr) {
    if (spkr == speakers::left()) return 3;
    if (spkr == speakers::right()) return 2;
    if (spkr == speakers::subwoofer()) return 0;
    throw std::invalid_argument("invalid T specified");
}

}  // namespace rzn_internal

const crossover_option_set& rzn_crossover_options() {
    // Built once on the first call; the language makes that initialization thread-safe.
    static const crossover_option_set options(1, make_stepped_int_range(20, 180, 10, {}), make_int_range(15, 180));
    return options;
}

}  // namespace vyk
