/*
 * Checks how the Q4 measurement context asks the device for its speaker configuration and writes
 * chosen selections back. build_queries fills a list of getter-only commands, and their replies
 * are parsed straight into the context's configuration when verify_getter runs.
 * append_configuration_setters adds setters only for selections that hold a reported value. The
 * query order depends on the model type: selections first, then one block per profile, then the
 * distance-units query last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/speaker_profile.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_test_support.h"

using namespace vyk::q4_priv;
using strings = std::vector<std::string>;
using VGR = vyk::command::VGR;
using vyk::distance_units;

namespace {

using q4_test::p1;
using q4_test::p3;
using q4_test::setter_texts;

using command_list = std::vector<std::shared_ptr<vyk::command>>;

// The list's commands parse their replies into this context's configuration, which the tests then
// read back.
command_list queries_of(kvr_q4_measurement_context& context) {
    command_list list;
    context.build_queries(list);
    return list;
}

strings getters(const command_list& list) {
    strings out;
    for (const auto& c : list) out.emplace_back(c->getter().text);
    return out;
}

// The getter texts of one profile's queries.
strings profile_getters(int n, int height_groups) {
    // Each profile has seven fixed queries, starting with the distance. Heights 2 and 3 add one
    // each, so three height groups give nine queries, the block size used when slicing model type
    // 2's list.
    const std::string p = std::to_string(n);
    strings out{"LPSP" + p + "5?;", "SSSP" + p + "1?;", "SSSP" + p + "8?;", "SSSP" + p + "6?;",
                "SSSP" + p + "7?;", "SSSP" + p + "9?;", "SSSP" + p + "A?;"};
    if (height_groups > 1) out.push_back("SSSP" + p + "B?;");
    if (height_groups > 2) out.push_back("SSSP" + p + "C?;");
    return out;
}

// Answers the query of `getter` with the device's reply of `value`.
VGR answer(const command_list& list, const std::string& getter, const std::string& value) {
    // The first query whose getter is the mnemonic plus "?;" takes the reply, sent as the mnemonic
    // with the value appended as the device does. A mnemonic with no query throws std::logic_error
    // instead of returning a verdict.
    for (const auto& c : list) {
        const std::string_view text = c->getter().text;
        if (text == getter + "?;") return c->verify_getter(getter + value);
    }
    throw std::logic_error("no query " + getter);
}

strings setter_names(vyk::basic_command_generator& g) {
    strings out;
    // Rewinds first, so every command is listed from the start whatever was read before.
    g.rewind();
    while (g.has_next()) out.emplace_back(g.next().name());
    return out;
}

}  // namespace

// Model type 1 asks five selection queries, four profile blocks of eight (two height groups) and
// the units query: 5 + 32 + 1 = 38. A fresh context also starts with a chirp-level offset of -6.0.
TEST(q4_configuration_queries, the_seven_channel_receiver_asks_38_questions_units_last) {
    kvr_q4_measurement_context context(1);
    const auto list = queries_of(context);
    ASSERT_EQ(list.size(), 38u);
    strings expected{"SSAMF?;", "SSAMS?;", "SSAMB?;", "SS3DH1?;", "SS3DH2?;"};
    for (int n = 1; n <= 4; ++n) {
        const auto own = profile_getters(n, 2);
        expected.insert(expected.end(), own.begin(), own.end());
    }
    expected.push_back("GCDU?;");
    EXPECT_EQ(getters(list), expected);
    EXPECT_EQ(context.chirp_level_offset(), -6.0);

    strings names;
    for (const auto& c : list) {
        names.emplace_back(c->name());
        EXPECT_TRUE(c->setter().text.empty()) << c->name();
        EXPECT_TRUE(c->getter().wait_for_reply) << c->name();
    }
    // The first thirteen names cover the five selections and profile 1's block, in the same order
    // as the getters.
    EXPECT_EQ(strings(names.begin(), names.begin() + 13),
              (strings{"front amp selection", "surround amp selection", "back amp selection", "height 1 selection",
                       "height 2 selection", "front left distance check", "subwoofers_count speaker check",
                       "surrounds speaker check", "wides speaker check", "centers speaker check",
                       "back speaker check", "heights 1 speaker check", "heights 2 speaker check"}));
    EXPECT_EQ(names.back(), "Units");
}

// The selections and the height-group count vary by type, but the profile blocks always follow the
// selections and the units query always ends the list.
TEST(q4_configuration_queries, each_model_type_asks_for_its_own_selections) {
    struct row {
        int model_type;
        strings selections;
        int height_groups;
    };
    for (const auto& r : {row{0, {"SS3DHL?;", "SS3DH1?;"}, 1},
                          row{2, {"SSAMF?;", "SSAMS?;", "SSAMB?;", "SSAMH1?;", "SSAMH2?;", "SS3DH1?;", "SS3DH2?;",
                                  "SS3DH3?;"},
                              3},
                          row{3, {"SS3DH1?;", "SS3DH2?;", "SS3DH3?;"}, 3},
                          row{4, {"SS3DH1?;", "SS3DH2?;", "SS3DH3?;"}, 3}, row{5, {"SSAMS?;"}, 1}}) {
        kvr_q4_measurement_context context(r.model_type);
        strings expected = r.selections;
        for (int n = 1; n <= 4; ++n) {
            const auto own = profile_getters(n, r.height_groups);
            expected.insert(expected.end(), own.begin(), own.end());
        }
        expected.push_back("GCDU?;");
        EXPECT_EQ(getters(queries_of(context)), expected) << "model type " << r.model_type;
    }
    // For type 2, each block is nine queries after eight selections, so profile 3's block runs
    // from 8 + 2 * 9 = 26 and ends with the B and C height queries.
    kvr_q4_measurement_context c11(2);
    const auto list = getters(queries_of(c11));
    EXPECT_EQ(strings(list.begin() + 8 + 2 * 9, list.begin() + 8 + 3 * 9),
              (strings{"LPSP35?;", "SSSP31?;", "SSSP38?;", "SSSP36?;", "SSSP37?;", "SSSP39?;", "SSSP3A?;",
                       "SSSP3B?;", "SSSP3C?;"}));
}

// Model type 6 asks only for Ch1's distance and the two channel types. The ch2 flag is false in a
// fresh context and is raised by build_queries itself, before any reply.
TEST(q4_configuration_queries, the_two_channel_unit_asks_for_its_channels_and_has_a_second_one) {
    kvr_q4_measurement_context context(6);
    ASSERT_FALSE(context.configuration().profiles.at(0).ch2);
    const auto list = queries_of(context);
    EXPECT_EQ(getters(list), (strings{"LPSP11?;", "Z1SPT1?;", "Z1SPT2?;", "GCDU?;"}));
    EXPECT_EQ(list[0]->name(), "Ch1 distance check");
    EXPECT_EQ(list[2]->name(), "Ch2 speaker type check");
    const auto& entry = context.configuration().profiles.at(0);
    EXPECT_TRUE(entry.ch2);  // set while the list is built
    // Channel-type reply 1 reads as subwoofer and 4 as unreported. Reply 5 is refused, so ch2_type
    // keeps the unreported value from the earlier 4.
    EXPECT_EQ(answer(list, "Z1SPT1", "1"), VGR::verified);
    EXPECT_EQ(answer(list, "Z1SPT2", "4"), VGR::verified);
    EXPECT_EQ(answer(list, "Z1SPT2", "5"), VGR::rejected);
    EXPECT_EQ(entry.ch1_type, ChannelType::subwoofer);
    EXPECT_EQ(entry.ch2_type, ChannelType::unreported);
}

// Speaker checks take any nonzero hexadecimal value as yes, and a subwoofer-count reply of 5 reads
// as unreported. The distance stays at 37 device steps because the units query is never answered.
TEST(q4_configuration_queries, replies_fill_the_context_in_place_and_refused_ones_change_nothing) {
    kvr_q4_measurement_context context(2);
    const auto list = queries_of(context);
    const auto& c = context.configuration();
    const auto& third = c.profiles.at(2);
    EXPECT_EQ(answer(list, "SSAMF", "2"), VGR::verified);
    EXPECT_EQ(answer(list, "SSAMH2", "3"), VGR::verified);
    EXPECT_EQ(answer(list, "SS3DH3", "1"), VGR::verified);
    EXPECT_EQ(answer(list, "SSSP31", "5"), VGR::verified);
    EXPECT_EQ(answer(list, "SSSP38", "1"), VGR::verified);
    EXPECT_EQ(answer(list, "SSSP3C", "A"), VGR::verified);  // any number but 0 is a yes
    EXPECT_EQ(answer(list, "LPSP35", "37"), VGR::verified);
    EXPECT_EQ(c.front_amp_c11, FrontAmpSelection_c11::front_wide);
    EXPECT_EQ(c.height2_amp_c11, Height2AmpSelection_c11::front_bi_amp);
    EXPECT_EQ(c.height3, Sound3DHeight3Selection::back_dolby);
    EXPECT_EQ(third.subwoofers_count, SubwoofersCount::unreported);
    EXPECT_TRUE(third.surrounds);
    EXPECT_TRUE(third.heights_3);
    EXPECT_EQ(third.front_left_distance, 37.0);

    EXPECT_EQ(answer(list, "SSAMF", "4"), VGR::verified);  // unset is a reply the device may give
    // Refused replies (an amp value of 5, a count of 6, a word, a letter O inside a number) return
    // rejected and leave earlier values in place, including the unset just parsed.
    EXPECT_EQ(answer(list, "SSAMF", "5"), VGR::rejected);
    EXPECT_EQ(answer(list, "SSSP31", "6"), VGR::rejected);
    EXPECT_EQ(answer(list, "SSSP38", "yes"), VGR::rejected);
    EXPECT_EQ(answer(list, "LPSP35", "4O"), VGR::rejected);
    EXPECT_EQ(c.front_amp_c11, FrontAmpSelection_c11::unset);
    EXPECT_EQ(third.subwoofers_count, SubwoofersCount::unreported);
    EXPECT_TRUE(third.surrounds);
    EXPECT_EQ(third.front_left_distance, 37.0);
}

// The units reply converts every stored profile distance. Metric turns 40 steps into 200 cm (five
// per step); 200 steps would be 1000 cm but are held at 900. Imperial turns 40 into 80 and holds
// 200 at 360. Zero stays zero. A refused reply keeps both the preset units and the raw step count.
TEST(q4_configuration_queries, the_units_reply_turns_every_distance_into_display_units) {
    struct row {
        const char* units_reply;
        const char* distance_reply;
        VGR verdict;
        distance_units units;
        double distance;
    };
    for (const auto& r : {
             row{"1", "40", VGR::verified, distance_units::metric, 200.0},
             row{"0", "40", VGR::verified, distance_units::imperial, 80.0},  // 79.98 in, on the 2-inch grid
             row{"1", "200", VGR::verified, distance_units::metric, 900.0},  // 1000 cm, held at the maximum
             row{"0", "200", VGR::verified, distance_units::imperial, 360.0},
             row{"1", "0", VGR::verified, distance_units::metric, 0.0},
             row{"2", "40", VGR::rejected, distance_units::metric, 40.0},  // left in device steps
         }) {
        kvr_q4_measurement_context context(1);
        // Units start as metric so that a refused reply can be seen to keep them.
        context.configuration().units = distance_units::metric;
        const auto list = queries_of(context);
        // Every profile's distance gets the same reply before the units query, matching the list's
        // own order.
        for (int n = 1; n <= 4; ++n) {
            ASSERT_EQ(answer(list, "LPSP" + std::to_string(n) + "5", r.distance_reply), VGR::verified);
        }
        EXPECT_EQ(list.back()->verify_getter(std::string("GCDU") + r.units_reply), r.verdict) << r.units_reply;
        EXPECT_EQ(context.configuration().units, r.units) << r.units_reply;
        for (const auto& entry : context.configuration().profiles) {
            EXPECT_EQ(entry.front_left_distance, r.distance)
                << r.units_reply << " " << r.distance_reply << " " << entry.profile->name();
        }
    }
}

// A profile outside the family's numbering makes build_queries throw std::invalid_argument,
// because every mnemonic of a block carries the profile's number.
TEST(q4_configuration_queries, an_entry_of_a_profile_the_family_does_not_number_is_refused) {
    static const vyk::basic_speaker_profile stray("Profile 9");
    kvr_q4_measurement_context context(1);
    context.configuration().profiles.at(1).profile = &stray;
    command_list list;
    try {
        context.build_queries(list);
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid T specified");
    }
}

// All selections are set to reported values first, so each field a type uses yields a setter. Each
// type then writes only its own mnemonics, in a fixed order, and type 6 writes none.
TEST(q4_configuration_setters, each_model_type_writes_back_its_selections_in_order) {
    struct row {
        int model_type;
        strings setters;
    };
    for (const auto& r : {
             row{0, {"SS3DHL0;", "SS3DH16;"}},
             row{1, {"SSAMF1;", "SSAMS2;", "SSAMB3;", "SS3DH16;", "SS3DH25;"}},
             row{2,
                 {"SSAMF3;", "SSAMS1;", "SSAMB4;", "SSAMH12;", "SSAMH20;", "SS3DH16;", "SS3DH25;", "SS3DH33;"}},
             row{3, {"SS3DH16;", "SS3DH25;", "SS3DH33;"}},
             row{4, {"SS3DH16;", "SS3DH25;", "SS3DH33;"}},
             row{5, {"SSAMS3;"}},
             row{6, {}},
         }) {
        kvr_q4_measurement_context context(r.model_type);
        auto& c = context.configuration();
        c.height_1h = Sound3DHeightSelection_1H::height_atmos;
        c.height_1h_mni = Sound3DHeightSelection_1H_MNI::front_dolby;
        c.height1 = Sound3DHeight1Selection::back_dolby;
        c.height2 = Sound3DHeight2Selection::off;
        c.height3 = Sound3DHeight3Selection::off;
        c.front_amp_c7 = FrontAmpSelection_c7::zone_2;
        c.surround_amp_c7 = SurroundAmpSelection_c7::height_2;
        c.back_amp_c7 = BackAmpSelection_c7::height_1;
        c.front_amp_c11 = FrontAmpSelection_c11::height_3;
        c.surround_amp_c11 = SurroundAmpSelection_c11::zone_2;
        c.back_amp_c11 = BackAmpSelection_c11::front_bi_amp;
        c.height1_amp_c11 = Height1AmpSelection_c11::front_bi_amp;
        c.height2_amp_c11 = Height2AmpSelection_c11::height_2;
        vyk::basic_command_generator g;
        context.append_configuration_setters(g);
        EXPECT_EQ(setter_texts(g), r.setters) << "model type " << r.model_type;
    }
}

TEST(q4_configuration_setters, setters_carry_their_descriptions_and_are_confirmed_by_the_read_back) {
    kvr_q4_measurement_context context(2);
    auto& c = context.configuration();
    c.front_amp_c11 = FrontAmpSelection_c11::zone_2;
    c.surround_amp_c11 = SurroundAmpSelection_c11::surround;
    c.back_amp_c11 = BackAmpSelection_c11::back;
    c.height1_amp_c11 = Height1AmpSelection_c11::height_1;
    c.height2_amp_c11 = Height2AmpSelection_c11::height_2;
    c.height1 = Sound3DHeight1Selection::front_in_ceiling;
    c.height2 = Sound3DHeight2Selection::middle_in_ceiling;
    c.height3 = Sound3DHeight3Selection::back_in_ceiling;
    vyk::basic_command_generator g;
    context.append_configuration_setters(g);
    // The setters come in the same order as in the previous test, amp selections before height
    // selections.
    EXPECT_EQ(setter_names(g), (strings{"front amp selection", "surround amp selection", "back amp selection",
                                        "height 1 amp selection", "height 2 selection", "height 1 selection",
                                        "height 2 selection", "height 3 selection"}));
    g.rewind();
    auto& first = g.next();
    EXPECT_FALSE(first.setter().wait_for_reply);  // reply mode 1: only the read-back is judged
    EXPECT_EQ(first.getter().text, "SSAMF?;");
    // A read-back that matches the written value verifies; a different value asks for the query
    // again rather than rejecting.
    EXPECT_EQ(first.verify_getter("SSAMF1"), VGR::verified);
    EXPECT_EQ(first.verify_getter("SSAMF0"), VGR::query_again);
}

// For type 0 only the height location is written here: back_no_atmos goes out as 1, and setting
// height1 alone adds no SS3DH1 setter.
TEST(q4_configuration_setters, the_height_location_of_the_five_channel_receiver_follows_atmos_only) {
    kvr_q4_measurement_context context(0);
    auto& c = context.configuration();
    c.height_1h = Sound3DHeightSelection_1H::back_no_atmos;
    c.height1 = Sound3DHeight1Selection::front_dolby;
    vyk::basic_command_generator g;
    context.append_configuration_setters(g);
    EXPECT_EQ(setter_texts(g), (strings{"SS3DHL1;"}));
}

TEST(q4_configuration_setters, a_selection_the_device_never_reported_is_not_written) {
    // A number past the options ("SSAMF4") would be refused by the device after
    // the correction was erased, stopping the upload half-way.
    for (int type = 0; type <= 6; ++type) {
        // A fresh context of any type holds no reported selection, so it writes nothing.
        const kvr_q4_measurement_context fresh(type);
        vyk::basic_command_generator g;
        fresh.append_configuration_setters(g);
        EXPECT_EQ(g.size(), 0u) << "model type " << type;
    }
    // Only the two selections set on this type-1 context are written, each in its usual place in
    // the order.
    kvr_q4_measurement_context c7(1);
    c7.configuration().back_amp_c7 = BackAmpSelection_c7::zone_2;
    c7.configuration().height2 = Sound3DHeight2Selection::middle_dolby;
    vyk::basic_command_generator g;
    c7.append_configuration_setters(g);
    EXPECT_EQ(setter_texts(g), (strings{"SSAMB1;", "SS3DH21;"}));

    // The type-0 height location is written once it alone is set.
    kvr_q4_measurement_context c5(0);
    c5.configuration().height_1h = Sound3DHeightSelection_1H::height_atmos;
    vyk::basic_command_generator g5;
    c5.append_configuration_setters(g5);
    EXPECT_EQ(setter_texts(g5), (strings{"SS3DHL0;"}));
}
