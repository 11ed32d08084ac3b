/*
 * Checks the quick measurement context: its state before any reply, the queries it appends, how it
 * stores reference-level and validity replies, and the generators it returns for chirp, cleanup
 * and preparation. Replies are delivered by calling verify_getter on the commands the context
 * built, in the device's echo form made by reply_to. The expected configuration queries come from
 * a separate kvr_q4_measurement_context of the same type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_quick_measurement_context.h"
#include "profiles/q4/q4_test_support.h"

using vyk::q4_priv::kvr_q4_measurement_context;
using vyk::q4_priv::kvr_q4_quick_measurement_context;
using VGR = vyk::command::VGR;
namespace profiles = vyk::speaker_profiles;
namespace speakers = vyk::speakers;

namespace {

using q4_test::setter_texts;

using command_list = std::vector<std::shared_ptr<vyk::command>>;
using strings = std::vector<std::string>;

// The value text `text` as the device sends it in reply to `query`.
std::string reply_to(const vyk::command& query, std::string_view text) {
    const std::string_view getter = query.getter().text;
    // Drops the trailing "?;" and appends the value, so "LCSP20?;" with "75.5" becomes
    // "LCSP2075.5". The getter must end in those two characters.
    return std::string(getter.substr(0, getter.size() - 2)).append(text);
}

}  // namespace

TEST(kvr_q4_quick_measurement_context, offers_every_profile_of_the_model_type_with_nothing_read_yet) {
    for (int type = 0; type < vyk::q4_priv::q4_model_types::count; ++type) {
        SCOPED_TRACE(type);
        const kvr_q4_quick_measurement_context quick(type);
        EXPECT_EQ(quick.model_type(), type);
        EXPECT_EQ(quick.speaker_profiles(), vyk::q4_priv::q4_profiles_for(type));
        for (const auto& entry : quick.configuration_context().configuration().profiles) {
            EXPECT_TRUE(entry.enabled) << entry.profile->name();
            // Before any reply, every profile's reference level reads 0.
            EXPECT_EQ(quick.reference_level(entry.profile), 0.0);
            EXPECT_EQ(quick.speakers(entry.profile), quick.configuration_context().enabled_speakers(entry.profile));
        }
        EXPECT_FALSE(quick.has_level_offset(profiles::profile_1()));
        EXPECT_EQ(quick.level_offset(false, profiles::profile_1(), speakers::front_left()), 0.0);
    }
    // Type 6 has only Profile 1, so asking for Profile 2 throws rather than returning 0.
    EXPECT_THROW((void)kvr_q4_quick_measurement_context(6).reference_level(profiles::profile_2()), std::out_of_range);
}

TEST(kvr_q4_quick_measurement_context, queries_the_configuration_then_each_reference_level_then_the_validity) {
    const struct {
        int type;
        strings own_queries;
    } cases[] = {
        {3, {"LCSP10?;", "LCSP20?;", "LCSP30?;", "LCSP40?;", "Z1VYKVAL?;"}},
        {6, {"LCSP10?;", "Z1VYKVAL?;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        kvr_q4_measurement_context configuration(c.type);
        command_list expected_configuration;
        configuration.build_queries(expected_configuration);

        kvr_q4_quick_measurement_context quick(c.type);
        // A command already in the list must stay first, which shows build_queries appends.
        command_list list{std::make_shared<vyk::basic_command>(vyk::pure_query, 1, "earlier", "IDS")};
        quick.build_queries(list);
        ASSERT_EQ(list.size(), 1 + expected_configuration.size() + c.own_queries.size());
        EXPECT_EQ(list.front()->getter().text, "IDS?;") << "appends";
        for (std::size_t i = 0; i < expected_configuration.size(); ++i) {
            EXPECT_EQ(list[1 + i]->getter().text, expected_configuration[i]->getter().text);
        }
        for (std::size_t i = 0; i < c.own_queries.size(); ++i) {
            const auto& query = *list[1 + expected_configuration.size() + i];
            EXPECT_EQ(query.getter().text, c.own_queries[i]);
            EXPECT_EQ(query.setter().text, "");
            EXPECT_TRUE(query.getter().wait_for_reply);
            // Every query except the last is a reference level check; the last is the validity
            // check.
            EXPECT_EQ(query.name(), i + 1 < c.own_queries.size() ? "reference level check" : "VYK valid check");
        }
        EXPECT_EQ(quick.level_offset(true, profiles::profile_1(), speakers::front_left()), -6.0)
            << "the configuration queries set the chirp level offset";
    }
}

TEST(kvr_q4_quick_measurement_context, stores_whole_number_replies_and_refuses_the_rest) {
    kvr_q4_quick_measurement_context quick(3);
    command_list list;
    quick.build_queries(list);
    auto& validity = *list.back();
    // For type 3 the last five commands are LCSP10 to LCSP40 and then Z1VYKVAL, so size - 4 is
    // LCSP20.
    auto& level_2 = *list[list.size() - 4];
    ASSERT_EQ(level_2.getter().text, "LCSP20?;");

    EXPECT_EQ(level_2.verify_getter(reply_to(level_2, "75.5")), VGR::verified);
    EXPECT_EQ(quick.reference_level(profiles::profile_2()), 75.5);
    EXPECT_EQ(quick.reference_level(profiles::profile_1()), 0.0);
    // A refused reply leaves the stored level unchanged.
    for (const char* refused : {"75.5dB", "", "nan", "7 5"}) {
        EXPECT_EQ(level_2.verify_getter(reply_to(level_2, refused)), VGR::rejected) << refused;
        EXPECT_EQ(quick.reference_level(profiles::profile_2()), 75.5) << refused;
    }
    // Negative fractional levels are accepted.
    EXPECT_EQ(level_2.verify_getter(reply_to(level_2, "-3.25")), VGR::verified);
    EXPECT_EQ(quick.reference_level(profiles::profile_2()), -3.25);

    EXPECT_EQ(validity.verify_getter(reply_to(validity, "1")), VGR::verified);
    EXPECT_TRUE(quick.has_level_offset(profiles::profile_2()));
    EXPECT_EQ(quick.level_offset(true, profiles::profile_2(), speakers::front_left()), -6.0);
    EXPECT_EQ(validity.verify_getter(reply_to(validity, "0")), VGR::verified);
    EXPECT_FALSE(quick.has_level_offset(profiles::profile_2()));
    // The validity reply is read as hexadecimal, so "A" counts as set.
    EXPECT_EQ(validity.verify_getter(reply_to(validity, "A")), VGR::verified) << "hexadecimal";
    EXPECT_TRUE(quick.has_level_offset(profiles::profile_2()));
    // Refused validity replies leave the previous flag, here set from "A".
    for (const char* refused : {"1x", "", "G"}) {
        EXPECT_EQ(validity.verify_getter(reply_to(validity, refused)), VGR::rejected) << refused;
        EXPECT_TRUE(quick.has_level_offset(profiles::profile_2())) << refused;
    }
}

TEST(kvr_q4_quick_measurement_context, the_speaker_alone_starts_or_stops_the_chirp) {
    const kvr_q4_quick_measurement_context quick(2);
    for (const bool with_correction : {false, true}) {
        const auto start = quick.sweep_commands(with_correction, profiles::profile_1(), speakers::front_right());
        // The start command carries only the speaker: the correction flag does not change it.
        EXPECT_EQ(setter_texts(*start), strings{"Z1VYKCRP00000020;"});
        start->rewind();
        const auto& chirp = start->next();
        EXPECT_EQ(chirp.name(), "Start/Stop log chirp");
        // The setter does not wait for a reply; the Z1VYKCRP?; getter confirms it instead.
        EXPECT_FALSE(chirp.setter().wait_for_reply) << "read back instead";
        EXPECT_EQ(chirp.getter().text, "Z1VYKCRP?;");
        EXPECT_EQ(setter_texts(*quick.sweep_commands(with_correction, profiles::profile_1(), speakers::none())),
                  strings{"Z1VYKCRP00000000;"});
        // Cleanup sends the same code as a sweep for no speaker.
        EXPECT_EQ(setter_texts(*quick.cleanup_commands(with_correction, profiles::profile_1())),
                  strings{"Z1VYKCRP00000000;"});
    }
    // A speaker with no chirp code makes the call throw instead of sending anything.
    try {
        (void)quick.sweep_commands(false, profiles::profile_1(), speakers::subwoofer_left());
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid T specified");
    }
}

TEST(kvr_q4_quick_measurement_context, switches_correction_and_processing_for_one_profile_or_off) {
    const kvr_q4_quick_measurement_context quick(4);
    // The profile number is sent when turning on; turning off sends 0 for both commands.
    EXPECT_EQ(setter_texts(*quick.prepare_commands(true, profiles::profile_2())),
              (strings{"Z1VYKMEN2;", "Z1VYKPRC2;"}));
    EXPECT_EQ(setter_texts(*quick.prepare_commands(false, profiles::profile_2())),
              (strings{"Z1VYKMEN0;", "Z1VYKPRC0;"}));
    auto prepare = quick.prepare_commands(true, profiles::profile_4());
    EXPECT_EQ(prepare->next().name(), "Enable/Disable EQ");
    EXPECT_EQ(prepare->next().name(), "Enable/Disable Processing");

    static const vyk::basic_speaker_profile unnumbered("Profile 9");
    // The profile is checked even when turning off, where its number is not sent, so an unnumbered
    // profile throws either way.
    for (const bool correction : {true, false}) {
        try {
            (void)quick.prepare_commands(correction, &unnumbered);
            FAIL() << "expected std::invalid_argument";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid T specified");
        }
    }
}
