#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "shim_test_support.h"
#include "transport/demo/device_shim.h"

using shim_test::send_and_read;
using shim_test::read_reply;
using vyk::device_shim::device_shim;

namespace {

nlohmann::json identity_defaults() {
    return {{"__friendly_name", "Plain"}, {"__brand_name", "Velqor"}, {"__model_name", "M1"},
            {"__style", "plain"},         {"__serial_number", "S1"},  {"Z1POW", "1"},
            {"Z1", "zone"}};
}

// A device of the framework alone: plain storage, no handlers.
std::unique_ptr<device_shim> plain_device(const std::string& file_text, std::string path = {}) {
    auto device = std::make_unique<device_shim>(std::move(path), std::istringstream(file_text), identity_defaults());
    device->start();
    return device;
}

struct step {
    const char* sent;
    const char* expected;
};

}  // namespace

TEST(device_shim, answers_a_sequence_of_commands_from_its_configuration) {
    auto device = plain_device(R"({"Z1POWER":"long"})");
    const step steps[] = {
        {"Z1POW?;", "Z1POW1;"},
        {"Z1POW0;", ";"},
        {"Z1POW?;", "Z1POW0;"},
        {";;", ";;"},
        {"?;", "!;"},
        {"XYZ5;", "!XYZ5;"},
        {"XYZ?;", "!XYZ;"},
        {"XYZ?;", "!XYZ;"},  // nothing was stored by the refused setter
        // The longest key that begins the command wins; the rest is the value.
        {"Z1POWER?;", "Z1POWERlong;"},
        {"Z1PO?;", "Z1zone;"},
        {"Z1POW7?;", "Z1POW0;"},  // text between key and '?' is ignored
        {"Z1POWX;", ";"},
        {"Z1POW?;", "Z1POWX;"},
        {"Z1POW?;Z1?;", "Z1POWX;Z1zone;"},
        {"\nZ1POW?;", "!\nZ1POW;"},  // a line feed is an ordinary byte
        {"__model_name?;", "__model_nameM1;"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(send_and_read(*device, s.sent), s.expected) << "sent " << s.sent;
    }
}

TEST(device_shim, drops_text_without_a_terminating_semicolon) {
    auto device = plain_device("{}");
    EXPECT_EQ(send_and_read(*device, "Z1POW?;Z1POW"), "Z1POW1;");
    EXPECT_EQ(read_reply(*device, shim_test::silence_ms), "");
    // Not kept for the next pass: otherwise this would read "Z1POWZ1?" and answer "Z1POW1;".
    EXPECT_EQ(send_and_read(*device, "Z1?;"), "Z1zone;");
    EXPECT_EQ(send_and_read(*device, "XX", shim_test::silence_ms), "");
}

TEST(device_shim, read_output_waits_no_longer_than_asked_and_hands_out_at_most_its_capacity) {
    auto device = plain_device("{}");
    char buffer[8];
    EXPECT_EQ(device->read_output(buffer, sizeof buffer, 0), 0u);

    // Both replies come from one pass and are then read in chunks of at most five.
    device->write_input("Z1POW?;Z1POW?;", 14);
    char part[5];
    std::string chunks;
    for (int i = 0; i < 3; ++i) {
        const auto n = device->read_output(part, sizeof part, shim_test::reply_wait_ms);
        chunks += std::string(part, n) + "|";
    }
    EXPECT_EQ(chunks, "Z1POW|1;Z1P|OW1;|");
    EXPECT_EQ(device->read_output(part, sizeof part, 0), 0u);

    // The longest timeout still waits for the reply instead of overflowing its deadline.
    device->write_input("Z1?;", 4);
    char reply[16];
    const auto n = device->read_output(reply, sizeof reply, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(std::string(reply, n), "Z1zone;");
}

TEST(device_shim, reset_drops_pending_replies) {
    auto device = plain_device("{}");
    device->write_input("Z1POW?;", 7);
    // Let the pass answer, then reset before reading.
    char peek;
    ASSERT_EQ(device->read_output(&peek, 1, shim_test::reply_wait_ms), 1u);
    device->reset();
    EXPECT_EQ(read_reply(*device, shim_test::silence_ms), "");
}

TEST(device_shim, keeps_extra_keys_and_fills_in_missing_defaults) {
    auto device = plain_device(R"({"EXTRA":"e","Z1POW":"0"})");
    EXPECT_EQ(send_and_read(*device, "EXTRA?;"), "EXTRAe;");
    EXPECT_EQ(send_and_read(*device, "Z1POW?;"), "Z1POW0;");  // the file's value, not the default
    EXPECT_EQ(send_and_read(*device, "Z1?;"), "Z1zone;");     // missing in the file, taken from the defaults
    EXPECT_EQ(device->friendly_name(), "Plain");
    EXPECT_EQ(device->model_name(), "M1");
    EXPECT_EQ(device->serial_number(), "S1");
    EXPECT_EQ(device->brand_name(), "Velqor");
    EXPECT_EQ(device->style(), "plain");
}

TEST(device_shim, refuses_configurations_that_are_not_objects_of_texts) {
    for (const char* text : {"[1,2]", "not json", R"({"Z1POW":1})", R"({"__model_name":null})", "\"text\"",
                             R"({"Z1POW":-1.5})", R"({"Z1POW":5000000000})", R"({"Z1POW":-5})",
                             R"({"Z1POW":4294967296})", R"({"Z1POW":1e300})", R"({"Z1POW":2.5})"}) {
        EXPECT_THROW(device_shim("", std::istringstream(text), identity_defaults()), std::exception) << text;
    }
}

class device_shim_file : public shim_test::log_folder_test {};

TEST_F(device_shim_file, saves_the_configuration_indented_by_two) {
    const auto path = file("plain.json");
    auto device = plain_device(R"({"EXTRA":"e"})", path.string());
    EXPECT_EQ(send_and_read(*device, "Z1POW0;"), ";");
    device->stop();
    const std::string expected = "{\n"
                                 "  \"EXTRA\": \"e\",\n"
                                 "  \"Z1\": \"zone\",\n"
                                 "  \"Z1POW\": \"0\",\n"
                                 "  \"__brand_name\": \"Velqor\",\n"
                                 "  \"__friendly_name\": \"Plain\",\n"
                                 "  \"__model_name\": \"M1\",\n"
                                 "  \"__serial_number\": \"S1\",\n"
                                 "  \"__style\": \"plain\"\n"
                                 "}";
    EXPECT_EQ(shim_test::read_file(path), expected);
}

TEST_F(device_shim_file, a_value_that_is_not_utf8_is_saved_without_failing) {
    const auto path = file("bytes.json");
    auto device = plain_device("{}", path.string());
    EXPECT_EQ(send_and_read(*device, "Z1POW\xff;"), ";");
    device->stop();
    const auto saved = nlohmann::json::parse(shim_test::read_file(path));
    EXPECT_EQ(saved.at("Z1POW"), "\xef\xbf\xbd");  // the replacement character
}
