/*
 * Checks each Q4 selection enum against its documentation: its option texts, JSON key, command
 * mnemonic and label, its unset value, and how it reads and writes JSON text. It also checks how
 * device replies parse into a member through a query, the getter and setter commands built for it,
 * and the UI rows that edit it. The helpers flatten the traits of an enum into a `documented`
 * value so that a whole table compares in one assertion. Each test declares its own local member,
 * so the queries and rows it builds write into a variable that the test then reads back.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "profiles/q4/q4_selection_json.h"
#include "profiles/q4/q4_selections.h"

using namespace vyk::q4_priv;
using strings = std::vector<std::string>;
using VGR = vyk::command::VGR;

namespace {

// Copies the traits' text container into a vector of strings, whatever container type `texts` is,
// so that `EXPECT_EQ` can compare it with a braced list of strings.
template <class E>
strings texts_of() {
    const auto& t = selection_traits<E>::texts;
    return strings(t.begin(), t.end());
}

// One selection as the device documentation lists it.
struct documented {
    strings texts;
    std::string json_key;
    std::string mnemonic;
    std::string label;

    // Lets gtest print a failing value readably, but the texts are left out, so a mismatch only in
    // the option texts prints two values that look equal.
    friend void PrintTo(const documented& d, std::ostream* os) { *os << d.json_key << " " << d.mnemonic << " " << d.label; }
};

// Gathers the four documented trait members of `E` in field order, so that one `EXPECT_EQ` covers
// the option texts, key, mnemonic and label together.
template <class E>
documented documented_of() {
    using t = selection_traits<E>;
    return {texts_of<E>(), t::json_key, t::mnemonic, t::label};
}

// Compares all four fields together through `std::tie`. It is declared next to `documented` in the
// same namespace, so the `EXPECT_EQ` calls below find it.
bool operator==(const documented& a, const documented& b) {
    return std::tie(a.texts, a.json_key, a.mnemonic, a.label) == std::tie(b.texts, b.json_key, b.mnemonic, b.label);
}

// Passes only if `f` throws `std::out_of_range` with exactly this message. If `f` returns,
// `FAIL()` records a failure. Any other exception type propagates out of the helper.
void expect_out_of_array(const std::function<void()>& f) {
    try {
        f();
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid array<T, N> subscript");
    }
}

}  // namespace

// The c7 and c11 variants share the mnemonics SSAMF, SSAMS and SSAMB but keep distinct JSON keys.
// `Sound3DHeightSelection_1H_MNI` also uses SSAMS. For `SubwoofersCount` and `distance_units` only
// the option texts are checked.
TEST(q4_selections, options_keys_mnemonics_and_labels_are_the_documented_ones) {
    EXPECT_EQ(documented_of<FrontAmpSelection_c7>(),
              (documented{{"Front", "Zone 2", "Height 1", "Height 2"}, "frontAmpSelection_c7", "SSAMF", "Front Amp"}));
    EXPECT_EQ(documented_of<SurroundAmpSelection_c7>(),
              (documented{{"Surround", "Zone 2", "Height 2"}, "surroundAmpSelection_c7", "SSAMS", "Surround Amp"}));
    EXPECT_EQ(documented_of<BackAmpSelection_c7>(),
              (documented{{"Back", "Zone 2", "Zone 2 On Demand", "Height 1", "Front (Bi-Amp)"},
                          "backAmpSelection_c7", "SSAMB", "Back Amp"}));
    EXPECT_EQ(documented_of<FrontAmpSelection_c11>(), (documented{{"Front", "Zone 2", "Front Wide", "Height 3"},
                                                           "frontAmpSelection_c11", "SSAMF", "Front Amp"}));
    EXPECT_EQ(documented_of<SurroundAmpSelection_c11>(),
              (documented{{"Surround", "Zone 2", "Height 3"}, "surroundAmpSelection_c11", "SSAMS", "Surround Amp"}));
    EXPECT_EQ(documented_of<BackAmpSelection_c11>(),
              (documented{{"Back", "Zone 2", "Zone 2 On Demand", "Front Wide", "Front (Bi-Amp)"},
                          "backAmpSelection_c11", "SSAMB", "Back Amp"}));
    EXPECT_EQ(documented_of<Height1AmpSelection_c11>(), (documented{{"Height 1", "Zone 2", "Front (Bi-Amp)"},
                                                             "height1AmpSelection_c11", "SSAMH1", "Height 1 Amp"}));
    EXPECT_EQ(documented_of<Height2AmpSelection_c11>(),
              (documented{{"Height 2", "Zone 2", "Front Wide", "Front (Bi-Amp)"}, "height2AmpSelection_c11", "SSAMH2",
                          "Height 2 Amp"}));
    EXPECT_EQ(documented_of<Sound3DHeightSelection_1H>(),
              (documented{{"Height (Atmos)", "Back (No Atmos)"}, "sound3DHeightSelection_1H", "SS3DHL", "Height"}));
    EXPECT_EQ(documented_of<Sound3DHeightSelection_1H_MNI>(),
              (documented{{"Surround", "Front (Bi-Amp)", "Front In-Ceiling", "Front Dolby", "Front On-Wall",
                           "Middle In-Ceiling", "Back In-Ceiling", "Back On-Wall"},
                          "sound3DHeightSelection_1H_mni", "SSAMS", "Surround"}));
    EXPECT_EQ(documented_of<Sound3DHeight1Selection>(),
              (documented{{"Front In-Ceiling", "Front Dolby", "Front On-Wall", "Middle In-Ceiling", "Middle Dolby",
                           "Back In-Ceiling", "Back Dolby", "Back On-Wall", "Off"},
                          "sound3DHeight1Selection", "SS3DH1", "Height 1"}));
    EXPECT_EQ(documented_of<Sound3DHeight2Selection>(),
              (documented{{"Middle In-Ceiling", "Middle Dolby", "Back In-Ceiling", "Back Dolby", "Back On-Wall", "Off"},
                          "sound3DHeight2Selection", "SS3DH2", "Height 2"}));
    EXPECT_EQ(documented_of<Sound3DHeight3Selection>(),
              (documented{{"Back In-Ceiling", "Back Dolby", "Back On-Wall", "Off"}, "sound3DHeight3Selection", "SS3DH3",
                          "Height 3"}));
    EXPECT_EQ(texts_of<SubwoofersCount>(), (strings{"None", "One", "Two", "Three", "Four"}));
    EXPECT_EQ(texts_of<vyk::distance_units>(), (strings{"Imperial", "Metric"}));
}

// The unset value equals the number of option texts: FrontAmp_c7 has 4 texts, so it is 4, and
// Height 1 has 9, so it is 9. `largest_reply` is the highest reply the device may send.
// SubwoofersCount has 5 texts and may reply 5, one past its last option, while `distance_units`
// has 2 texts and may reply only up to 1.
TEST(q4_selections, unset_is_one_past_the_last_option) {
    EXPECT_EQ(value_of(unset_value<FrontAmpSelection_c7>()), 4);
    EXPECT_EQ(value_of(unset_value<BackAmpSelection_c7>()), 5);
    EXPECT_EQ(value_of(unset_value<Sound3DHeightSelection_1H_MNI>()), 8);
    EXPECT_EQ(value_of(unset_value<Sound3DHeight1Selection>()), 9);
    EXPECT_EQ(unset_value<Sound3DHeight3Selection>(), Sound3DHeight3Selection::unset);
    EXPECT_EQ(largest_reply<SubwoofersCount>(), 5);
    EXPECT_EQ(largest_reply<ChannelType>(), 4);
    EXPECT_EQ(largest_reply<vyk::distance_units>(), 1);
}

// Only an exact, case- and space-sensitive match under this enum's own key reads as an option. A
// lowercase text, a trailing space, another enum's key, an array or null all give unset. Each run
// starts from `back`, so an unset result proves the value was overwritten.
TEST(q4_selections, a_file_text_reads_as_its_option_and_anything_else_as_unset) {
    const struct {
        nlohmann::json values;
        BackAmpSelection_c7 expected;
    } cases[] = {
        {{{"backAmpSelection_c7", "Zone 2 On Demand"}}, BackAmpSelection_c7::zone_2_on_demand},
        {{{"backAmpSelection_c7", "zone 2 on demand"}}, BackAmpSelection_c7::unset},
        {{{"backAmpSelection_c7", "Zone 2 On Demand "}}, BackAmpSelection_c7::unset},
        {{{"frontAmpSelection_c7", "Zone 2"}}, BackAmpSelection_c7::unset},
        {nlohmann::json::array({"Back"}), BackAmpSelection_c7::unset},
        {nullptr, BackAmpSelection_c7::unset},
    };
    for (const auto& c : cases) {
        auto value = BackAmpSelection_c7::back;
        read_selection_text(c.values, value);
        EXPECT_EQ(value, c.expected) << c.values.dump();
    }
    auto value = BackAmpSelection_c7::back;
    // A non-string value under the right key throws `nlohmann::json::type_error`; it does not read
    // as unset.
    EXPECT_THROW(read_selection_text(nlohmann::json{{"backAmpSelection_c7", 2}}, value), nlohmann::json::type_error);
}

// The unset value and out-of-range values write nothing. For example, 7 is past Height 3's four
// options, so `values` keeps only the surround entry.
TEST(q4_selections, only_a_set_selection_is_written_or_sent) {
    nlohmann::json values = nlohmann::json::object();
    write_selection_text(values, SurroundAmpSelection_c7::zone_2);
    write_selection_text(values, FrontAmpSelection_c7::unset);
    write_selection_text(values, static_cast<Sound3DHeight3Selection>(7));
    EXPECT_EQ(values, (nlohmann::json{{"surroundAmpSelection_c7", "Zone 2"}}));

    // The value is sent as its decimal index: `off` is the ninth Height 1 option, so it becomes
    // "8". The unset value and -1 have no text, so they give `std::nullopt`.
    EXPECT_EQ(selection_value_text(Sound3DHeight1Selection::off), "8");
    EXPECT_EQ(selection_value_text(Sound3DHeight1Selection::front_in_ceiling), "0");
    EXPECT_EQ(selection_value_text(Sound3DHeight1Selection::unset), std::nullopt);
    EXPECT_EQ(selection_value_text(static_cast<Sound3DHeight1Selection>(-1)), std::nullopt);
}

// The text after the mnemonic is parsed as a number. Leading zeros, a 0x prefix, a leading space
// or sign, and "-0" are all accepted. The value 9, the unset index, is accepted and stores unset.
// Letters without a prefix, trailing spaces, negatives, values beyond the range, an empty rest and
// a bare "0x" or "+" are rejected, and the member then keeps `back_dolby`.
TEST(q4_selections, a_reply_sets_the_member_only_within_its_range) {
    const struct {
        const char* reply;
        bool accepted;
        Sound3DHeight1Selection stored;
    } cases[] = {
        {"SS3DH18", true, Sound3DHeight1Selection::off},
        {"SS3DH19", true, Sound3DHeight1Selection::unset},
        {"SS3DH108", true, Sound3DHeight1Selection::off},
        {"SS3DH10x8", true, Sound3DHeight1Selection::off},
        {"SS3DH1 +8", true, Sound3DHeight1Selection::off},
        {"SS3DH1-0", true, Sound3DHeight1Selection::front_in_ceiling},
        {"SS3DH1A", false, Sound3DHeight1Selection::back_dolby},
        {"SS3DH18 ", false, Sound3DHeight1Selection::back_dolby},
        {"SS3DH1-1", false, Sound3DHeight1Selection::back_dolby},
        {"SS3DH1FFFFFFFF", false, Sound3DHeight1Selection::back_dolby},
        {"SS3DH1100000008", false, Sound3DHeight1Selection::back_dolby},
        {"SS3DH1", false, Sound3DHeight1Selection::back_dolby},
        {"SS3DH10x", false, Sound3DHeight1Selection::back_dolby},
        {"SS3DH1+", false, Sound3DHeight1Selection::back_dolby},
    };
    for (const auto& c : cases) {
        auto member = Sound3DHeight1Selection::back_dolby;
        // A fresh member and query for each case, so a reply stored by one case cannot leak into
        // the next.
        auto query = make_selection_query(selection_parser(member), "height 1 selection", "SS3DH1");
        EXPECT_EQ(query->verify_getter(c.reply), c.accepted ? VGR::verified : VGR::rejected) << c.reply;
        EXPECT_EQ(member, c.stored) << c.reply;
    }
}

// The getter sends the mnemonic followed by "?;". A reply of 5 is the subwoofer count's unset
// index, so it is stored as `unreported`. A reply of 6 is rejected and leaves that value in place.
TEST(q4_selections, the_subwoofer_count_reply_may_be_five_but_not_six) {
    auto count = SubwoofersCount::one;
    auto query = make_selection_query(selection_parser(count), "subwoofers_count speaker check", "SSSP11");
    EXPECT_EQ(query->getter().text, "SSSP11?;");
    EXPECT_EQ(query->verify_getter("SSSP115"), VGR::verified);
    EXPECT_EQ(count, SubwoofersCount::unreported);
    EXPECT_EQ(query->verify_getter("SSSP116"), VGR::rejected);
    EXPECT_EQ(count, SubwoofersCount::unreported);

    auto type = ChannelType::not_applicable;
    auto ch = make_selection_query(selection_parser(type), "Ch1 speaker type check", "Z1SPT1");
    EXPECT_EQ(ch->verify_getter("Z1SPT14"), VGR::verified);
    EXPECT_EQ(ch->verify_getter("Z1SPT15"), VGR::rejected);
    // The type is still `unreported` from the accepted reply 4, because the rejected reply 5
    // changed nothing.
    EXPECT_EQ(type, ChannelType::unreported);

    auto units = vyk::distance_units::metric;
    auto gcdu = make_selection_query(selection_parser(units), "Units", "GCDU");
    // Units has no unset reply: 0 stores imperial, and 2 is past the largest reply of 1, so it is
    // rejected.
    EXPECT_EQ(gcdu->verify_getter("GCDU0"), VGR::verified);
    EXPECT_EQ(units, vyk::distance_units::imperial);
    EXPECT_EQ(gcdu->verify_getter("GCDU2"), VGR::rejected);
}

// Five queries share one parser over the same member. Each query's name and getter follow the
// table below, its setter is empty and its reply mode is 1. The height selection query uses the
// mnemonic SS3DHL.
TEST(q4_selections, queries_and_setters_carry_their_mnemonics_and_descriptions) {
    auto member = FrontAmpSelection_c7::unset;
    const auto parse = selection_parser(member);
    const std::shared_ptr<vyk::command_parser_impl> queries[] = {
        make_front_amp_query(parse), make_surround_amp_query(parse), make_back_amp_query(parse),
        make_height_selection_query(parse), make_selection_query(parse, "height 1 selection", "SS3DH1")};
    const std::array<std::pair<std::string, std::string>, 5> expected{{{"front amp selection", "SSAMF?;"},
                                                                       {"surround amp selection", "SSAMS?;"},
                                                                       {"back amp selection", "SSAMB?;"},
                                                                       {"height selection", "SS3DHL?;"},
                                                                       {"height 1 selection", "SS3DH1?;"}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(queries[i]->name(), expected[i].first);
        EXPECT_EQ(queries[i]->getter().text, expected[i].second);
        EXPECT_TRUE(queries[i]->setter().text.empty());
        EXPECT_EQ(queries[i]->reply_mode(), 1);
    }

    // Each `append_*` call adds one setter command whose text is the mnemonic, the value and ";".
    // `next()` returns the commands in the order they were appended.
    vyk::basic_command_generator g;
    append_front_amp_setter(g, "1");
    append_surround_amp_setter(g, "2");
    append_back_amp_setter(g, "4");
    append_selection_setter(g, "height 2 selection", "SS3DH2", "5");
    const std::array<std::pair<std::string, std::string>, 4> sent{{{"front amp selection", "SSAMF1;"},
                                                                   {"surround amp selection", "SSAMS2;"},
                                                                   {"back amp selection", "SSAMB4;"},
                                                                   {"height 2 selection", "SS3DH25;"}}};
    ASSERT_EQ(g.size(), sent.size());
    for (const auto& [name, text] : sent) {
        auto& c = g.next();
        EXPECT_EQ(c.name(), name);
        EXPECT_EQ(c.setter().text, text);
        EXPECT_FALSE(c.setter().wait_for_reply) << "reply mode 1: the read-back judges the setter";
        // Dropping the ';' from "SSAMF1;" gives "SSAMF1", the read-back the device echoes, and the
        // same command verifies it.
        EXPECT_EQ(c.verify_getter(text.substr(0, text.size() - 1)), VGR::verified);
    }
}

// The row's names are every option text and its values are the five options without unset. The
// index is the member's position among the values: `front_wide` is the fourth option, so the index
// is 3. Setting index 1 stores `zone_2`.
TEST(q4_selections, a_row_offers_every_option_in_value_order) {
    auto member = BackAmpSelection_c11::front_wide;
    auto row = make_selection_row("Back Amp", member);
    EXPECT_EQ(row->label.get(), "Back Amp");
    EXPECT_EQ(row->names.get(), texts_of<BackAmpSelection_c11>());
    EXPECT_EQ(row->values.get().size(), 5u);
    EXPECT_EQ(row->index.get(), 3);
    row->index.set(1);
    EXPECT_EQ(member, BackAmpSelection_c11::zone_2) << "the row writes the context in place";
}

// The names and values follow the order of the allowed list. The index is `off`'s position in that
// list, 3, not its enum value of 5.
TEST(q4_selections, a_restricted_row_offers_only_the_allowed_options) {
    using H2 = Sound3DHeight2Selection;
    auto member = H2::off;
    auto row = make_restricted_selection_row("Height 2", member,
                                             {H2::back_in_ceiling, H2::back_dolby, H2::back_on_wall, H2::off});
    EXPECT_EQ(row->names.get(), (strings{"Back In-Ceiling", "Back Dolby", "Back On-Wall", "Off"}));
    EXPECT_EQ(row->values.get(), (std::vector<H2>{H2::back_in_ceiling, H2::back_dolby, H2::back_on_wall, H2::off}));
    EXPECT_EQ(row->index.get(), 3);
    // Unset is 6 for Height 2, which has six texts, and -1 is below the range. Either value in the
    // allowed list makes building the row throw `std::out_of_range`.
    expect_out_of_array([&] { make_restricted_selection_row("Height 2", member, {H2::back_dolby, H2::unset}); });
    auto h3 = Sound3DHeight3Selection::off;
    expect_out_of_array(
        [&] { make_restricted_selection_row("Height 3", h3, {static_cast<Sound3DHeight3Selection>(-1)}); });
}

// The maximum is inclusive: 2 gives None, One and Two. -1 gives an empty row. 4 gives all five
// texts, and 5 would need a sixth text, so it throws.
TEST(q4_selections, a_subwoofer_count_row_goes_up_to_its_maximum) {
    auto count = SubwoofersCount::one;
    auto row = make_subwoofers_count_row("Subwoofers", count, 2);
    EXPECT_EQ(row->names.get(), (strings{"None", "One", "Two"}));
    EXPECT_EQ(row->values.get(),
              (std::vector<SubwoofersCount>{SubwoofersCount::none, SubwoofersCount::one, SubwoofersCount::two}));
    EXPECT_TRUE(make_subwoofers_count_row("Subwoofers", count, -1)->names.get().empty());
    EXPECT_EQ(make_subwoofers_count_row("Subwoofers", count, 4)->names.get().size(), 5u);
    expect_out_of_array([&] { make_subwoofers_count_row("Subwoofers", count, 5); });
}
