#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/crossover_option_set.h"
#include "model/speaker_profile.h"

namespace vyk {

class speaker;

namespace rzn_internal {

/// A zone's input mode as the device reports it ("Z{n}IPM").
enum class audio_mode_t : std::int32_t { stereo = 0, mono = 1, left = 2, right = 3 };

/// Which channels the user measures in a mono zone.
enum class user_measured_mode_t : std::int32_t { left_and_right = 0, left_only = 1, right_only = 2 };

/// One zone of a device. The zone number in commands is `zone_index` + 1.
struct zone_t {
    bool bridged = false;
    bool bridged_sub = false;
    audio_mode_t mode = audio_mode_t::stereo;
    bool sub = false;
    std::string name;
    double chirp_level_offset = 0.0;  ///< dB
    std::uint64_t zone_index = 0;     ///< position on the device, from 0
};

/// A zone as the quick measurement sees it: with whether a correction is stored.
struct quick_zone_t : zone_t {
    bool vyk_valid = false;
};

/// The zones of a model (4, or 8 with `z8`), every field at its default and
/// `zone_index` 0, 1, 2 ...
template <class Zone>
std::vector<Zone> default_zones(bool z8) {
    std::vector<Zone> zones(z8 ? 8 : 4);
    for (std::size_t i = 0; i < zones.size(); ++i) zones[i].zone_index = i;
    return zones;
}

/// The number of zones of a model.
inline std::size_t zone_count(bool z8) noexcept { return z8 ? 8 : 4; }

/// Drops every zone that a bridged neighbour takes over: a zone bridged in
/// stereo, or one whose subwoofer output is bridged while it has a
/// subwoofer, uses the channels of the zone with the next `zone_index`. A
/// dropped zone's own bridge counts for nothing.
template <class Zone>
void compact_bridged(std::vector<Zone>& zones) {
    std::vector<Zone> kept;
    bool skipping = false;
    std::uint64_t skip = 0;
    for (auto& zone : zones) {
        if (skipping && zone.zone_index == skip) continue;
        if ((zone.bridged && zone.mode == audio_mode_t::stereo) || (zone.bridged_sub && zone.sub)) {
            skipping = true;
            skip = zone.zone_index + 1;
        }
        kept.push_back(std::move(zone));
    }
    zones = std::move(kept);
}

/// The speakers measured in a zone: Left and Right as the zone's mode and the
/// user's choice for a mono zone allow, then Subwoofer when it has one.
std::vector<const speaker*> zone_speakers(const zone_t& zone, user_measured_mode_t measured);

/// The letter of a mode in the device's replies ("s", "m", "l", "r"), and back.
bool mode_from_reply(std::string_view text, audio_mode_t& mode);

/// A zone offered to the quick measurement as a speaker profile named after it.
class rzn_zone_prentending_to_be_a_speaker_profile final : public speaker_profile {
public:
    explicit rzn_zone_prentending_to_be_a_speaker_profile(std::string name) : name_(std::move(name)) {}
    std::string_view name() const override { return name_; }
    void rename(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

/// The sweep channel bit of a speaker ("Z{n}VYKCRP"): Left and Speaker 1,
/// Right 2, Subwoofer 4, None 0. std::invalid_argument "invalid T specified"
/// for any other speaker.
unsigned sweep_channel_code(const speaker* spkr);

/// The channel digit of a speaker's level ("Z{n}SLO{d}"): Left 3, Right 2,
/// Subwoofer 0. std::invalid_argument "invalid T specified" otherwise.
int level_channel_code(const speaker* spkr);

}  // namespace rzn_internal

/// The crossover choices of every combination: 20 to 180 Hz in steps of 10,
/// full-range roll-offs 15 to 180 Hz.
const crossover_option_set& rzn_crossover_options();

}  // namespace vyk
