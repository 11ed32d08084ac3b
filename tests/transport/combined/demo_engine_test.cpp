/*
 * Drives every demo device end to end through the library's connection path. The fixture builds a
 * combined finder that holds only demo shims and collects what it reports into a map keyed by
 * friendly name and model code. Each test then connects one entry through a connection_helper.
 * Settings go in as basic_command_generator objects run by execute_with_retry, and the query
 * helper reads back what the device holds. Tests that reconnect or run several generators on one
 * engine depend on the state the previous run left in the shim.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>
#include <memory>
#include <string>

#include "../demo/shim_test_support.h"
#include "device/commands/command_generators.h"
#include "device/commands/reply_checkers.h"
#include "device/models/model_codes.h"
#include "device/models/usb_device_table.h"
#include "transport/combined/multi_device_finder.h"
#include "transport/connection_helper.h"
#include "transport/demo/make_demo_shims.h"

// Every demo family found through the combined finder, connected, and driven by the
// command engine with generators of verified setters and queries.

using vyk::basic_command_generator;
using vyk::connection_helper;

namespace {

constexpr std::int64_t timeout_ms = 2000;

class demo_devices : public shim_test::log_folder_test {
protected:
    void SetUp() override {
        log_folder_test::SetUp();
        // The library's transport kinds and demo groups, in the library's order. No
        // search: that would enumerate the machine's USB and HID devices.
        finder = vyk::mini_pals::discovery_and_connection::make_multi_device_finder(
            {0, 3, 1, 2}, vyk::device_shim::make_demo_shims({1, 0, 2, 4, 3, 5}));
        // The loop stops after 30 calls or once seven entries are collected, so a finder that
        // keeps returning false cannot hang SetUp. Two descriptors with the same name and model
        // code would share one map entry, which the first test's count of seven would expose.
        hdevice_descriptor_t d;
        for (int i = 0; i < 30 && found.size() < 7; ++i) {
            // The key is the friendly name, a slash and the model code, for example "Demo/DQ10".
            // This is the form the tests pass to connect.
            if (finder->next(d)) found[d.friendly_name + "/" + d.model_code] = d;
        }
    }

    // found.at throws std::out_of_range for a key SetUp never collected, so a missing device fails
    // the test instead of connecting a default descriptor. Each call opens a new connection
    // through the shared finder.
    std::unique_ptr<connection_helper> connect(const std::string& key) {
        return std::make_unique<connection_helper>(finder->connect(found.at(key)));
    }

    // Runs the queries and returns the values the device reported.
    static std::vector<std::string> query(connection_helper& engine, const std::vector<std::string>& mnemonics) {
        // Each mnemonic becomes one query command, tagged 1. After the run, the generator is
        // rewound and walked again, so next().result() yields the replies in the order the
        // mnemonics were given: {"VOL", "LPF", "CPC"} gives three strings in that order.
        auto gen = std::make_unique<basic_command_generator>();
        for (const auto& m : mnemonics) gen->add_query(1, "query " + m, m);
        // execute_with_retry is passed the pointer as an lvalue, and owned is read again after the
        // call to collect the results.
        std::unique_ptr<vyk::command_generator> owned = std::move(gen);
        EXPECT_TRUE(engine.execute_with_retry(owned));
        std::vector<std::string> values;
        owned->rewind();
        while (owned->has_next()) values.emplace_back(owned->next().result());
        return values;
    }

    std::shared_ptr<vyk::mini_pals::discovery_and_connection::device_finder> finder;
    std::map<std::string, hdevice_descriptor_t> found;
};

using strings = std::vector<std::string>;

// Adds the setter through add with a leading 0 and the tag "set " plus the mnemonic. It returns
// the generator so calls can chain.
basic_command_generator& verified(basic_command_generator& g, const std::string& mnemonic, const std::string& value) {
    return g.add(0, "set " + mnemonic, mnemonic, value);
}

}  // namespace

// All seven demo devices are expected to carry connection kind 3, the address "demo mode" and
// finder index 0. Index 0 is the slot the demo shims occupy in the combined finder.
TEST_F(demo_devices, every_demo_device_is_found_with_its_identity) {
    ASSERT_EQ(found.size(), 7u);
    for (const char* key : {"Demo/PWS12", "Demo/DQ10", "Demo/DQ12X", "Demo_KVRc11b/KVR-C11B",
                            "Demo_TVPe7/TVP-E7", "Demo/VENINT01", "Demo_MNI/MNI-11"}) {
        ASSERT_TRUE(found.count(key)) << key;
        EXPECT_EQ(found[key].connection_kind, 3);
        EXPECT_EQ(found[key].address, "demo mode");
        EXPECT_EQ(found[key].finder_index, 0u);
    }
}

TEST_F(demo_devices, every_demo_device_reports_a_model_code_of_the_catalog) {
    namespace codes = vyk::model_codes;
    // The three receiver codes plus every code of usb_device_table form the catalog, so a demo
    // model code outside both fails.
    std::set<std::string> catalog{codes::kvr_c11b, codes::tvp_e7, codes::mni_11};
    for (const auto& entry : vyk::mini_pals::discovery_and_connection::usb_device_table()) {
        catalog.insert(entry.model_code);
    }
    ASSERT_EQ(found.size(), 7u);
    for (const auto& [key, d] : found) EXPECT_TRUE(catalog.contains(d.model_code)) << key;
    // The integrated stereo amplifier's code is eight characters long.
    EXPECT_EQ(std::string(codes::venint01).size(), 8u);
}

// With the passcode set to 4821, the current connection stays unlocked (CPC reads 1). After
// reconnect, the new connection starts locked (CPC 0). Unlocking takes "1" followed by the
// passcode: 14821.
TEST_F(demo_devices, subwoofers_store_settings_and_lock_with_a_passcode) {
    for (const char* key : {"Demo/PWS12", "Demo/DQ10", "Demo/DQ12X"}) {
        auto engine = connect(key);
        basic_command_generator settings;
        verified(settings, "VOL", "-12");
        verified(settings, "LPF", "95");
        verified(settings, "SPC", "4821");
        settings.add_query(1, "firmware", "IDS");
        // The run works on a heap copy, so settings itself is left as built.
        std::unique_ptr<vyk::command_generator> owned = std::make_unique<basic_command_generator>(settings);
        ASSERT_TRUE(engine->execute_with_retry(owned)) << key;
        EXPECT_EQ(query(*engine, {"VOL", "LPF", "CPC"}), (strings{"-12", "95", "1"})) << key;

        ASSERT_TRUE(engine->reconnect());
        EXPECT_EQ(query(*engine, {"CPC"}), strings{"0"}) << key;
        basic_command_generator unlock;
        // add_checked with prefix_reply_checker is used here because reading CPC back gives 1, not
        // the 14821 that was written.
        unlock.add_checked("unlock", "CPC", "14821", vyk::prefix_reply_checker);
        owned = std::make_unique<basic_command_generator>(unlock);
        ASSERT_TRUE(engine->execute_with_retry(owned)) << key;
        EXPECT_EQ(query(*engine, {"CPC"}), strings{"1"}) << key;
    }
}

// The unknown mnemonic NOSUCH is refused with retries off, so the run fails there. Z1VOL was
// already set to -25, while Z1MUT still reads 0.
TEST_F(demo_devices, a_refused_setter_fails_the_generator_at_that_command) {
    auto engine = connect("Demo/VENINT01");
    basic_command_generator gen;
    verified(gen, "Z1VOL", "-25");
    verified(gen, "NOSUCH", "1");
    verified(gen, "Z1MUT", "1");
    std::unique_ptr<vyk::command_generator> owned = std::make_unique<basic_command_generator>(gen);
    // The returned object is kept in a named variable so it lives until the test ends.
    const auto no_retry = engine->override_settings({{}, false, false});
    EXPECT_FALSE(engine->execute_with_retry(owned));
    EXPECT_EQ(query(*engine, {"Z1VOL", "Z1MUT"}), (strings{"-25", "0"}));
}

// After PRGS1 starts the upload, VYKVAL reads 0 while the written values stay. PRGF1, which
// finishes the upload, brings VYKVAL back to 1.
TEST_F(demo_devices, stereo_amplifier_upload_start_and_finish_switch_the_validity) {
    auto engine = connect("Demo/VENINT01");
    basic_command_generator start;
    verified(start, "Z1POW", "1");
    verified(start, "PRGS1", "1");
    verified(start, "PRGB1", "00112233");
    std::unique_ptr<vyk::command_generator> owned = std::make_unique<basic_command_generator>(start);
    ASSERT_TRUE(engine->execute_with_retry(owned));
    EXPECT_EQ(query(*engine, {"VYKVAL", "Z1POW", "PRGB1"}), (strings{"0", "1", "00112233"}));
    basic_command_generator finish;
    verified(finish, "PRGF1", "1");
    owned = std::make_unique<basic_command_generator>(finish);
    ASSERT_TRUE(engine->execute_with_retry(owned));
    EXPECT_EQ(query(*engine, {"VYKVAL"}), strings{"1"});
}

// Thirty-two blocks of 32 words, starting at 0, 32, ... 992, fill the 1024-word buffer. Each value
// is a four-hex-digit start followed by 256 zeros, that is 32 words of eight digits each. Both the
// buffer checksum (VYKBCK) and the checksum of slot 00000013 (VYKFCK) must then read the all-zero
// value.
TEST_F(demo_devices, receivers_take_a_block_upload_and_report_its_checksums) {
    for (const char* key : {"Demo_KVRc11b/KVR-C11B", "Demo_TVPe7/TVP-E7", "Demo_MNI/MNI-11"}) {
        // Only the two devices with zones need the PRGS0/PRGF0 start and finish, and they report
        // validity on Z1VYKVAL instead of VYKVAL.
        const bool zone = std::string(key) != "Demo_KVRc11b/KVR-C11B";
        auto engine = connect(key);
        basic_command_generator upload;
        if (zone) verified(upload, "PRGS0", "1");
        for (unsigned start = 0; start < 1024; start += 32) {
            upload.add_checked("block", "VYKBLK", fmt::format("{:04X}{}", start, std::string(256, '0')),
                               vyk::prefix_reply_checker);
        }
        // Commits the filled buffer into slot 00000013, which VYKFCK then reads.
        verified(upload, "VYKBWR", "00000013");
        if (zone) verified(upload, "PRGF0", "1");
        std::unique_ptr<vyk::command_generator> owned = std::make_unique<basic_command_generator>(upload);
        ASSERT_TRUE(engine->execute_with_retry(owned)) << key;
        EXPECT_EQ(query(*engine, {"VYKBCK", "VYKFCK00000013", zone ? "Z1VYKVAL" : "VYKVAL", "Z1POW"}),
                  (strings{"733EDAAB", "733EDAAB", "1", "0"}))
            << key;
    }
}
