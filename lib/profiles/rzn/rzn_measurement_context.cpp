/*
 * Stores and restores the measurement configuration of a zone amplifier as JSON, compares two
 * configurations, and builds the settings rows shown for one. read parses every field first and
 * then checks the whole result against the model's zone count. to_json writes the same keys back
 * with version 1. customize first folds bridged neighbours out of zones and keeps the measured
 * zone pointing at the same device zone. It then binds the "Zone", positions and "Measure" rows
 * directly to measured_zone_index, positions_ and user_measured_mode. Observers on those rows
 * rebuild the device speaker list and re-derive the "Measure" choices whenever one of them
 * changes.
 */
#include "profiles/rzn/rzn_measurement_context.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "device/measurement_bindings.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "runtime/json_number.h"
#include "runtime/json_text.h"

namespace vyk::rzn_internal {
namespace {

// Two chirp level offsets whose difference is at most this value count as equal in same_zone.
constexpr double chirp_offset_tolerance = 2.220446049250313e-16;
// The upper limit read accepts for number_of_positions. The lower limit is 1.
constexpr std::uint64_t most_positions = 10;

// The default labels of the "Measure" row, in the same order as its values left_and_right,
// left_only and right_only. adjust_measure copies the list and replaces single labels.
const std::vector<std::string>& measure_names() {
    static const std::vector<std::string> names{"Left and Right", "Left Only", "Right Only"};
    return names;
}

// A signed number read whole, so that -1 cannot wrap into a valid choice.
std::int64_t read_choice(const nlohmann::json& j, std::int64_t largest) {
    // A negative or too-large value throws "invalid value". The zone mode allows 0 to 3 and the
    // measured mode 0 to 2.
    const auto value = json_number<std::int64_t>(j);
    if (value < 0 || value > largest) throw std::invalid_argument("invalid value");
    return value;
}

// Every key must be present. A missing key or a wrong type throws from the JSON library before any
// range check runs.
zone_t read_zone(const nlohmann::json& j) {
    zone_t zone;
    zone.bridged = j.at("bridged").get<bool>();
    zone.bridged_sub = j.at("bridged_sub").get<bool>();
    zone.mode = static_cast<audio_mode_t>(read_choice(j.at("mode"), 3));
    zone.sub = j.at("sub").get<bool>();
    zone.name = json_name(j.at("name"));
    zone.chirp_level_offset = json_number<double>(j.at("chirp_level_offset"));
    zone.zone_index = json_number<std::uint64_t>(j.at("zone_index"));
    return zone;
}

// Compares every field exactly except the chirp level offset, which only needs to lie within
// chirp_offset_tolerance.
bool same_zone(const zone_t& a, const zone_t& b) {
    return a.bridged == b.bridged && a.bridged_sub == b.bridged_sub && a.mode == b.mode && a.sub == b.sub &&
           a.name == b.name && a.zone_index == b.zone_index &&
           std::fabs(a.chirp_level_offset - b.chirp_level_offset) <= chirp_offset_tolerance;
}

using measure_binding = basic_ranged_type_erased_binding<user_measured_mode_t>;

// Offers in "Measure" what the zone's mode leaves to choose and measures the
// channels the mode allows.
void adjust_measure(measure_binding& measure, const zone_t& zone) {
    // Traced cases: bridged stereo shows "Stereo Bridge" and measures left_and_right. Bridged mono
    // and left show "Mono Bridge". Bridged mono measures left_only, as unbridged left does. Right
    // measures right_only. Unbridged mono is the only case that enables the row and leaves the
    // user a choice.
    auto names = measure_names();
    bool enabled = false;
    auto value = user_measured_mode_t::left_and_right;
    switch (zone.mode) {
        case audio_mode_t::stereo:
            if (zone.bridged) names[0] = "Stereo Bridge";
            break;
        case audio_mode_t::mono:
            if (zone.bridged) {
                names[1] = "Mono Bridge";
                value = user_measured_mode_t::left_only;
            } else {
                enabled = true;
            }
            break;
        case audio_mode_t::left:
            if (zone.bridged) names[1] = "Mono Bridge";
            value = user_measured_mode_t::left_only;
            break;
        case audio_mode_t::right:
            value = user_measured_mode_t::right_only;
            break;
    }
    // The row is disabled in every mode except unbridged mono.
    measure.enabled.set(enabled);
    measure.values.set({user_measured_mode_t::left_and_right, user_measured_mode_t::left_only,
                        user_measured_mode_t::right_only});
    measure.names.set(std::move(names));
    // The value is assigned with notification, so observers already attached to the row, such as
    // the speaker-list refresh in customize, see the forced choice.
    measure.value.assign_and_notify(value);
}

}  // namespace

// Starts from the model's default zone list.
measurement_context_implementation::measurement_context_implementation(bool z8_model)
    : z8(z8_model), zones(default_zones<zone_t>(z8_model)) {}

std::unique_ptr<measurement_context_implementation> measurement_context_implementation::read(const nlohmann::json& j,
                                                                                             bool profile_z8) {
    // The version is checked before anything else is read.
    if (json_number<int>(j.at("version")) != 1) throw std::invalid_argument("invalid version");
    auto context = std::make_unique<measurement_context_implementation>(true);
    context->z8 = j.at("z8").get<bool>();
    const auto& listed = j.at("zones");
    if (!listed.is_array()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + listed.type_name(),
                                                 &listed);
    }
    // The default zones from construction are replaced entirely by the listed ones.
    context->zones.clear();
    for (const auto& zone : listed) context->zones.push_back(read_zone(zone));
    context->measured_zone_index = json_number<std::uint64_t>(j.at("measured_zone_index"));
    context->positions_ = json_number<std::uint64_t>(j.at("number_of_positions"));
    context->user_measured_mode = static_cast<user_measured_mode_t>(read_choice(j.at("user_measured_mode"), 2));

    // The cross-checks run only after every field has parsed, so a malformed field throws its own
    // error first.
    if (context->z8 != profile_z8) throw std::invalid_argument("z8 variant selector did not match");
    const std::size_t count = zone_count(profile_z8);
    if (context->zones.size() > count) throw std::invalid_argument("too many zones");
    // Every zone command carries zone_index + 1: an index past the model
    // would address a zone that is not there (or, wrapped to "Z0", all of
    // them), and a repeated one would send one zone's settings to another.
    std::set<std::uint64_t> seen;
    for (const auto& zone : context->zones) {
        if (zone.zone_index >= count || !seen.insert(zone.zone_index).second) {
            throw std::invalid_argument("invalid value");
        }
    }
    // Because this check runs after parsing, an empty zone list always fails here.
    if (context->measured_zone_index >= context->zones.size()) {
        throw std::invalid_argument("measured_zone_index is out of range");
    }
    if (context->positions_ < 1 || context->positions_ > most_positions) {
        throw std::invalid_argument("number_of_positions was out of range");
    }
    return context;
}

nlohmann::json measurement_context_implementation::to_json() const {
    auto list = nlohmann::json::array();
    for (const auto& zone : zones) {
        list.push_back({{"bridged", zone.bridged},
                        {"bridged_sub", zone.bridged_sub},
                        {"mode", static_cast<std::int32_t>(zone.mode)},
                        {"sub", zone.sub},
                        {"name", zone.name},
                        {"chirp_level_offset", zone.chirp_level_offset},
                        {"zone_index", zone.zone_index}});
    }
    // mode and user_measured_mode are written as integers within the ranges read_choice accepts,
    // and version is 1, so read can load this output.
    return {{"z8", z8},
            {"zones", std::move(list)},
            {"measured_zone_index", measured_zone_index},
            {"number_of_positions", static_cast<std::uint64_t>(positions_)},
            {"user_measured_mode", static_cast<std::int32_t>(user_measured_mode)},
            {"version", 1}};
}

// Checks the index before using it, so a bad index throws std::out_of_range and is never
// dereferenced.
const zone_t& measurement_context_implementation::measured_zone() const {
    if (measured_zone_index >= zones.size()) throw std::out_of_range("invalid vector subscript");
    return zones[measured_zone_index];
}

zone_t& measurement_context_implementation::measured_zone() {
    if (measured_zone_index >= zones.size()) throw std::out_of_range("invalid vector subscript");
    return zones[measured_zone_index];
}

std::vector<const speaker*> measurement_context_implementation::measured_speakers() const {
    // The speakers depend on the measured zone's settings and on the chosen "Measure" mode.
    return zone_speakers(measured_zone(), user_measured_mode);
}

std::unique_ptr<measurement_context> measurement_context_implementation::clone() const {
    return std::make_unique<measurement_context_implementation>(*this);
}

region_of_room measurement_context_implementation::region_of(const speaker_profile* /*profile*/,
                                                             const speaker* /*spkr*/) const {
    // The answer is the same for every profile and speaker.
    return region_of_room::AUDIO_DEVICE;
}

const crossover_option_set& measurement_context_implementation::crossover_options(
    const speaker_profile* /*profile*/, const speaker_combination* /*combination*/) const {
    return rzn_crossover_options();
}

dictionary<const speaker_profile*, std::vector<const speaker*>> measurement_context_implementation::speakers() const {
    // The context has a single profile, profile_1, and its speakers are the measured zone's
    // speakers.
    return {{speaker_profiles::profile_1(), measured_speakers()}};
}

std::vector<measurement_info> measurement_context_implementation::measurements() const {
    // Plans the measured speakers over positions_ positions.
    return single_profile_plan(measured_speakers(), positions_);
}

SPEAKER_ID measurement_context_implementation::speaker_id(const speaker* spkr,
                                                          const speaker_profile* /*profile*/) const {
    // Left and right map to the ceiling surround pair and the subwoofer to SUBWOOFER_LEFT. Any
    // other speaker maps to NONE.
    if (spkr == speakers::left()) return SPEAKER_ID::CEILING_SURROUND_LEFT;
    if (spkr == speakers::right()) return SPEAKER_ID::CEILING_SURROUND_RIGHT;
    if (spkr == speakers::subwoofer()) return SPEAKER_ID::SUBWOOFER_LEFT;
    return SPEAKER_ID::NONE;
}

bool measurement_context_implementation::equals(const measurement_context& other) const {
    const auto* o = dynamic_cast<const measurement_context_implementation*>(&other);
    // Zones are compared by position in the list, so the same zones in another order are not
    // equal.
    if (o == nullptr || z8 != o->z8 || zones.size() != o->zones.size()) return false;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (!same_zone(zones[i], o->zones[i])) return false;
    }
    return measured_zone_index == o->measured_zone_index && positions_ == o->positions_ &&
           user_measured_mode == o->user_measured_mode;
}

measurement_context::customize_results measurement_context_implementation::customize() {
    // Compaction shortens the list under the measured index: keep measuring
    // the same device zone, or the first one when a neighbour took it over,
    // rather than another zone or none at all.
    const bool had_zone = measured_zone_index < zones.size();
    // Read before compaction, because compact_bridged can remove the entry at the old index. For
    // example, if index 2 held device zone 2 and that zone is folded into its neighbour, the loop
    // finds no match and the index stays 0.
    const std::uint64_t measured_device_zone = had_zone ? zones[measured_zone_index].zone_index : 0;
    compact_bridged(zones);
    measured_zone_index = 0;
    // Skipped entirely when the old index was already invalid, which leaves the first zone
    // measured.
    for (std::size_t i = 0; had_zone && i < zones.size(); ++i) {
        if (zones[i].zone_index == measured_device_zone) measured_zone_index = i;
    }

    customize_results results;
    clear(results);
    results.device_speakers = std::make_unique<speaker_list>(measured_speakers());
    speaker_list* listed = results.device_speakers.get();
    // The refresh compares the new speaker list with the current one and notifies only when they
    // differ. It holds raw pointers to this context and to the list owned by results.
    const auto refresh = [this, listed] {
        auto now = measured_speakers();
        if (now != listed->get()) listed->assign_and_notify(std::move(now));
    };

    auto measure = std::make_unique<measure_binding>(
        "Measure", &user_measured_mode,
        std::vector<user_measured_mode_t>{user_measured_mode_t::left_and_right, user_measured_mode_t::left_only,
                                          user_measured_mode_t::right_only},
        std::vector<std::string>(measure_names()));
    // This observer is attached before adjust_measure runs, so the value that adjust_measure
    // forces also refreshes the speaker list.
    measure->value.add_observer([refresh](const user_measured_mode_t&) { refresh(); });
    adjust_measure(*measure, measured_zone());

    std::vector<std::uint64_t> indices;
    std::vector<std::string> names;
    // Row entries are positions in the compacted list, not device zone indices, and each label is
    // "<NOTR>" plus the zone name.
    for (std::size_t i = 0; i < zones.size(); ++i) {
        indices.push_back(i);
        names.push_back("<NOTR>" + zones[i].name);
    }
    auto zone = std::make_unique<basic_ranged_type_erased_binding<std::uint64_t>>(
        "Zone", &measured_zone_index, std::move(indices), std::move(names));
    measure_binding* measure_row = measure.get();
    zone->value.add_observer([refresh](const std::uint64_t&) { refresh(); });
    // Changing the zone re-derives the "Measure" row for the new zone's mode through a raw pointer
    // to that row, which results.general ends up owning.
    zone->value.add_observer([this, measure_row](const std::uint64_t&) { adjust_measure(*measure_row, measured_zone()); });

    auto positions = make_number_of_positions_binding(positions_, true);
    positions->value.add_observer([refresh](const std::size_t&) { refresh(); });

    // The rows appear in the order Zone, number of positions, Measure.
    results.general.push_back(std::move(zone));
    results.general.push_back(std::move(positions));
    results.general.push_back(std::move(measure));
    return results;
}

std::string measurement_context_implementation::profile_name(const speaker_profile* /*profile*/) const {
    // Throws the same way measured_zone does when the index is past the list.
    return "<NOTR>" + measured_zone().name;
}

}  // namespace vyk::rzn_internal
