/*
 * Pins every property name of the integrated profile to a table row: the exact class it is built
 * as, its key, the texts a read sends, a reply, the value that results, and optionally a written
 * value with the texts that write sends. The table test looks each name up, checks the class by
 * typeid, and answers the read under the mnemonic taken from the read text. It then compares the
 * value, writes, and for fixed properties checks whether the written value was kept. Names outside
 * the table must not resolve, and property_names lists only four names though many more resolve. A
 * second test covers how the correction switch parses replies and unasked reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "device/command_properties.h"
#include "device/fixed_properties.h"
#include "device/property_value.h"
#include "profiles/harness/short_names.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_test_support.h"

namespace {

using vyk::property_value;
using vyk::test::strings;

// The class a name is built as.
enum class made_as { command_backed, read_only, text, formatted, offset, action, query, fixed };

// Whether a fixed property keeps a written value. With unstated, the value after a write is not
// checked.
enum class settable { yes, no, unstated };

// Rows that leave the trailing members at their defaults skip the write step and the keep check.
struct property_row {
    const char* name;
    made_as made;
    const char* key;
    strings read;                                   // what reading sends
    const char* reply;                              // the device's answer to the read (nullptr: none)
    property_value value;                           // the value then; a fixed property's from the start
    property_value write{vyk::invalid_property{}};  // a value written (invalid: none written)
    strings written{};                              // the texts writing it sends
    settable keeps{settable::unstated};             // fixed: whether a written value is kept
};

// The table is built once, on the first call, by the lambda initializing the static. Device
// numbering runs one above the names: input reply "3" reads as 2 and writing 4 sends "Z1INP5;",
// i0n reads slot 01, and sp3n reads SPN4.
const std::vector<property_row>& rows() {
    using m = made_as;
    const strings none;
    static const std::vector<property_row> table = [&] {
        std::vector<property_row> t = {
            {"vyk_eq", m::command_backed, "vyk_eq", {"VYKEN?;"}, "1", true, true, {"VYKEN1;"}},
            {"vyk_val", m::read_only, "vyk_val", {"VYKVAL?;"}, "7", true, false, none},
            {"firmware_version", m::command_backed, "firmware_version", {"IDS?;"}, "1.8.30",
             vyk::version_t{1, 8, 30}},
            {"product_variant", m::fixed, "product_variant", none, nullptr, 1, 2, none, settable::no},
            {"num zones", m::fixed, "num zones", none, nullptr, 1, 2, none, settable::no},
            {"power", m::command_backed, "power", {"Z1POW?;"}, "0", false, true, {"Z1POW1;"}},
            {"standby_ip_control", m::fixed, "standby_ip_control", none, nullptr, true, false, none, settable::no},
            {"max_input", m::command_backed, "max_input", {"ICN?;"}, "30", 30},
            {"input", m::offset, "input", {"Z1INP?;"}, "3", 2, 4, {"Z1INP5;"}},
            {"volume", m::formatted, "volume", {"Z1VOL?;"}, "-20.5", -20.5, 5.0, {"Z1VOL5.0;"}},
            {"pvolume", m::fixed, "pvolume", none, nullptr, -35.0, -20.0, none, settable::yes},
            {"volume_mode", m::fixed, "volume_mode", none, nullptr, 1, 2, none, settable::no},
            {"mute", m::command_backed, "mute", {"Z1MUT?;"}, "1", true, false, {"Z1MUT0;"}},
            {"brightness", m::fixed, "brightness", none, nullptr, 1, 2, none, settable::no},
            {"sim up", m::action, "sim up", none, nullptr, std::monostate{}, std::monostate{}, {"Z1SIM0018;"}},
            {"sim down", m::action, "sim down", none, nullptr, std::monostate{}, std::monostate{}, {"Z1SIM0019;"}},
            {"sim left", m::action, "sim left", none, nullptr, std::monostate{}, std::monostate{}, {"Z1SIM0020;"}},
            {"sim right", m::action, "sim right", none, nullptr, std::monostate{}, std::monostate{}, {"Z1SIM0021;"}},
            {"sim select", m::action, "sim select", none, nullptr, std::monostate{}, std::monostate{},
             {"Z1SIM0022;"}},
            {"sim setup", m::action, "sim setup", none, nullptr, std::monostate{}, std::monostate{}, {"Z1SIM0012;"}},
            {"bass", m::formatted, "bass", {"Z1TON0?;"}, "-2.5", -2.5, 3.0, {"Z1TON03.0;"}},
            {"treble", m::formatted, "treble", {"Z1TON1?;"}, "1.5", 1.5, -1.0, {"Z1TON1-1.0;"}},
            {"lt_sub", m::formatted, "lt_sub", {"Z1LEV0?;"}, "-4.0", -4.0, 2.0, {"Z1LEV02.0;"}},
            {"lt_heights1", m::fixed, "lt_heights1", none, nullptr, 0.0},
            {"lt_heights2", m::fixed, "lt_heights2", none, nullptr, 0.0},
            {"menu_state", m::command_backed, "menu_state", {"Z1SMD?;"}, "2", 2, 0, {"Z1SMD0;"}},
            {"z1_update_settings", m::query, "z1_update_settings", none, nullptr, std::monostate{}, 1, {}},
            {"audio_mode", m::command_backed, "audio_mode", {"Z1ALM?;"}, "9", 9, 7, {"Z1ALM7;"}},
            {"audio_mode_options", m::fixed, "audio_mode_options", none, nullptr, std::vector<int>{7, 9, 11, 12}},
            {"audio_mode_names", m::fixed, "audio_mode_names", none, nullptr,
             strings{"Stereo", "Mono", "Both=Left", "Both=Right"}},
            {"supported_services", m::fixed, "supported_services", none, nullptr, strings{}},
            {"supports_vyk_mobile", m::fixed, "supports_vyk_mobile", none, nullptr, true, false, none, settable::no},
            {"i0n", m::text, "i0n", {"ISN01?;"}, "Tuner", std::string("Tuner"), std::string("TV"),
             {"ISN01TV;"}},
            {"i29n", m::text, "i29n", {"ISN30?;"}, "Phono", std::string("Phono")},
            {"i0dv", m::command_backed, "i0dv", {"SDVS01?;"}, "1", true, false, {"SDVS010;"}},
            {"i29dv", m::command_backed, "i29dv", {"SDVS30?;"}, "0", false},
            {"i0dvl", m::command_backed, "i0dvl", {"SDVL01?;"}, "-3", -3, 4, {"SDVL014;"}},
            {"i29dvl", m::command_backed, "i29dvl", {"SDVL30?;"}, "6", 6},
            {"i0sp", m::command_backed, "i0sp", {"SSP01?;"}, "2", 2},
            {"i29sp", m::command_backed, "i29sp", {"SSP30?;"}, "3", 3, 1, {"SSP301;"}},
            {"sp0n", m::text, "sp0n", {"SPN1?;"}, "Den", std::string("Den"), std::string("Hall"),
             {"SPN1Hall;"}},
            {"sp3n", m::text, "sp3n", {"SPN4?;"}, "Loft", std::string("Loft")},
        };
        // The device has one trim: every trim name reads the same fixed 0 dB.
        for (const char* trim : {"lt_fronts", "lt_center", "lt_surrounds", "lt_backs", "lt_lfe"}) {
            // Every trim name gets its own row, but all of them share the key "lt_lfe" and the
            // fixed value 0.0.
            t.push_back({trim, m::fixed, "lt_lfe", none, nullptr, 0.0});
        }
        // Writing the update entry sends its five texts, each followed by
        // the power query.
        for (auto& r : t) {
            // Only the update entry is extended. It ends with ten texts: five pairs of
            // "Z1SIM0022;Z1VOL?;" followed by "Z1POW?;".
            if (std::string_view(r.name) != "z1_update_settings") continue;
            for (int i = 0; i < 5; ++i) {
                r.written.push_back("Z1SIM0022;Z1VOL?;");
                r.written.push_back("Z1POW?;");
            }
        }
        return t;
    }();
    return table;
}

// typeid on a reference to a polymorphic object gives its dynamic type. The match is exact, so an
// object of a class derived from the listed one fails. The final return covers values outside the
// enumerators.
bool made_as_listed(const vyk::target_property& p, made_as made) {
    switch (made) {
        case made_as::command_backed:
            return typeid(p) == typeid(vyk::basic_property_impl);
        case made_as::read_only:
            return typeid(p) == typeid(vyk::readonly_property_impl);
        case made_as::text:
            return typeid(p) == typeid(vyk::text_property_impl);
        case made_as::formatted:
            return typeid(p) == typeid(vyk::formated_basic_property_impl);
        case made_as::offset:
            return typeid(p) == typeid(vyk::ofsset_selection);
        case made_as::action:
            return typeid(p) == typeid(vyk::command_property);
        case made_as::query:
            return typeid(p) == typeid(vyk::query_property);
        case made_as::fixed:
            return typeid(p) == typeid(vyk::static_property_impl);
    }
    return false;
}

// A property with no read or write list returns a null generator, which counts as sending no
// texts, matching the rows that list none.
strings texts_or_none(const std::unique_ptr<vyk::command_generator>& generator) {
    return generator ? stereo_amp_and_preamp_test::texts_of(*generator) : strings{};
}

// Gives failure messages a readable value, with an invalid value shown as "(no value)".
std::string shown(const property_value& v) {
    return std::holds_alternative<vyk::invalid_property>(v) ? "(no value)" : vyk::property_value_to_string(v);
}

}  // namespace

TEST(stereo_amp_and_preamp_properties, every_name_reads_and_writes_as_listed) {
    const auto& profile = stereo_amp_and_preamp_test::integrated();
    EXPECT_EQ(profile.property_names(),
              (std::vector<std::string>{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}));
    for (const auto& row : rows()) {
        SCOPED_TRACE(row.name);
        const auto p = profile.lookup_property(row.name);
        ASSERT_NE(p, nullptr);
        const vyk::target_property& made = *p;
        EXPECT_TRUE(made_as_listed(made, row.made)) << typeid(made).name();
        EXPECT_EQ(p->key(), row.key);
        auto read = p->check_value();
        EXPECT_EQ(texts_or_none(read), row.read);
        if (row.reply != nullptr) {
            // The mnemonic is the last read text without its trailing "?;", so "Z1VOL?;" is
            // answered as "Z1VOL".
            const std::string getter = row.read.back();
            const std::string mnemonic = getter.substr(0, getter.size() - 2);
            stereo_amp_and_preamp_test::answer(*read, {{mnemonic, row.reply}});
        }
        // Rows without a reply compare the starting value, so a fixed property must already hold
        // its listed value.
        EXPECT_TRUE(vyk::property_value_equals(*p->value(), row.value)) << shown(*p->value());
        if (std::holds_alternative<vyk::invalid_property>(row.write)) continue;
        EXPECT_EQ(texts_or_none(p->set_value(row.write)), row.written);
        // For example, pvolume keeps the written -20.0, while product_variant sends nothing for a
        // written 2 and still reads 1.
        if (row.keeps != settable::unstated) {
            const auto& kept = row.keeps == settable::yes ? row.write : row.value;
            EXPECT_TRUE(vyk::property_value_equals(*p->value(), kept)) << shown(*p->value());
        }
    }
    // Lookup is exact. Indexes past the table's last (i30, sp4), a different case, an empty name
    // and a trailing space all fail to resolve.
    for (const char* none : {"i30sp", "i30n", "sp4n", "Volume", "", "lt_height3", "vyk_eq "}) {
        EXPECT_EQ(profile.lookup_property(none), nullptr) << none;
    }
}

// Any single digit is accepted, with 0 as off and every other digit as on. "on", "10" and the
// empty reply are rejected and leave no value.
TEST(stereo_amp_and_preamp_properties, the_correction_switch_reads_0_as_off_and_a_single_digit_as_on) {
    const struct {
        const char* reply;
        bool accepted;
        bool on;
    } cases[] = {{"0", true, false}, {"1", true, true}, {"9", true, true},
                 {"on", false, false}, {"10", false, false}, {"", false, false}};
    const auto& profile = stereo_amp_and_preamp_test::integrated();
    for (const auto& k : cases) {
        auto eq = profile.lookup_property("vyk_eq");
        auto read = eq->check_value();
        const auto verdicts = stereo_amp_and_preamp_test::answer(*read, {{"VYKEN", k.reply}});
        // The last verdict is the one for the read's answer.
        EXPECT_EQ(verdicts.back() == vyk::command::VGR::verified, k.accepted) << k.reply;
        if (k.accepted) {
            EXPECT_TRUE(vyk::property_value_equals(*eq->value(), k.on)) << k.reply;
        } else {
            EXPECT_TRUE(std::holds_alternative<vyk::invalid_property>(*eq->value())) << k.reply;
        }
        // An unasked report of a fresh switch changes it exactly when accepted.
        EXPECT_EQ(profile.lookup_property("vyk_eq")->handle_message(std::string("VYKEN") + k.reply), k.accepted)
            << k.reply;
    }
}
