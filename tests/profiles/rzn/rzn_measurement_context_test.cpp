// The multi-zone measurement context: its stored form, plan, speaker ids,
// equality and configuration rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/room_places.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/rzn/rzn.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/rzn/rzn_test_support.h"
#include "runtime/type_erased_bindings.h"

namespace {

namespace s = vyk::speakers;
using namespace vyk::rzn_internal;
using json = nlohmann::json;
using rzn_test::speaker_list;

using rzn_test::four;
// The fourth model, the zone amplifier with eight zones.
const vyk::rzn& zone_amplifier_eight() { return dynamic_cast<const vyk::rzn&>(*vyk::rzn_profiles().at(3)); }

// Builds one stored zone entry. The name is one-based while zone_index is zero-based, so index 1
// gives "Zone 2". The nonzero chirp_level_offset of 0.5 lets the round trip show that offsets are
// kept.
json zone_json(std::uint64_t index) {
    return {{"bridged", false}, {"bridged_sub", false}, {"mode", 0},          {"sub", false},
            {"name", "Zone " + std::to_string(index + 1)},           {"chirp_level_offset", 0.5},
            {"zone_index", index}};
}

// A stored four-zone context that the reader accepts: version 1, z8 false, four zones, measured
// index 1 and five positions. Each case in the reader test edits one field of a fresh copy.
json four_zone_file() {
    json zones = json::array();
    for (std::uint64_t i = 0; i < 4; ++i) zones.push_back(zone_json(i));
    return {{"version", 1},      {"z8", false},          {"zones", zones}, {"measured_zone_index", 1},
            {"number_of_positions", 5}, {"user_measured_mode", 0}};
}

// Turns the reader's outcome into one string, either the exception message or "accepted", so each
// case compares a single value. The four-zone model is the default profile.
std::string read_error(const json& j, const vyk::rzn& profile = four()) {
    try {
        profile.read_measurement_context(j);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

TEST(rzn_context, the_reader_refuses_what_the_device_cannot_be_and_what_would_address_another_zone) {
    using edit = std::function<void(json&)>;
    // Each case has a label printed on failure, an edit to the file and the expected outcome. The
    // edges shown: a version must be a whole number that fits in 32 bits (2^32 + 1 is refused),
    // and number_of_positions runs from 1 to 10. measured_zone_index must be below the zone count,
    // and mode values 3 and -1 are refused, as are zone mode 4 and zone mode -1. Each zone_index
    // must lie within the model and must not repeat. Three zones with indices 1, 0, 3 are still
    // accepted.
    const struct {
        const char* what;
        edit change;
        std::string error;
    } cases[] = {
        {"version 2", [](json& j) { j["version"] = 2; j.erase("z8"); }, "invalid version"},
        {"version true", [](json& j) { j["version"] = true; },
         "[json.exception.type_error.302] type must be number, but is boolean"},
        {"version 1.7", [](json& j) { j["version"] = 1.7; }, "number is not a whole number: 1.7"},
        {"version 2^32 + 1", [](json& j) { j["version"] = std::uint64_t{4294967297}; },
         "number out of range: 4294967297"},
        {"z8 on a four-zone model", [](json& j) { j["z8"] = true; }, "z8 variant selector did not match"},
        {"five zones", [](json& j) { j["zones"].push_back(zone_json(4)); }, "too many zones"},
        {"measured index at the count", [](json& j) { j["measured_zone_index"] = 4; },
         "measured_zone_index is out of range"},
        {"eleven positions", [](json& j) { j["number_of_positions"] = 11; }, "number_of_positions was out of range"},
        {"ten positions", [](json& j) { j["number_of_positions"] = 10; }, "accepted"},
        {"no positions", [](json& j) { j["number_of_positions"] = 0; }, "number_of_positions was out of range"},
        {"one position", [](json& j) { j["number_of_positions"] = 1; }, "accepted"},
        {"measured mode 3", [](json& j) { j["user_measured_mode"] = 3; }, "invalid value"},
        {"measured mode -1", [](json& j) { j["user_measured_mode"] = -1; }, "invalid value"},
        {"zone mode 4", [](json& j) { j["zones"][2]["mode"] = 4; }, "invalid value"},
        {"zone mode -1", [](json& j) { j["zones"][2]["mode"] = -1; }, "invalid value"},
        {"zone index past the model", [](json& j) { j["zones"][3]["zone_index"] = 4; }, "invalid value"},
        {"zone index 2^64 - 1", [](json& j) { j["zones"][0]["zone_index"] = ~std::uint64_t{0}; }, "invalid value"},
        {"repeated zone index", [](json& j) { j["zones"][3]["zone_index"] = 1; }, "invalid value"},
        {"fewer zones in their own order", [](json& j) { j["zones"].erase(0); j["zones"][1]["zone_index"] = 0; },
         "accepted"},
    };
    // Every case starts from a new file, so one case's edit never carries into the next.
    for (const auto& c : cases) {
        json j = four_zone_file();
        c.change(j);
        EXPECT_EQ(read_error(j), c.error) << c.what;
    }
    // Wrongly typed input surfaces as the JSON library's own type_error rather than a reader
    // message. This covers zones given as a number and a boolean field given as 1.
    json zones_not_an_array = four_zone_file();
    zones_not_an_array["zones"] = 3;
    EXPECT_THROW(four().read_measurement_context(zones_not_an_array), json::type_error);
    json mistyped = four_zone_file();
    mistyped["zones"][0]["sub"] = 1;
    EXPECT_THROW(four().read_measurement_context(mistyped), json::type_error);
}

TEST(rzn_context, a_written_context_reads_back_equal) {
    auto context = four().read_measurement_context(four_zone_file());
    json written;
    four().write_measurement_context(written, *context);
    EXPECT_EQ(written["version"], 1);
    EXPECT_EQ(written["zones"][1]["name"], "Zone 2");
    const auto again = four().read_measurement_context(written);
    // A round trip through write and read gives an equal context, and so does a clone.
    EXPECT_TRUE(again->equals(*context));
    EXPECT_TRUE(context->clone()->equals(*context));

    auto other = context->clone();
    dynamic_cast<measurement_context_implementation&>(*other).user_measured_mode = user_measured_mode_t::left_only;
    EXPECT_FALSE(other->equals(*context));
    auto offset = context->clone();
    // Equality is exact on the offset: zones[3] holds 0.5, and 0.5 + 1e-15 is a distinct double,
    // so the clone compares unequal.
    dynamic_cast<measurement_context_implementation&>(*offset).zones[3].chirp_level_offset += 1e-15;
    EXPECT_FALSE(offset->equals(*context));
    // Contexts constructed with different flags never compare equal, even with otherwise default
    // contents.
    EXPECT_FALSE(measurement_context_implementation(true).equals(measurement_context_implementation(false)));
    // The eight-zone model refuses the z8-false file that the four-zone model accepts.
    EXPECT_EQ(read_error(four_zone_file(), zone_amplifier_eight()), "z8 variant selector did not match");
}

TEST(rzn_context, the_plan_walks_positions_then_the_zones_speakers) {
    measurement_context_implementation context(false);
    // A subwoofer on the first zone adds a third speaker to every position.
    context.zones[0].sub = true;
    context.set_positions(3);
    const auto plan = context.measurements();
    // Three positions times three speakers give nine steps.
    ASSERT_EQ(plan.size(), 9u);
    const speaker_list order{s::left(), s::right(), s::subwoofer()};
    // Positions form the outer loop and speakers the inner one, with one-based position indices:
    // step 5 is the right speaker at position 2.
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].profile, vyk::speaker_profiles::profile_1());
        EXPECT_EQ(plan[i].spkr, order[i % 3]);
        EXPECT_EQ(plan[i].position->index(), i / 3 + 1);
    }
    // Left and right map to the ceiling surround ids and the subwoofer to SUBWOOFER_LEFT. A
    // speaker the zone lacks, such as front left, gives NONE.
    EXPECT_EQ(context.speaker_id(s::left(), nullptr), vyk::SPEAKER_ID::CEILING_SURROUND_LEFT);
    EXPECT_EQ(context.speaker_id(s::right(), nullptr), vyk::SPEAKER_ID::CEILING_SURROUND_RIGHT);
    EXPECT_EQ(context.speaker_id(s::subwoofer(), nullptr), vyk::SPEAKER_ID::SUBWOOFER_LEFT);
    EXPECT_EQ(context.speaker_id(s::front_left(), nullptr), vyk::SPEAKER_ID::NONE);
    context.zones[0].name = "Patio";
    // The profile name is the measured zone's name, here zone index 0, behind the "<NOTR>" marker.
    EXPECT_EQ(context.profile_name(nullptr), "<NOTR>Patio");
    // Index 4 is past the four zones, so the lookup of the offset throws out_of_range instead of
    // reading past the end.
    context.measured_zone_index = 4;
    EXPECT_THROW(context.chirp_level_offset(), std::out_of_range);
}

namespace {

using measure_row = vyk::basic_ranged_type_erased_binding<user_measured_mode_t>;
using zone_row = vyk::basic_ranged_type_erased_binding<std::uint64_t>;

// Pairs a four-zone context with the rows its customize call returns. zone() is the first general
// row and measure() the third. Each dynamic_cast throws bad_cast if a row has another type.
struct customized {
    measurement_context_implementation context{false};
    vyk::measurement_context::customize_results rows;

    // The zone row offers the remaining zones by display name and holds their positions as values.
    zone_row& zone() { return dynamic_cast<zone_row&>(*rows.general.at(0)); }
    // The measure row selects the user_measured_mode of the measured zone.
    measure_row& measure() { return dynamic_cast<measure_row&>(*rows.general.at(2)); }
};

}  // namespace

TEST(rzn_context, customize_offers_the_remaining_zones_and_keeps_the_measured_one) {
    const struct {
        std::uint64_t measured;
        std::uint64_t after;
    } cases[] = {{0, 0}, {2, 1}, {3, 2}, {1, 0}};  // zone 2 is folded into zone 1
    for (const auto& c : cases) {
        customized t;
        for (std::size_t i = 0; i < 4; ++i) t.context.zones[i].name = "Room " + std::to_string(i + 1);
        t.context.zones[0].bridged = true;
        t.context.measured_zone_index = c.measured;
        // customize changes the context itself: the folded zone is removed, so zones shrinks to
        // three and the measured index is remapped.
        t.rows = t.context.customize();
        EXPECT_EQ(t.context.zones.size(), 3u);
        EXPECT_EQ(t.context.measured_zone_index, c.after) << c.measured;
        EXPECT_EQ(t.zone().names.get(),
                  (std::vector<std::string>{"<NOTR>Room 1", "<NOTR>Room 3", "<NOTR>Room 4"}));
        // The values are positions in the shortened list, 0 to 2, not the device zone numbers.
        EXPECT_EQ(t.zone().values.get(), (std::vector<std::uint64_t>{0, 1, 2}));
        // Exactly three general rows are returned, which the zone() and measure() accessors index
        // into.
        EXPECT_EQ(t.rows.general.size(), 3u);
    }
}

TEST(rzn_context, measure_follows_the_mode_of_the_measured_zone) {
    using u = user_measured_mode_t;
    const struct {
        audio_mode_t mode;
        bool bridged;
        bool enabled;
        u value;
        std::vector<std::string> names;
    } cases[] = {
        {audio_mode_t::stereo, false, false, u::left_and_right, {"Left and Right", "Left Only", "Right Only"}},
        {audio_mode_t::stereo, true, false, u::left_and_right, {"Stereo Bridge", "Left Only", "Right Only"}},
        {audio_mode_t::mono, false, true, u::left_and_right, {"Left and Right", "Left Only", "Right Only"}},
        {audio_mode_t::mono, true, false, u::left_only, {"Left and Right", "Mono Bridge", "Right Only"}},
        {audio_mode_t::left, true, false, u::left_only, {"Left and Right", "Mono Bridge", "Right Only"}},
        {audio_mode_t::right, false, false, u::right_only, {"Left and Right", "Left Only", "Right Only"}},
    };
    for (const auto& c : cases) {
        customized t;
        t.context.zones[3].mode = c.mode;
        t.context.zones[3].bridged = c.bridged;
        t.context.measured_zone_index = 3;
        // Every case starts from right_only, so any other result shows that customize replaced the
        // mode.
        t.context.user_measured_mode = u::right_only;
        t.rows = t.context.customize();
        // Only an unbridged mono zone leaves the choice open. Stereo forces left_and_right,
        // bridged mono or left forces left_only, and right forces right_only. Bridging renames the
        // first entry "Stereo Bridge" for stereo and the second "Mono Bridge" otherwise.
        EXPECT_EQ(t.measure().enabled.get(), c.enabled) << static_cast<int>(c.mode);
        EXPECT_EQ(t.context.user_measured_mode, c.value) << static_cast<int>(c.mode);
        EXPECT_EQ(t.measure().names.get(), c.names);
    }
}

TEST(rzn_context, choosing_a_right_zone_measures_its_right_channel) {
    customized t;
    t.context.zones[2].mode = audio_mode_t::right;
    t.context.zones[2].sub = true;
    // The measured zone is the default index 0, a stereo zone without a subwoofer.
    t.rows = t.context.customize();
    int told = 0;
    // The observer counts notifications of the device speaker list, so the test can see that a
    // zone change is announced.
    t.rows.device_speakers->add_observer([&](const speaker_list&) { ++told; });
    EXPECT_EQ(t.rows.device_speakers->get(), (speaker_list{s::left(), s::right()}));
    // Selecting value 2, the third zone, makes the measured mode follow that zone's right channel
    // and locks the measure row. The speaker list becomes right plus the zone's subwoofer.
    t.zone().value.set(2);
    EXPECT_EQ(t.context.user_measured_mode, user_measured_mode_t::right_only);
    EXPECT_FALSE(t.measure().enabled.get());
    EXPECT_EQ(t.rows.device_speakers->get(), (speaker_list{s::right(), s::subwoofer()}));
    EXPECT_GE(told, 1);
}
