/*
 * Checks where demo shims get their configuration and when it is written. make_shim resolves a
 * bare file name inside the folder given to LogHelper::InitializeLogging. A missing or unusable
 * file is replaced by the variant's defaults, written compact. A usable one keeps its values and
 * gains the missing default keys. Destroying the shim writes the current values indented. When the
 * file can neither be read nor replaced, no shim is made. The defaults are compared byte for byte
 * with reference texts, and creation and writes are logged under the "SHIM" logger.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "fifo.h"
#include "log_capture.h"
#include "pals/log_helper.h"
#include "shim_test_support.h"
#include "transport/demo/device_shim_dqs.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/device_shim_ven_ia.h"
#include "transport/demo/make_demo_shims.h"

using shim_test::send_and_read;
using shim_test::read_file;
using shim_test::write_file;
using namespace vyk::device_shim;

namespace {

/// Expected default configuration of a device variant (see reference/gen_default_configs.py).
std::string reference_config(const std::string& name) {
    // Reads the reference text from the folder that VYK_DEMO_REFERENCE_DIR names.
    return read_file(std::filesystem::path(VYK_DEMO_REFERENCE_DIR) / name);
}

}  // namespace

TEST(demo_default_configs, are_the_reference_texts_byte_for_byte) {
    // Subwoofer types 0 to 4 each have a reference of their own.
    for (std::int32_t type = 0; type < 5; ++type) {
        EXPECT_EQ(device_shim_dqs::default_config(type).dump(), reference_config(fmt::format("dqs_type{}.json", type)))
            << "subwoofer type " << type;
    }
    // Type 7 is outside that range and gets the configuration of type 0.
    EXPECT_EQ(device_shim_dqs::default_config(7).dump(), reference_config("dqs_type0.json"));
    EXPECT_EQ(device_shim_ven_ia::default_config().dump(), reference_config("ven_ia.json"));
    // The two flags pick the variant: false/false the receiver, true/false the processor,
    // true/true the compact one.
    EXPECT_EQ(device_shim_kvrc11b::default_config(false, false).dump(), reference_config("kvr_receiver.json"));
    EXPECT_EQ(device_shim_kvrc11b::default_config(true, false).dump(), reference_config("kvr_processor.json"));
    EXPECT_EQ(device_shim_kvrc11b::default_config(true, true).dump(), reference_config("kvr_compact.json"));
}

class shim_loading : public shim_test::log_folder_test {};

TEST_F(shim_loading, a_missing_file_is_created_compact_and_saved_indented_at_the_end) {
    // Only a file name is passed; config_path() shows that it was placed in the test's log folder.
    auto sub = device_shim_dqs::make_shim("DQ__s_demo.json", DQS_TYPE_1);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->config_path(), file("DQ__s_demo.json").string());
    // The freshly created file is the compact dump() text, byte for byte.
    EXPECT_EQ(read_file(file("DQ__s_demo.json")), reference_config("dqs_type1.json"));
    EXPECT_EQ(send_and_read(*sub, "VOL-20;"), ";");
    // Destroying the shim writes the file again, now with dump(2) and with the VOL value set
    // through the protocol.
    sub.reset();
    auto expected = nlohmann::json::parse(reference_config("dqs_type1.json"));
    expected["VOL"] = "-20";
    EXPECT_EQ(read_file(file("DQ__s_demo.json")), expected.dump(2));
}

TEST_F(shim_loading, unusable_files_are_replaced_by_the_defaults) {
    // Each text is rejected: an array, a cut-off object, a number where a string belongs, an array
    // as __model_name, and an empty file.
    for (const char* text : {"[1,2,3]", "{\"VOL\":", R"({"VOL":-20})", R"({"__model_name":["x"]})", ""}) {
        write_file(file("VEN_ia_demo.json"), text);
        auto amp = device_shim_ven_ia::make_shim("VEN_ia_demo.json");
        ASSERT_TRUE(amp) << text;
        EXPECT_EQ(read_file(file("VEN_ia_demo.json")), reference_config("ven_ia.json")) << text;
        // The shim is destroyed inside the loop, so its write at the end lands before the next
        // text replaces the file.
        amp.reset();
    }
}

TEST_F(shim_loading, a_usable_file_keeps_its_values_and_extra_keys_and_gains_missing_defaults) {
    write_file(file("KVR_c11_demo.json"), R"({"Z1VOL":"-12","MYKEY":"mine","__friendly_name":"Den"})");
    auto dev = device_shim_kvrc11b::make_shim("KVR_c11_demo.json", true, false);
    ASSERT_TRUE(dev);
    EXPECT_EQ(dev->friendly_name(), "Den");
    // Z1VOL and the unknown MYKEY answer with the file's values. Z2VOL is absent from the file and
    // answers with the default -40.
    EXPECT_EQ(send_and_read(*dev, "Z1VOL?;MYKEY?;Z2VOL?;"), "Z1VOL-12;MYKEYmine;Z2VOL-40;");
    dev.reset();
    const auto saved = nlohmann::json::parse(read_file(file("KVR_c11_demo.json")));
    auto expected = nlohmann::json::parse(reference_config("kvr_processor.json"));
    expected["Z1VOL"] = "-12";
    expected["MYKEY"] = "mine";
    expected["__friendly_name"] = "Den";
    // The saved file is compared as parsed JSON, so key order and indentation do not matter. It
    // must hold the defaults, the three file values and nothing else.
    EXPECT_EQ(saved, expected);
}

TEST_F(shim_loading, no_device_without_a_usable_file) {
    EXPECT_FALSE(device_shim_dqs::make_shim("no_such_folder/DQ__pe_demo.json", DQS_TYPE_0));
    // Folders in place of the files: they open, but can be neither read nor replaced.
    for (const char* name : {"DQ__s_demo.json", "DQ__swk11_demo.json", "VEN_ia_demo.json"}) {
        std::filesystem::create_directory(file(name));
    }
    const auto shims = make_demo_shims({0, 9, 3});
    // The result keeps a slot for every device even when the device could not be made, and each
    // slot here is null.
    ASSERT_EQ(shims.size(), 3u) << "one element per device of each known group";
    for (const auto& shim : shims) {
        EXPECT_FALSE(shim);
    }
}

TEST_F(shim_loading, a_fifo_in_place_of_the_file_gives_no_device_at_once_and_stays) {
    vyk::testing::fifo pipe(file("VEN_ia_demo.json"));
    bool made = true;
    // expect_returns wraps the call, so make_shim must come back on a pipe that has no writer.
    pipe.expect_returns([&] { made = static_cast<bool>(device_shim_ven_ia::make_shim("VEN_ia_demo.json")); });
    EXPECT_FALSE(made);
    // The pipe is still in place: it was neither replaced nor removed.
    EXPECT_EQ(std::filesystem::status(pipe.path()).type(), std::filesystem::file_type::fifo);
}

namespace {

// True when the capture holds a line of this level whose message is exactly `message`.
bool logged(const vyk::testing::log_capture& logs, const std::string& level, const std::string& message) {
    std::istringstream lines(logs.text());
    for (std::string line; std::getline(lines, line);) {
        // A match needs "[level]" anywhere in the line and "] " plus the message at its very end.
        // The size check keeps the start position from going below zero. For "config file
        // updated", 19 characters, the line must be at least 21 long and is compared from its size
        // minus 21.
        if (line.find("[" + level + "]") != std::string::npos && line.size() >= message.size() + 2 &&
            line.compare(line.size() - message.size() - 2, std::string::npos, "] " + message) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST_F(shim_loading, logs_creation_and_writes_of_the_file_under_the_shim_logger) {
    vyk::testing::log_capture logs("SHIM");
    const std::string path = file("DQ__pe_demo.json").string();
    auto sub = device_shim_dqs::make_shim("DQ__pe_demo.json", DQS_TYPE_0);
    ASSERT_TRUE(sub);
    sub.reset();
    // Three info lines are expected: the file was missing and is created from defaults, the write
    // at the end was tried, and it succeeded.
    for (const auto& message : {"could not open device shim configuration file at '" + path +
                                    "'. Creating default configuration based on file name.",
                                "trying to update config file " + path, std::string("config file updated")}) {
        EXPECT_TRUE(logged(logs, "info", message)) << message << "\nin\n" << logs.text();
    }

    logs.clear();
    // With a folder that does not exist the file cannot be created, so there is no shim and an
    // error is logged.
    EXPECT_FALSE(device_shim_ven_ia::make_shim("no_such_folder/VEN_ia_demo.json"));
    EXPECT_TRUE(logged(logs, "error", "Could not create device shim configuration file demo profile configuration"))
        << logs.text();

    // A folder in place of the file: the write fails and is only logged.
    logs.clear();
    std::filesystem::create_directory(file("taken"));
    { device_shim_ven_ia amp(file("taken").string(), std::istringstream("{}")); }
    // The shim built directly on a folder path still tries its write when destroyed. The failure
    // shows only in the log, with no success line after it.
    EXPECT_TRUE(logged(logs, "info", "failed to update config file")) << logs.text();
    EXPECT_FALSE(logged(logs, "info", "config file updated")) << logs.text();
}

TEST_F(shim_loading, demo_groups_in_the_order_asked) {
    // The numbers 1, 0, 2, 4, 3, 5, 6 and -1 give seven shims, in the order of the groups asked.
    const auto shims = make_demo_shims({1, 0, 2, 4, 3, 5, 6, -1});
    struct row {
        const char* file;
        const char* friendly;
        const char* brand;
    };
    const row expected[] = {
        {"DQ__pe_demo.json", "Demo", "Pellorwinde"},     {"DQ__s_demo.json", "Demo", "Strandel"},
        {"DQ__swk11_demo.json", "Demo", "Strandel"},     {"KVR_c11b_demo.json", "Demo_KVRc11b", "Velqor"},
        {"KVR_c11_demo.json", "Demo_TVPe7", "Velqor"},   {"VEN_ia_demo.json", "Demo", "Velqor"},
        {"KVR_MNI_demo.json", "Demo_MNI", "Velqor"},
    };
    ASSERT_EQ(shims.size(), std::size(expected));
    for (std::size_t i = 0; i < shims.size(); ++i) {
        ASSERT_TRUE(shims[i]) << i;
        EXPECT_EQ(shims[i]->config_path(), file(expected[i].file).string());
        EXPECT_EQ(shims[i]->friendly_name(), expected[i].friendly);
        EXPECT_EQ(shims[i]->brand_name(), expected[i].brand);
    }
    // Each variant answers from its own defaults: VOL is 40 for this shim, and IDS is "00.88" for
    // the last one.
    EXPECT_EQ(send_and_read(*shims[2], "VOL?;"), "VOL40;");
    EXPECT_EQ(send_and_read(*shims[6], "IDS?;"), "IDS00.88;");
}
