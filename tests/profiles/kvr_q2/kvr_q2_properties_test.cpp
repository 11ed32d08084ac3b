/*
 * Checks the property table of the receiver family: which keys each model type offers, what kind
 * of object each key yields, and the command text each one sends. The helpers in the anonymous
 * namespace sort an object into a kind by its class and by probing its parser. They then pull its
 * command prefix out, either directly or by building a set command. expect_rows ties them together
 * for one model type and a list of expected rows. The tests then go through named keys, keys that
 * differ by model type, fixed values, indexed input and speaker keys, refused names, and the exact
 * bytes of the bulk query lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "device/command_properties.h"
#include "device/fixed_properties.h"
#include "device/property_value.h"
#include "profiles/harness/golden_list.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/kvr_q2/kvr_q2_test_support.h"

namespace {

using kvr_q2_test::profile_of_type;

using vyk::property_value;
using vyk::target_property;

// Each call asks the profile again; expect_rows relies on this returning a distinct object every
// time.
std::shared_ptr<target_property> lookup(int type, std::string_view key) {
    return profile_of_type(type).lookup_property(key);
}

// The enumerators must stay in the same order as the names array in kind_name, which is indexed by
// the enumerator's integer value.
enum class kind { flag, number, text, version, shared, formatted, trim, selection, action, bulk, fixed };

const char* kind_name(kind k) {
    static const char* names[] = {"flag",  "number",    "text",   "version", "shared", "formatted",
                                  "trim",  "selection", "action", "bulk",    "fixed"};
    // No bounds check: a value outside the eleven enumerators would read past the array.
    return names[static_cast<int>(k)];
}

/// The kind the object is, told apart by its class and, for the plain command
/// properties, by what its parser accepts.
kind kind_of(target_property& p) {
    // The class checks run from most to least specific. The two formatted classes are tested
    // before the cast to basic_property_impl, so a derived class is classified before any base
    // class could match it.
    if (dynamic_cast<vyk::static_property_impl*>(&p)) return kind::fixed;
    if (dynamic_cast<vyk::command_property*>(&p)) return kind::action;
    if (dynamic_cast<vyk::query_property*>(&p)) return kind::bulk;
    if (dynamic_cast<vyk::ofsset_selection*>(&p)) return kind::selection;
    if (dynamic_cast<vyk::custom_formated_basic_property_impl*>(&p)) return kind::trim;
    if (dynamic_cast<vyk::formated_basic_property_impl*>(&p)) return kind::formatted;
    // The plain command properties differ in their parser: what "1" reads as
    // (a real for the ones set through shared commands).
    auto& basic = dynamic_cast<vyk::basic_property_impl&>(p);
    // A basic property whose parser takes neither "<mnemonic>1" nor the version-shaped
    // "<mnemonic>1.2.3" counts as fixed. Otherwise the value it now holds decides the kind. For
    // example, "Z1POW1" is accepted and leaves a bool, so the property is a flag. "IDS1.2.3"
    // leaves a version_t.
    if (!basic.handle_message(basic.mnemonic() + "1") && !basic.handle_message(basic.mnemonic() + "1.2.3")) {
        return kind::fixed;
    }
    // The value is read after handle_message, so this is the parsed alternative, not whatever the
    // object held before.
    const property_value& v = *p.value();
    if (std::holds_alternative<bool>(v)) return kind::flag;
    if (std::holds_alternative<int>(v)) return kind::number;
    if (std::holds_alternative<vyk::version_t>(v)) return kind::version;
    if (std::holds_alternative<double>(v)) return kind::shared;
    // Properties other than text_property_impl can also hold a string; those are treated as fixed.
    if (std::holds_alternative<std::string>(v)) {
        return dynamic_cast<vyk::text_property_impl*>(&p) ? kind::text : kind::fixed;
    }
    return kind::fixed;
}

// Returns an empty string for every kind except basic and command properties. The table rows use
// that empty string for fixed and bulk keys.
std::string mnemonic_of(target_property& p) {
    if (auto* basic = dynamic_cast<vyk::basic_property_impl*>(&p)) return basic->mnemonic();
    if (dynamic_cast<vyk::command_property*>(&p)) {
        // A command property has no stored mnemonic, so one is recovered from the first setter of
        // an empty set. Dropping the final terminator turns "Z1SIM0018;" into "Z1SIM0018".
        const std::string setter(p.set_value(std::string())->next().setter().text);
        return setter.substr(0, setter.size() - 1);
    }
    return {};
}

// One expected row: the key, the kind kind_of should report, and the prefix mnemonic_of should
// return.
struct property_row {
    std::string key;
    kind k;
    std::string mnemonic;
};

/// The named keys of a second-series receiver (type 2), in table order.
const std::vector<property_row> type_2_rows{
    {"vyk_eq", kind::flag, "Z1VYK"},
    {"vyk_val", kind::fixed, ""},
    {"firmware_version", kind::version, "IDS"},
    {"supports_vyk_mobile", kind::fixed, ""},
    {"product_variant", kind::fixed, ""},
    {"product_variant_kvr_q1", kind::fixed, ""},
    {"is_5_1", kind::fixed, ""},
    {"num zones", kind::fixed, ""},
    {"power", kind::flag, "Z1POW"},
    {"z2power", kind::flag, "Z2POW"},
    {"standby_ip_control", kind::flag, "SIP"},
    {"max_input", kind::number, "ICN"},
    {"input", kind::selection, "Z1INP"},
    {"volume", kind::formatted, "Z1VOL"},
    {"pvolume", kind::fixed, ""},
    {"volume_mode", kind::fixed, ""},
    {"mute", kind::flag, "Z1MUT"},
    {"brightness", kind::number, "FPB"},
    {"sim up", kind::action, "Z1SIM0018"},
    {"sim down", kind::action, "Z1SIM0019"},
    {"sim left", kind::action, "Z1SIM0020"},
    {"sim right", kind::action, "Z1SIM0021"},
    {"sim select", kind::action, "Z1SIM0022"},
    {"sim setup", kind::action, "Z1SIM0012"},
    {"z2input", kind::selection, "Z2INP"},
    {"z2volume", kind::formatted, "Z2VOL"},
    {"z2pvolume", kind::fixed, ""},
    {"z2mute", kind::flag, "Z2MUT"},
    {"audio_mode", kind::formatted, "Z1ALM"},
    {"audio_mode_options", kind::fixed, ""},
    {"audio_mode_names", kind::fixed, ""},
    {"bass", kind::formatted, "Z1TON0"},
    {"treble", kind::formatted, "Z1TON1"},
    {"lt_sub", kind::trim, "Z1LEV0"},
    {"lt_fronts", kind::trim, "Z1LEV1"},
    {"lt_center", kind::trim, "Z1LEV2"},
    {"lt_surrounds", kind::trim, "Z1LEV3"},
    {"lt_backs", kind::trim, "Z1LEV4"},
    {"lt_lfe", kind::trim, "Z1LEV5"},
    {"lt_heights1", kind::trim, "Z1LEV6"},
    {"lt_heights2", kind::trim, "Z1LEV7"},
    {"menu_state", kind::number, "Z1SMD"},
    {"z1_update_settings", kind::bulk, ""},
    {"z2_update_settings", kind::bulk, ""},
    {"supported_services", kind::fixed, ""},
};

// ASSERT_NE only returns from this helper, so a missing key stops the remaining rows but not the
// calling test.
void expect_rows(int type, const std::vector<property_row>& rows) {
    for (const auto& r : rows) {
        auto p = lookup(type, r.key);
        ASSERT_NE(p, nullptr) << r.key;
        EXPECT_EQ(p->key(), r.key);
        EXPECT_STREQ(kind_name(kind_of(*p)), kind_name(r.k)) << type << " " << r.key;
        // kind_of has already fed messages into p. The mnemonic is therefore read from a second
        // object that has handled nothing, and the test also checks that the two lookups differ.
        auto fresh = lookup(type, r.key);
        EXPECT_EQ(mnemonic_of(*fresh), r.mnemonic) << type << " " << r.key;
        EXPECT_NE(fresh, p) << "a new object on every call";
    }
}

// Compares the property's current value through property_value_equals, so vectors, doubles and
// other alternatives compare by content.
bool holds(const target_property& p, const property_value& v) { return vyk::property_value_equals(*p.value(), v); }

}  // namespace

TEST(kvr_q2_properties, the_names_read_from_every_receiver) {
    const auto names = profile_of_type(2).property_names();
    // The 137 names break down as 13 named keys, then 30 inputs with four keys each (i0n to i29sp,
    // indexes 13 to 132), then the four speaker names at 133 to 136.
    ASSERT_EQ(names.size(), 137u);
    const std::vector<std::string> head{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile",
                                        "product_variant", "power", "standby_ip_control", "max_input", "input",
                                        "pvolume", "volume", "mute", "brightness"};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 13), head);
    // Each input takes four consecutive slots. So input 1 starts at 13 + 4 = 17, and the last key
    // of input 29 sits at 13 + 29 × 4 + 3 = 132.
    EXPECT_EQ(names[13], "i0n");
    EXPECT_EQ(names[16], "i0sp");
    EXPECT_EQ(names[17], "i1n");
    EXPECT_EQ(names[132], "i29sp");
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
              (std::vector<std::string>{"sp0n", "sp1n", "sp2n", "sp3n"}));
    // Every name any type lists must resolve on that same type.
    for (int type = 0; type <= 10; ++type) {
        for (const auto& name : profile_of_type(type).property_names()) {
            EXPECT_NE(lookup(type, name), nullptr) << type << " " << name;
        }
    }
}

TEST(kvr_q2_properties, named_keys_of_a_second_series_receiver) { expect_rows(2, type_2_rows); }

TEST(kvr_q2_properties, rows_that_depend_on_the_model_type) {
    // First series (types 8 to 10): trims set through shared commands, fixed
    // heights, and fixed backs on type 8; no backs (type 0): fixed backs and
    // heights; compact (type 5): a fixed input count.
    const std::vector<property_row> first_series_trims{
        {"lt_sub", kind::shared, "Z1LEV0"},      {"lt_fronts", kind::shared, "Z1LEV1"},
        {"lt_center", kind::shared, "Z1LEV2"},   {"lt_surrounds", kind::shared, "Z1LEV3"},
        {"lt_lfe", kind::shared, "Z1LEV5"},      {"lt_heights1", kind::fixed, ""},
        {"lt_heights2", kind::fixed, ""}};
    // The seven trims here behave the same on all first-series types; only backs differ among
    // them, as the next three calls show.
    for (int type : {8, 9, 10}) expect_rows(type, first_series_trims);
    expect_rows(9, {{"lt_backs", kind::shared, "Z1LEV4"}});
    expect_rows(10, {{"lt_backs", kind::shared, "Z1LEV4"}});
    expect_rows(8, {{"lt_backs", kind::fixed, ""}});
    expect_rows(0, {{"lt_backs", kind::fixed, ""}, {"lt_heights1", kind::fixed, ""}, {"max_input", kind::number, "ICN"}});
    expect_rows(5, {{"max_input", kind::fixed, ""}, {"lt_backs", kind::fixed, ""}});
    // The first series takes whole decibels without a sign; the later models
    // want the sign of a raise.
    struct trim_case {
        int type;
        double db;
        const char* setter;
    };
    // Type 10 turns 2.6 into "3", so the first series rounds to the nearest whole decibel rather
    // than cutting to 2.
    for (const auto& [type, db, setter] : {trim_case{9, 3.0, "Z1LEV03;"}, trim_case{9, -3.0, "Z1LEV0-3;"},
                                           trim_case{10, 2.6, "Z1LEV03;"}, trim_case{8, 0.0, "Z1LEV00;"},
                                           trim_case{2, 3.0, "Z1LEV0+3;"}, trim_case{2, -3.0, "Z1LEV0-3;"}}) {
        EXPECT_EQ(lookup(type, "lt_sub")->set_value(db)->next().setter().text, setter) << type << " " << db;
    }
    EXPECT_EQ(lookup(9, "lt_lfe")->check_value()->next().getter().text, "Z1LEV5?;");
    EXPECT_TRUE(holds(*lookup(5, "max_input"), 10));
    EXPECT_TRUE(holds(*lookup(9, "lt_heights1"), 0.0));
    // A fixed trim has nothing to query, so check_value yields no command list.
    EXPECT_EQ(lookup(9, "lt_heights1")->check_value(), nullptr);

    // Type 8 falls in two of these groups. It is first series and has no backs, so it expects
    // product_variant 0, two zones, is_5_1 true and product_variant_kvr_q1 true.
    for (int type = 0; type <= 10; ++type) {
        const bool compact = type >= 4 && type <= 7;
        const bool first = type >= 8;
        const bool no_backs = type == 0 || (type >= 4 && type <= 8);
        EXPECT_TRUE(holds(*lookup(type, "product_variant"), compact ? 2 : 0)) << type;
        EXPECT_TRUE(holds(*lookup(type, "num zones"), compact ? 1 : 2)) << type;
        EXPECT_TRUE(holds(*lookup(type, "is_5_1"), no_backs)) << type;
        EXPECT_TRUE(holds(*lookup(type, "product_variant_kvr_q1"), first)) << type;
        EXPECT_TRUE(holds(*lookup(type, "vyk_val"), true)) << type;
        EXPECT_TRUE(holds(*lookup(type, "pvolume"), -35.0)) << type;
        EXPECT_TRUE(holds(*lookup(type, "supported_services"), std::vector<std::string>{})) << type;
        if (compact) {
            // The conditional rows fall through to the indexed keys and match none.
            EXPECT_EQ(lookup(type, "audio_mode_options"), nullptr) << type;
            EXPECT_EQ(lookup(type, "audio_mode_names"), nullptr) << type;
        }
    }
    // The option lists differ by type: 0 offers eight consecutive modes, while 2 offers six
    // non-consecutive codes.
    EXPECT_TRUE(holds(*lookup(0, "audio_mode_options"), std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(holds(*lookup(2, "audio_mode_options"), std::vector<int>{0, 1, 2, 7, 14, 15}));
    EXPECT_TRUE(holds(*lookup(8, "audio_mode_names"),
                      std::vector<std::string>{"None", "VelqorLogic-Movie", "VelqorLogic-Music", "PLIIx Movie",
                                               "PLIIx Music", "Neo:6 Cinema", "Neo:6 Music", "All Channel Stereo"}));
    EXPECT_TRUE(holds(*lookup(3, "audio_mode_names"),
                      std::vector<std::string>{"None", "VelqorLogic-Movie", "VelqorLogic-Music", "All Channel Stereo",
                                               "Dolby Surround", "DTS Neural:X"}));
    // The mode number is zero-padded to two digits, so 7 is sent as "07".
    EXPECT_EQ(lookup(2, "audio_mode")->set_value(7)->next().setter().text, "Z1ALM07;");
}

TEST(kvr_q2_properties, only_the_volume_presets_of_the_fixed_values_are_settable) {
    const std::vector<std::string> settable{"pvolume", "z2pvolume"};
    const std::vector<std::string> fixed{"vyk_val",         "supports_vyk_mobile", "product_variant",
                                         "product_variant_kvr_q1", "is_5_1",     "num zones",
                                         "volume_mode",     "audio_mode_options", "audio_mode_names",
                                         "supported_services"};
    for (int type : {2, 9}) {
        for (const auto& key : settable) {
            auto p = lookup(type, key);
            // For a preset, a null result means no command is sent, yet the value below still
            // changes to the new level.
            EXPECT_EQ(p->set_value(-20.0), nullptr) << key;
            EXPECT_TRUE(holds(*p, -20.0)) << type << " " << key;
            EXPECT_EQ(p->check_value(), nullptr) << key;
        }
        for (const auto& key : fixed) {
            auto p = lookup(type, key);
            const property_value before = *p->value();
            // Fixed values also return null, but keep their earlier value whatever type is passed.
            EXPECT_EQ(p->set_value(-20.0), nullptr) << key;
            EXPECT_TRUE(holds(*p, before)) << type << " " << key;
        }
    }
    // The fixed values that depend on the model stay fixed too.
    for (const char* key : {"max_input", "lt_backs", "lt_heights1"}) {
        auto p = lookup(5, key);
        const property_value before = *p->value();
        EXPECT_EQ(p->set_value(7.0), nullptr) << key;
        EXPECT_TRUE(holds(*p, before)) << key;
    }
    // On a compact type the input name is fixed at "Input 1" and ignores a new name.
    auto input = lookup(6, "i0n");
    EXPECT_EQ(input->set_value(std::string("TV")), nullptr);
    EXPECT_TRUE(holds(*input, std::string("Input 1")));
}

TEST(kvr_q2_properties, indexed_keys) {
    // Key indexes start at zero while commands count from one. Inputs use two digits (i0n → ILN01,
    // i29sp → SSP30) and speaker names one digit (sp3n → SPN4).
    expect_rows(2, {{"i0n", kind::text, "ILN01"},
                    {"i0dv", kind::flag, "SDVS01"},
                    {"i0dvl", kind::number, "SDVL01"},
                    {"i29sp", kind::number, "SSP30"},
                    {"sp0n", kind::text, "SPN1"},
                    {"sp3n", kind::text, "SPN4"}});
    EXPECT_TRUE(holds(*lookup(6, "i0n"), std::string("Input 1")));
    EXPECT_EQ(lookup(6, "i0n")->check_value(), nullptr);
    EXPECT_EQ(lookup(2, "i0n")->check_value()->next().getter().text, "ILN01?;");
    // Lookup is exact: indexes past the last input or speaker, a different case, a trailing space
    // and the empty key all yield null.
    for (const char* key : {"i30n", "i30sp", "sp4n", "Volume", "vyk_eq ", ""}) EXPECT_EQ(lookup(2, key), nullptr) << key;
}

TEST(kvr_q2_properties, names_that_would_break_the_command_are_refused) {
    for (const char* key : {"i3n", "sp1n"}) {
        auto p = lookup(2, key);
        // ';' ends a command and '?' marks a query in every command text here, so names containing
        // either throw std::invalid_argument rather than producing a list.
        EXPECT_THROW(p->set_value(std::string("Den;Z1POW0")), std::invalid_argument) << key;
        EXPECT_THROW(p->set_value(std::string("Den?")), std::invalid_argument) << key;
        EXPECT_NE(p->set_value(std::string("Den")), nullptr);
    }
}

TEST(kvr_q2_properties, the_firmware_check_powers_on_first) {
    auto check = lookup(2, "firmware_version")->check_value();
    // The check sends two commands in order: first power on zone 1, then query the firmware
    // version.
    const auto list = vyk::test::read_list(*check);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].setter, "Z1POW1;");
    EXPECT_EQ(list[1].getter, "IDS?;");
}

TEST(kvr_q2_properties, bulk_queries_byte_for_byte) {
    // A bulk key starts its list when set to true. Each entry is recorded by its setter text, or
    // by its getter text when it has no setter.
    auto texts_of = [](int type, const char* key) {
        std::vector<std::string> sent;
        auto list = vyk::test::read_list(*lookup(type, key)->set_value(true));
        for (const auto& c : list) sent.push_back(c.setter.empty() ? c.getter : c.setter);
        return sent;
    };
    // Follows each expected group with a power query, so "SIP1;ICN?" expands to "SIP1;ICN?;" then
    // "Z1POW?;".
    auto with_queries = [](std::vector<std::string> texts, const char* query) {
        std::vector<std::string> sent;
        for (auto& t : texts) {
            sent.push_back(t + ";");
            sent.push_back(std::string(query) + "?;");
        }
        return sent;
    };
    // Thirty input-name queries in six groups of five, each group led by "SIP1". names_20 keeps
    // the first four groups, covering inputs 1 to 20.
    const std::vector<std::string> names_30{
        "SIP1;ILN01?;ILN02?;ILN03?;ILN04?;ILN05?", "SIP1;ILN06?;ILN07?;ILN08?;ILN09?;ILN10?",
        "SIP1;ILN11?;ILN12?;ILN13?;ILN14?;ILN15?", "SIP1;ILN16?;ILN17?;ILN18?;ILN19?;ILN20?",
        "SIP1;ILN21?;ILN22?;ILN23?;ILN24?;ILN25?", "SIP1;ILN26?;ILN27?;ILN28?;ILN29?;ILN30?"};
    const std::vector<std::string> names_20(names_30.begin(), names_30.begin() + 4);
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b, std::vector<std::string> c) {
        a.insert(a.end(), b.begin(), b.end());
        a.insert(a.end(), c.begin(), c.end());
        return a;
    };
    EXPECT_EQ(texts_of(2, "z1_update_settings"),
              with_queries(join({"SIP1;ICN?"}, names_30,
                                {"SIP1;Z1VOL?", "SIP1;Z1MUT?", "SIP1;Z1INP?", "SIP1;Z1VYK?", "SIP1;IDS?",
                                 "SIP1;Z1TON0?;Z1TON1?;Z1LEV0?;Z1LEV1?", "SIP1;Z1LEV2?;Z1LEV3?;Z1LEV4?;Z1LEV5?",
                                 "SIP1;Z1LEV6?;Z1LEV7?;Z1SMD?"}),
                           "Z1POW"));
    // Compared with type 2, type 9 adds the audio mode query, asks for 20 input names instead of
    // 30, and drops Z1LEV6 and Z1LEV7, whose trims are fixed on that type.
    EXPECT_EQ(texts_of(9, "z1_update_settings"),
              with_queries(join({"SIP1;ICN?", "SIP1;Z1ALM?"}, names_20,
                                {"SIP1;Z1VOL?", "SIP1;Z1MUT?", "SIP1;Z1INP?", "SIP1;Z1VYK?", "SIP1;IDS?",
                                 "SIP1;Z1TON0?;Z1TON1?;Z1LEV0?;Z1LEV1?", "SIP1;Z1LEV2?;Z1LEV3?;Z1LEV4?;Z1LEV5?",
                                 "SIP1;Z1SMD?"}),
                           "Z1POW"));
    EXPECT_EQ(texts_of(2, "z2_update_settings"),
              with_queries(join({"SIP1;ICN?"}, names_30, {"SIP1;Z2VOL?", "SIP1;Z2MUT?", "SIP1;Z2INP?"}), "Z2POW"));
    // The zone 2 list of type 10 also asks for only 20 names, and its groups are followed by
    // "Z2POW?;".
    EXPECT_EQ(texts_of(10, "z2_update_settings"),
              with_queries(join({"SIP1;ICN?"}, names_20, {"SIP1;Z2VOL?", "SIP1;Z2MUT?", "SIP1;Z2INP?"}), "Z2POW"));
}
