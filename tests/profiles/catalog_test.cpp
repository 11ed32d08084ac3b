/*
 * Checks the program catalog of device profiles: that installing it makes it the default, that
 * looking up a model code finds a profile of the right family with the right fields, and that the
 * whole, subwoofers and receivers lists keep a fixed order of families. family_of sorts a profile
 * into a family by trying one dynamic_cast after another. runs_of turns a list into runs of one
 * family, and merged drops unnamed families and joins runs that then touch. Each test that uses
 * the static lookup installs the catalog itself first, so it does not depend on which test ran
 * before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "device/firmware_update.h"
#include "device/models/usb_device_table.h"
#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "profiles/catalog.h"
#include "profiles/dqs_subs/dqs_subs.h"
#include "profiles/fw_only/fw_only.h"
#include "profiles/hx/hx.h"
#include "profiles/k90t/k90t.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/pe_esl/pe_esl.h"
#include "profiles/pe_tq_subs/pe_tq_subs.h"
#include "profiles/q4/q4.h"
#include "profiles/rzn/rzn.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp.h"
#include "profiles/usb_subs/usb_subs.h"
#include "transport/demo/device_shim_kvrc11b.h"

// After installing, the default catalog and program_catalog must be the very same object, compared
// by address. A manager built from 0 must then list exactly as many profiles as whole and
// subwoofers hold together.
TEST(program_catalog, start_up_installs_it_for_every_registry) {
    vyk::profiles::install_program_catalog();
    EXPECT_EQ(&vyk::default_profile_catalog(), &vyk::profiles::program_catalog());
    const vyk::target_profile_manager registry(0);
    const auto& catalog = vyk::profiles::program_catalog();
    EXPECT_EQ(registry.profiles().size(), catalog.whole.size() + catalog.subwoofers.size());
}

// Each demo config names a model code. That code must resolve to a q4 profile whose model type and
// brand name match the config: type 3 for the first config and type 5 for the second.
TEST(program_catalog, the_demo_processor_and_compact_receiver_run_the_q4_profile) {
    vyk::profiles::install_program_catalog();
    using vyk::device_shim::device_shim_kvrc11b;
    const struct {
        nlohmann::json config;
        int model_type;
    } demos[] = {{device_shim_kvrc11b::default_config(true, false), 3},
                 {device_shim_kvrc11b::default_config(true, true), 5}};
    for (const auto& demo : demos) {
        const auto code = demo.config.at("__model_name").get<std::string>();
        // The cast gives null both when the code is unknown and when it finds a profile of another
        // family, so the assert catches both cases.
        const auto* profile = dynamic_cast<const vyk::kvr_q4_base*>(vyk::target_profile_manager::lookup(code));
        ASSERT_NE(profile, nullptr) << code;
        EXPECT_EQ(profile->model_type(), demo.model_type) << code;
        EXPECT_EQ(profile->brand_name(), demo.config.at("__brand_name").get<std::string>());
    }
}

TEST(program_catalog, every_q4_profile_is_a_receiver_and_in_the_whole_list) {
    const auto& catalog = vyk::profiles::program_catalog();
    // A manager built from this brand selection over the program catalog must end with exactly the
    // q4 profiles, in the order q4_profiles gives them.
    const vyk::target_profile_manager receivers(vyk::brand_selection{0, 0, 2, {}}, catalog);
    const auto& listed = receivers.profiles();
    // This guards the suffix taken below, so that subtracting the q4 count from end never steps
    // before begin.
    ASSERT_GE(listed.size(), vyk::q4_profiles().size());
    EXPECT_EQ(std::vector<const vyk::target_profile*>(listed.end() - static_cast<std::ptrdiff_t>(vyk::q4_profiles().size()),
                                                      listed.end()),
              vyk::q4_profiles());
    for (const auto* profile : vyk::q4_profiles()) {
        // A count of exactly 1 fails both when a q4 profile is missing from whole and when it is
        // listed twice.
        EXPECT_EQ(std::count(catalog.whole.begin(), catalog.whole.end(), profile), 1) << profile->model_name();
    }
}

namespace {

using family_runs = std::vector<std::pair<std::string, std::size_t>>;

// The family of a profile, for the families built so far; empty otherwise.
std::string family_of(const vyk::target_profile* profile) {
    // The first cast that matches decides the family. This order only matters for a profile that
    // derives from more than one of these bases.
    if (dynamic_cast<const vyk::HxBase*>(profile)) return "wireless speakers";
    if (dynamic_cast<const vyk::kvr_q4_base*>(profile)) return "q4 receivers";
    if (dynamic_cast<const vyk::kvr_q2_base*>(profile)) return "q2 receivers";
    if (dynamic_cast<const vyk::rzn*>(profile)) return "multi-zone amplifiers";
    if (dynamic_cast<const vyk::dqs_subs*>(profile)) return "powered subwoofers";
    if (dynamic_cast<const vyk::keelsons_90t*>(profile)) return "speaker pair";
    if (dynamic_cast<const vyk::stereo_amp_and_preamp*>(profile)) return "stereo amplifiers";
    if (dynamic_cast<const vyk::usb_subs*>(profile)) return "usb subwoofers";
    if (dynamic_cast<const vyk::pe_tq_subs*>(profile)) return "hid subwoofers";
    if (dynamic_cast<const vyk::pe_esl*>(profile)) return "electrostatic speakers";
    if (dynamic_cast<const vyk::fw_only*>(profile)) return "firmware-only";
    // Any other profile gets an empty name. The empty name is not in built_families, so merged
    // drops it.
    return {};
}

// The names family_of can return; merged keeps only runs whose family is listed here.
const std::vector<std::string> built_families{"wireless speakers", "q4 receivers", "q2 receivers",
                                              "multi-zone amplifiers", "powered subwoofers", "speaker pair",
                                              "stereo amplifiers", "usb subwoofers", "hid subwoofers",
                                              "electrostatic speakers", "firmware-only"};

// Consecutive runs of one family, merging runs that touch once the families
// not built yet are left out.
family_runs merged(const family_runs& runs) {
    family_runs out;
    // Example: {q2,3},{x,1},{q2,2}, where x is not built. The x run is skipped, the two q2 runs
    // then touch, and the result is {q2,5}.
    for (const auto& [family, count] : runs) {
        if (std::find(built_families.begin(), built_families.end(), family) == built_families.end()) continue;
        // A run joins the previous one when it has the same family; otherwise it starts a new run.
        if (!out.empty() && out.back().first == family) {
            out.back().second += count;
        } else {
            out.emplace_back(family, count);
        }
    }
    return out;
}

family_runs runs_of(const std::vector<const vyk::target_profile*>& list) {
    family_runs runs;
    // Every profile becomes a run of length 1 before merging. Eight wireless speakers in a row
    // therefore collapse to {"wireless speakers",8}.
    for (const auto* profile : list) runs.emplace_back(family_of(profile), 1);
    return merged(runs);
}

}  // namespace

TEST(program_catalog, each_list_keeps_the_registration_order_of_the_families) {
    const auto& catalog = vyk::profiles::program_catalog();
    // The expected tables go through merged as well, so both sides drop the same families and join
    // the same neighbours. The whole table adds up to 69 entries, and its two q4 runs (7 and 2)
    // make up the 9 q4 entries of the receivers table.
    const family_runs whole{{"wireless speakers", 8}, {"stereo amplifiers", 2}, {"q2 receivers", 7},
                            {"q4 receivers", 7},      {"multi-zone amplifiers", 2}, {"firmware-only", 1},
                            {"multi-zone amplifiers", 2}, {"firmware-only", 1}, {"q2 receivers", 4},
                            {"electrostatic speakers", 8}, {"usb subwoofers", 22}, {"hid subwoofers", 2},
                            {"speaker pair", 1},      {"q4 receivers", 2}};
    const family_runs subwoofers{{"powered subwoofers", 26}};
    const family_runs receivers{{"q2 receivers", 7}, {"stereo amplifiers", 2}, {"q4 receivers", 9}};
    EXPECT_EQ(runs_of(catalog.whole), merged(whole));
    EXPECT_EQ(runs_of(catalog.subwoofers), merged(subwoofers));
    EXPECT_EQ(runs_of(catalog.receivers), merged(receivers));
    // The run check only compares families and counts. This line also pins the first 8 entries of
    // whole to exactly hx_profiles, in their order.
    EXPECT_EQ(std::vector<const vyk::target_profile*>(catalog.whole.begin(), catalog.whole.begin() + 8),
              vyk::hx_profiles());
}

TEST(program_catalog, the_usb_codes_of_the_wireless_speakers_find_their_profiles) {
    vyk::profiles::install_program_catalog();
    for (const char* code : {"Hx Aria", "Hx Aria Mini", "Hx Amp", "Hx Link", "PWHX01", "PWHA01", "PWHL01",
                             "Hx Tower"}) {
        // Every one of these codes must reach some wireless speaker profile; the test does not
        // check which one.
        EXPECT_NE(dynamic_cast<const vyk::HxBase*>(vyk::target_profile_manager::lookup(code)), nullptr) << code;
    }
}

TEST(program_catalog, the_q2_receivers_sit_in_two_runs_of_the_whole_list_and_one_of_the_receivers) {
    const auto& catalog = vyk::profiles::program_catalog();
    const auto& q2 = vyk::kvr_q2_profiles();
    // at(first, count) copies count consecutive entries from the q2 list, starting at index first.
    const auto at = [&](std::size_t first, std::size_t count) {
        return std::vector<const vyk::target_profile*>(q2.begin() + static_cast<std::ptrdiff_t>(first),
                                                       q2.begin() + static_cast<std::ptrdiff_t>(first + count));
    };
    const auto run_of = [](const std::vector<const vyk::target_profile*>& list, const vyk::target_profile* first,
                           std::size_t count) {
        const auto from = std::find(list.begin(), list.end(), first);
        // This covers both a profile that is not found (from equals end, so 0 remain) and a run
        // cut short by the end of the list. It returns an empty vector, so the comparison fails
        // instead of reading past the end.
        if (list.end() - from < static_cast<std::ptrdiff_t>(count)) return std::vector<const vyk::target_profile*>{};
        return std::vector<const vyk::target_profile*>(from, from + static_cast<std::ptrdiff_t>(count));
    };
    // q2 entries 0 to 6 form one run in whole, and entries 7 to 10 form a later run. Only the
    // first run also appears in receivers, which is why q2[7] must be absent there.
    EXPECT_EQ(run_of(catalog.whole, q2[0], 7), at(0, 7));
    EXPECT_EQ(run_of(catalog.whole, q2[7], 4), at(7, 4));
    EXPECT_EQ(run_of(catalog.receivers, q2[0], 7), at(0, 7));
    EXPECT_EQ(std::count(catalog.receivers.begin(), catalog.receivers.end(), q2[7]), 0);
}

TEST(program_catalog, the_demo_receiver_runs_the_q2_profile_of_the_larger_second_series_receiver) {
    vyk::profiles::install_program_catalog();
    // With both flags false, the demo config names the receiver that must resolve to a q2 profile
    // of model type 2.
    const auto config = vyk::device_shim::device_shim_kvrc11b::default_config(false, false);
    const auto code = config.at("__model_name").get<std::string>();
    const auto* profile = dynamic_cast<const vyk::kvr_q2_base*>(vyk::target_profile_manager::lookup(code));
    ASSERT_NE(profile, nullptr) << code;
    EXPECT_EQ(profile->model_type(), 2);
    EXPECT_EQ(profile->brand_name(), config.at("__brand_name").get<std::string>());
}

TEST(program_catalog, the_usb_codes_of_the_multi_zone_amplifiers_agree_with_brand_and_zone_count) {
    vyk::profiles::install_program_catalog();
    const struct {
        const char* code;
        int brand;
        bool z8;
    } rows[] = {{"RZN4", 3, false}, {"RZN8", 3, true}, {"PWZ4", 1, false}, {"PWZ8", 1, true}};
    // Row i is compared with rzn_profiles().at(i), so the table must follow the registration
    // order. z8 is true only for the two codes ending in 8.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto* profile = dynamic_cast<const vyk::rzn*>(vyk::target_profile_manager::lookup(rows[i].code));
        ASSERT_NE(profile, nullptr) << rows[i].code;
        EXPECT_EQ(profile, vyk::rzn_profiles().at(i));
        EXPECT_EQ(profile->brand(), rows[i].brand) << rows[i].code;
        EXPECT_EQ(profile->z8(), rows[i].z8) << rows[i].code;
    }
}

TEST(program_catalog, the_multi_zone_amplifiers_come_as_the_makers_pair_then_the_sister_brands_pair) {
    // Each pair is followed by the firmware-only product of its brand, between
    // the first q4 run and the second q2 run.
    const auto& whole = vyk::profiles::program_catalog().whole;
    const auto& rzn = vyk::rzn_profiles();
    const auto& fw = vyk::fw_only_profiles();
    ASSERT_EQ(rzn.size(), 4u);
    ASSERT_EQ(fw.size(), 2u);
    // first[-1] and first[6] are read below. The two asserts that follow make both reads stay
    // inside whole.
    const auto first = std::find(whole.begin(), whole.end(), rzn[0]);
    ASSERT_GE(whole.end() - first, 7);
    ASSERT_NE(first, whole.begin());
    EXPECT_EQ(std::vector<const vyk::target_profile*>(first, first + 6),
              (std::vector<const vyk::target_profile*>{rzn[0], rzn[1], fw[0], rzn[2], rzn[3], fw[1]}));
    // The run is preceded by the seventh q4 profile (index 6), which ends the first q4 run, and
    // followed by q2[7], which opens the second q2 run.
    EXPECT_EQ(first[-1], vyk::q4_profiles().at(6));
    EXPECT_EQ(first[6], vyk::kvr_q2_profiles().at(7));
    const int brands[] = {3, 3, 1, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rzn[i]->brand(), brands[i]) << rzn[i]->model_code();
        // Each amplifier must appear exactly once in whole, so a duplicate outside this run would
        // also fail.
        EXPECT_EQ(std::count(whole.begin(), whole.end(), rzn[i]), 1) << rzn[i]->model_code();
    }
    EXPECT_EQ(fw[0]->brand(), 3);
    EXPECT_EQ(fw[1]->brand(), 1);
}

TEST(program_catalog, the_electrostatic_speakers_follow_the_second_q2_run_single_then_pair) {
    vyk::profiles::install_program_catalog();
    const auto& whole = vyk::profiles::program_catalog().whole;
    const auto& esl = vyk::pe_esl_profiles();
    ASSERT_EQ(esl.size(), 8u);
    const auto first = std::find(whole.begin(), whole.end(), esl[0]);
    ASSERT_GE(whole.end() - first, 8);
    ASSERT_NE(first, whole.begin());
    EXPECT_EQ(std::vector<const vyk::target_profile*>(first, first + 8), esl);
    // q2 index 10 is the last of the second q2 run (indexes 7 to 10). The electrostatic run
    // therefore starts right after it.
    EXPECT_EQ(first[-1], vyk::kvr_q2_profiles().at(10));
    const struct {
        const char* code;
        const char* firmware;
        int index;
        bool pair;
    } rows[] = {{"ESL9", "ESL9", 1, false},   {"ESL9x2", "ESL9", 1, true},   {"ESL11", "ESL11", 2, false},
                {"ESL11x2", "ESL11", 2, true}, {"ESL13", "ESL13", 3, false}, {"ESL13x2", "ESL13", 3, true},
                {"ESL15", "ESL15", 4, false}, {"ESL15x2", "ESL15", 4, true}};
    // Rows follow pe_esl_profiles order. Each single speaker and its x2 variant share the same
    // index and firmware name and differ only in pair.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto* p = dynamic_cast<const vyk::pe_esl*>(vyk::target_profile_manager::lookup(rows[i].code));
        ASSERT_NE(p, nullptr) << rows[i].code;
        EXPECT_EQ(p, esl[i]);
        EXPECT_EQ(p->model_index(), rows[i].index) << rows[i].code;
        EXPECT_EQ(p->pair(), rows[i].pair) << rows[i].code;
        EXPECT_EQ(p->firmware_name(), rows[i].firmware) << rows[i].code;
        EXPECT_EQ(p->brand(), 1) << rows[i].code;
        // Both variants show the single speaker's name.
        EXPECT_EQ(p->model_name(), esl[i & ~std::size_t{1}]->model_name()) << rows[i].code;
    }
}

TEST(program_catalog, the_usb_codes_of_the_firmware_only_products_find_them_with_their_usb_identity) {
    vyk::profiles::install_program_catalog();
    namespace usb = vyk::mini_pals::discovery_and_connection;
    const struct {
        const char* code;
        int brand;
        std::uint32_t product_id;
    } rows[] = {{"VQA200", 3, (std::uint32_t{usb::velqor_usb_vendor_id} << 16) | 0x0101},
                {"PWA200", 1, (std::uint32_t{usb::pellorwinde_usb_vendor_id} << 16) | 0x0118}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto* p = dynamic_cast<const vyk::fw_only*>(vyk::target_profile_manager::lookup(rows[i].code));
        ASSERT_NE(p, nullptr) << rows[i].code;
        EXPECT_EQ(p, vyk::fw_only_profiles().at(i));
        EXPECT_EQ(p->brand(), rows[i].brand);
        // A cast to a reference throws std::bad_cast when the manager has another type, and gtest
        // reports the throw as a failure of this test.
        const auto& manager = dynamic_cast<const vyk::base_firmware_manager&>(*p->get_firmware_manager());
        EXPECT_EQ(manager.expected_product_id(), rows[i].product_id) << rows[i].code;
    }
}

TEST(program_catalog, the_usb_codes_of_the_subwoofers_and_the_pair_find_their_profiles) {
    vyk::profiles::install_program_catalog();
    std::size_t subwoofers = 0;
    // Only table entries whose code resolves to a dqs_subs profile are counted and brand-checked;
    // entries of other families are passed over.
    for (const auto& entry : vyk::mini_pals::discovery_and_connection::usb_device_table()) {
        const auto* profile = vyk::target_profile_manager::lookup(entry.model_code);
        if (const auto* sub = dynamic_cast<const vyk::dqs_subs*>(profile)) {
            ++subwoofers;
            // Entries with the strandel vendor id must belong to brand 2, and all other counted
            // entries to brand 1.
            EXPECT_EQ(sub->brand(), entry.vendor_id == vyk::mini_pals::discovery_and_connection::strandel_usb_vendor_id ? 2 : 1)
                << entry.model_code;
        }
    }
    // 26 matches the single run of powered subwoofers in the subwoofers list.
    EXPECT_EQ(subwoofers, 26u);
    EXPECT_NE(dynamic_cast<const vyk::keelsons_90t*>(vyk::target_profile_manager::lookup("KLS90T")), nullptr);
}

TEST(program_catalog, the_usb_codes_of_the_stereo_amplifiers_find_their_profiles_and_product_ids) {
    vyk::profiles::install_program_catalog();
    const struct {
        const char* code;
        std::uint32_t product_id;
    } rows[] = {{"VENPRE01", 9}, {"VENINT01", 10}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto* profile = vyk::target_profile_manager::lookup(rows[i].code);
        ASSERT_NE(dynamic_cast<const vyk::stereo_amp_and_preamp*>(profile), nullptr) << rows[i].code;
        EXPECT_EQ(profile, vyk::stereo_amp_and_preamp_profiles().at(i));
        EXPECT_EQ(profile->brand(), 3);
        // This is a pointer cast, so a manager of another type gives null and fails the assert
        // below, where the firmware-only test would throw instead.
        const auto* firmware = dynamic_cast<const vyk::base_firmware_manager*>(profile->get_firmware_manager().get());
        ASSERT_NE(firmware, nullptr) << rows[i].code;
        EXPECT_EQ(firmware->expected_product_id(), rows[i].product_id);
    }
}

TEST(program_catalog, the_usb_codes_of_the_older_subwoofers_and_the_hid_codes_find_their_profiles) {
    vyk::profiles::install_program_catalog();
    std::size_t older = 0;
    for (const auto& entry : vyk::mini_pals::discovery_and_connection::usb_device_table()) {
        const auto* profile = vyk::target_profile_manager::lookup(entry.model_code);
        if (const auto* sub = dynamic_cast<const vyk::usb_subs*>(profile)) {
            ++older;
            EXPECT_EQ(sub->brand(), entry.vendor_id == vyk::mini_pals::discovery_and_connection::strandel_usb_vendor_id ? 2 : 1)
                << entry.model_code;
            // Besides the brand, each older subwoofer's model name must equal the display name in
            // the USB table.
            EXPECT_EQ(sub->model_name(), entry.display_name);
        }
    }
    // 22 matches the usb subwoofers run in whole. The two hid codes below match the hid subwoofers
    // run of 2.
    EXPECT_EQ(older, 22u);
    for (const char* code : {"PTQ10", "PTQ12"}) {
        EXPECT_NE(dynamic_cast<const vyk::pe_tq_subs*>(vyk::target_profile_manager::lookup(code)), nullptr) << code;
    }
}
