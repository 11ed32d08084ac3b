/*
 * Checks, row by row, the properties the integrated ven profile builds. Each row gives a property
 * name, the kind of object expected, and either the mnemonic its value check queries or the key a
 * fixed property reports. Fixed, action and query rows are checked only by their class; every
 * other row must build a value check whose last text is the mnemonic followed by "?;". The second
 * test reads a few fixed values and moves the correction switch with device messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "device/command_properties.h"
#include "device/fixed_properties.h"
#include "profiles/stereo_amp_and_preamp/ven_test_support.h"

namespace {

// Only fixed, action and query are told apart by their class. The other kinds differ from each
// other only in the readonly and offset checks.
enum class kind { bool_command, readonly_bool, version, integer, flag, number, text, formatted, offset, action, query,
                  fixed };

struct property_row {
    const char* name;
    kind k;
    const char* mnemonic;  // or the key a fixed property reports
};

const property_row rows[] = {
    {"vyk_eq", kind::bool_command, "VYKEN"},
    {"vyk_val", kind::readonly_bool, "VYKVAL"},
    {"firmware_version", kind::version, "IDS"},
    {"product_variant", kind::fixed, "product_variant"},
    {"num zones", kind::fixed, "num zones"},
    {"power", kind::bool_command, "Z1POW"},
    {"standby_ip_control", kind::fixed, "standby_ip_control"},
    {"max_input", kind::integer, "ICN"},
    {"input", kind::offset, "Z1INP"},
    {"volume", kind::formatted, "Z1VOL"},
    {"pvolume", kind::fixed, "pvolume"},
    {"volume_mode", kind::fixed, "volume_mode"},
    {"mute", kind::flag, "Z1MUT"},
    {"brightness", kind::fixed, "brightness"},
    {"sim up", kind::action, "Z1SIM0018"},
    {"sim setup", kind::action, "Z1SIM0012"},
    {"bass", kind::formatted, "Z1TON0"},
    {"treble", kind::formatted, "Z1TON1"},
    {"lt_sub", kind::formatted, "Z1LEV0"},
    {"lt_fronts", kind::fixed, "lt_lfe"},
    {"lt_center", kind::fixed, "lt_lfe"},
    {"lt_surrounds", kind::fixed, "lt_lfe"},
    {"lt_backs", kind::fixed, "lt_lfe"},
    {"lt_lfe", kind::fixed, "lt_lfe"},
    {"lt_heights1", kind::fixed, "lt_heights1"},
    {"lt_heights2", kind::fixed, "lt_heights2"},
    {"menu_state", kind::number, "Z1SMD"},
    {"z1_update_settings", kind::query, "z1_update_settings"},
    {"audio_mode", kind::number, "Z1ALM"},
    {"audio_mode_options", kind::fixed, "audio_mode_options"},
    {"audio_mode_names", kind::fixed, "audio_mode_names"},
    {"supported_services", kind::fixed, "supported_services"},
    {"supports_vyk_mobile", kind::fixed, "supports_vyk_mobile"},
    {"i0n", kind::text, "ISN01"},
    {"i29sp", kind::number, "SSP30"},
    {"i4dv", kind::flag, "SDVS05"},
    {"i12dvl", kind::number, "SDVL13"},
    {"sp0n", kind::text, "SPN1"},
    {"sp3n", kind::text, "SPN4"},
};

}  // namespace

TEST(ven_properties, the_table_builds_each_name_as_listed) {
    const auto& profile = ven_test::integrated();
    // property_names lists only these four, while lookup_property finds every row of the table.
    EXPECT_EQ(profile.property_names(),
              (std::vector<std::string>{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}));
    for (const auto& row : rows) {
        const auto p = profile.lookup_property(row.name);
        ASSERT_NE(p, nullptr) << row.name;
        switch (row.k) {
            case kind::fixed:
                EXPECT_NE(dynamic_cast<vyk::static_property_impl*>(p.get()), nullptr) << row.name;
                EXPECT_EQ(p->key(), row.mnemonic) << row.name;
                break;
            case kind::action:
                EXPECT_NE(dynamic_cast<vyk::command_property*>(p.get()), nullptr) << row.name;
                break;
            case kind::query:
                EXPECT_NE(dynamic_cast<vyk::query_property*>(p.get()), nullptr) << row.name;
                break;
            default: {
                auto check = p->check_value();
                ASSERT_NE(check, nullptr) << row.name;
                // Besides the check text, the key of a non-fixed property must be its own name,
                // not its mnemonic.
                EXPECT_EQ(ven_test::texts_of(*check).back(), std::string(row.mnemonic) + "?;") << row.name;
                EXPECT_EQ(p->key(), row.name);
                EXPECT_EQ(row.k == kind::readonly_bool,
                          dynamic_cast<vyk::readonly_property_impl*>(p.get()) != nullptr)
                    << row.name;
                EXPECT_EQ(row.k == kind::offset, dynamic_cast<vyk::ofsset_selection*>(p.get()) != nullptr)
                    << row.name;
            }
        }
    }
    // Names are matched exactly, so "Volume" is not found. The number in a name is one below the
    // number in its mnemonic (i29sp reads SSP30, sp3n reads SPN4); i30sp and sp4n are not found.
    for (const char* none : {"i30sp", "sp4n", "Volume", "", "lt_height3"}) {
        EXPECT_EQ(profile.lookup_property(none), nullptr) << none;
    }
}

TEST(ven_properties, fixed_values_and_the_correction_switch) {
    const auto& profile = ven_test::integrated();
    // lt_center reports the key lt_lfe, and its value is 0.0.
    EXPECT_EQ(std::get<double>(*profile.lookup_property("lt_center")->value()), 0.0);
    EXPECT_EQ(std::get<double>(*profile.lookup_property("pvolume")->value()), -35.0);
    EXPECT_EQ(std::get<std::vector<int>>(*profile.lookup_property("audio_mode_options")->value()),
              (std::vector<int>{7, 9, 11, 12}));
    EXPECT_EQ(std::get<std::vector<std::string>>(*profile.lookup_property("audio_mode_names")->value()),
              (std::vector<std::string>{"Stereo", "Mono", "Both=Left", "Both=Right"}));
    auto eq = profile.lookup_property("vyk_eq");
    // Each message returns true and sets the switch to the value after "VYKEN".
    EXPECT_TRUE(eq->handle_message("VYKEN1"));
    EXPECT_TRUE(std::get<bool>(*eq->value()));
    EXPECT_TRUE(eq->handle_message("VYKEN0"));
    EXPECT_FALSE(std::get<bool>(*eq->value()));
}
