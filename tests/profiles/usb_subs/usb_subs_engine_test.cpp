/*
 * Runs usb_subs command lists through vyk::connection_helper and the adapter from
 * make_old_dqs_subs_connection, with fake_usb_subwoofer as the USB connection beneath them, and
 * checks the exact command text that reaches it. The fake queues one reply for each command in
 * sendBytes and hands the replies back one per readBytes call. It also tracks programming mode,
 * the stored h/s/a values and the uploaded block. run builds the adapter, reconnects it and
 * executes one generator, and the tests then compare received and the fake's state.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "device/commands/crc32_mpeg2.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/usb_subs/usb_subs_support.h"
#include "transport/usb/old_dqs_subs_connection.h"

// The family's lists run through the real command engine and the real USB
// subwoofer adapter, down to a subwoofer simulated at the USB connection.

namespace {

using namespace vyk::mini_pals::discovery_and_connection;
using namespace vyk::usb_subs_detail;
using vyk::test::layout_a_sub;
using vyk::test::layout_b_sub;

/// An older USB subwoofer at the end of its USB connection: it switches
/// between normal operation and programming mode, keeps the layout values it
/// is given, and acknowledges every command with an empty message.
class fake_usb_subwoofer final : public usb_device_connection {
public:
    fake_usb_subwoofer(std::string firmware, std::string boot_loader)
        : firmware_(std::move(firmware)), boot_loader_(std::move(boot_loader)) {}

    // Chooses the identity that "V2;" reports: the boot loader's while true and the firmware's
    // while false; "b;" sets it and "B;" clears it.
    bool programming = false;
    /// Commands answered with a refusal instead of the acknowledgement.
    std::set<std::string> refused;
    /// Read-backs answered this many times with a trailing blank first.
    std::map<char, int> blank_read_backs;
    std::vector<std::string> received;
    std::vector<std::uint8_t> block;

    hdevice_descriptor_t info() override { return {}; }
    // Queues one reply per command, except after a "u" command, so each read the engine makes
    // pairs with one command. A refused text gets "!;" before the mode switches run, so a refused
    // "b;" leaves programming false. A pending block is never refused.
    std::size_t sendBytes(const char* data, std::size_t length) override {
        const std::string text(data, length);
        if (expecting_block_) {
            expecting_block_ = false;
            block.assign(data, data + length);
            received.push_back("<block>");
            replies_.push_back(";");
            return length;
        }
        received.push_back(text);
        if (refused.contains(text)) {
            replies_.push_back("!;");
            return length;
        }
        if (text == "V2;") {
            replies_.push_back((programming ? boot_loader_ : firmware_) + ";");
        } else if (text == "b;") {
            programming = true;
            replies_.push_back(";");
        } else if (text == "B;") {
            programming = false;
            replies_.push_back(";");
        } else if (text.size() == 2 && std::isupper(static_cast<unsigned char>(text[0])) && text[0] != 'M') {
            const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
            std::string value = values_[letter];
            // One pending blank makes the answer "1e ;", and the read-back test shows that the
            // list then sends the setter again.
            if (blank_read_backs[letter] > 0) {
                --blank_read_backs[letter];
                value += " ";
            }
            replies_.push_back(value + ";");
        } else if (text.starts_with("u")) {
            // the block follows; the adapter stands in for the reply
            expecting_block_ = true;
        } else {
            // Keeps the text between the letter and the ';', so "a80;" stores "80" under 'a'.
            // Other commands such as "t4;" are only acknowledged.
            if (text.size() > 2 && (text[0] == 'h' || text[0] == 's' || text[0] == 'a')) {
                values_[text[0]] = text.substr(1, text.size() - 2);
            }
            replies_.push_back(";");
        }
        return length;
    }
    // Returns 0 bytes when nothing is queued; a reply longer than capacity is cut and the rest is
    // dropped.
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t) override {
        if (replies_.empty()) return 0;
        const std::string r = replies_.front();
        replies_.pop_front();
        const std::size_t n = std::min(capacity, r.size());
        r.copy(buffer, n);
        return n;
    }
    bool is_open() override { return open_; }
    void close(const device_connection_interruption_hook&) override { open_ = false; }
    void reconnect(const device_connection_interruption_hook&) override { open_ = true; }
    bool control_request(std::uint16_t) override { return true; }
    void set_timeout(std::uint32_t) override {}

private:
    std::string firmware_;
    std::string boot_loader_;
    std::deque<std::string> replies_;
    std::map<char, std::string> values_;
    bool expecting_block_ = false;
    bool open_ = false;
};

struct run_result {
    bool ok;
    std::vector<std::string> received;
};

// Builds a fresh adapter over inner with a duration callback that does nothing, reconnects it and
// runs generator once. received is read from device afterwards, so device and inner must be the
// same object, which is how run_on passes them.
run_result run(vyk::command_generator& generator, fake_usb_subwoofer& device,
               const std::shared_ptr<fake_usb_subwoofer>& inner) {
    vyk::test::recorded_reply_waits waits;
    std::shared_ptr<device_connection> adapter = vyk::usb_devices::make_old_dqs_subs_connection(
        inner, [](std::chrono::milliseconds) {});
    adapter->reconnect(device_connection_interruption_hook{});
    vyk::connection_helper engine(adapter);
    const bool ok = engine.execute_internal(&generator);
    return {ok, device.received};
}

struct engine_fixture : ::testing::Test {
    const vyk::usb_subs& a = layout_a_sub();
    const vyk::usb_subs& b = layout_b_sub();
    std::shared_ptr<fake_usb_subwoofer> device_of(const vyk::usb_subs& p) {
        return std::make_shared<fake_usb_subwoofer>(p.firmware_identity(), p.boot_loader_identity());
    }
    run_result run_on(vyk::command_generator& g, const std::shared_ptr<fake_usb_subwoofer>& d) {
        return run(g, *d, d);
    }
};

}  // namespace

// The first "V2;" sees the firmware identity, so "b;" is sent, and a second "V2;" then confirms
// the boot loader identity.
TEST_F(engine_fixture, entering_programming_mode_from_normal_operation_sends_one_b) {
    auto device = device_of(a);
    vyk::basic_pcommand_generator g;
    add_enter_programming_mode(g, a.firmware_identity(), a.boot_loader_identity());
    const auto r = run_on(g, device);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.received, (std::vector<std::string>{"V2;", "b;", "V2;"}));
    EXPECT_TRUE(device->programming);
}

// The first check already sees the boot loader identity, so no "b;" is sent.
TEST_F(engine_fixture, entering_programming_mode_when_already_there_sends_no_b) {
    auto device = device_of(a);
    device->programming = true;
    vyk::basic_pcommand_generator g;
    add_enter_programming_mode(g, a.firmware_identity(), a.boot_loader_identity());
    const auto r = run_on(g, device);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.received, (std::vector<std::string>{"V2;", "V2;"}));
}

// Each pass has a fresh device. "B;" is sent only in the pass that starts in programming mode, and
// both passes end with "t4;" in normal operation.
TEST_F(engine_fixture, returning_to_normal_operation_sends_b_only_from_programming_mode) {
    for (const bool programming : {true, false}) {
        auto device = device_of(b);
        device->programming = programming;
        auto g = b.measurement_mode_commands(true, false, nullptr);
        const auto r = run_on(*g, device);
        EXPECT_TRUE(r.ok);
        const auto expected = programming ? std::vector<std::string>{"V2;", "B;", "t4;"}
                                          : std::vector<std::string>{"V2;", "t4;"};
        EXPECT_EQ(r.received, expected) << programming;
        EXPECT_FALSE(device->programming);
    }
}

// The "!;" reply fails the list and stops it, so not even the confirming "V2;" follows.
TEST_F(engine_fixture, refusal_of_the_device_fails_the_list) {
    auto device = device_of(a);
    device->refused.insert("b;");
    vyk::basic_pcommand_generator g;
    add_enter_programming_mode(g, a.firmware_identity(), a.boot_loader_identity());
    const auto r = run_on(g, device);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.received, (std::vector<std::string>{"V2;", "b;"}));
}

// The first "S;" answers with the blank, so "s1e;" and "S;" repeat. The clean second read-back
// lets the list go on to "a80;".
TEST_F(engine_fixture, read_back_with_a_trailing_blank_sends_the_setter_again) {
    auto device = device_of(b);
    device->blank_read_backs['s'] = 1;
    vyk::basic_pcommand_generator g;
    add_layout_commands(g, b.layout());
    const auto r = run_on(g, device);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.received, (std::vector<std::string>{"h0;", "H;", "s1e;", "S;", "s1e;", "S;", "a80;", "A;", "M;"}));
}

TEST_F(engine_fixture, whole_upload_leaves_the_image_in_the_device_and_it_in_normal_operation) {
    struct row {
        const vyk::usb_subs& profile;
        std::vector<std::string> layout_and_count;
        std::size_t block_bytes;
    };
    const row rows[] = {
        {a, {"h0;", "H;", "s70;", "S;", "a0;", "A;", "u100;"}, 516},
        {b, {"h0;", "H;", "s1e;", "S;", "a80;", "A;", "M;", "u70;"}, 228},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.profile.model_code());
        auto device = device_of(r.profile);
        const auto filter = vyk::test::pass_through_filter(10);
        auto g = vyk::test::upload(r.profile, vyk::test::subwoofer_filters(filter));
        const auto result = run_on(*g, device);
        EXPECT_TRUE(result.ok);
        std::vector<std::string> expected{"V2;", "b;", "V2;"};
        expected.insert(expected.end(), r.layout_and_count.begin(), r.layout_and_count.end());
        // After the block come "m;", a check that still finds programming mode, "B;" back to
        // normal operation, and "t0;".
        expected.insert(expected.end(), {"<block>", "m;", "V2;", "B;", "t0;"});
        EXPECT_EQ(result.received, expected);
        auto image = make_image(r.profile.layout(), filter);
        const std::uint32_t crc = vyk::crc32_msb_first(image);
        // The block is the image followed by its CRC, least significant byte first: 512 + 4 = 516
        // bytes on one layout and 224 + 4 = 228 on the other.
        for (int i = 0; i < 4; ++i) image.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
        ASSERT_EQ(image.size(), r.block_bytes);
        EXPECT_EQ(device->block, image);
        EXPECT_FALSE(device->programming);
    }
}
