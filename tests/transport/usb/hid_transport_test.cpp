#include <gtest/gtest.h>

#include <string>

#include "transport/expect_dc_exception.h"
#include "fake_hid_api.h"
#include "transport/interrupter.h"
#include "transport/usb/hid_device_connection.h"
#include "transport/usb/hid_device_finder.h"
#include "transport/usb/hid_report.h"

using namespace vyk::mini_pals::discovery_and_connection;
using vyk_test::fake_hid_api;
using vyk_test::reply_report;

namespace {

struct hid_fixture : ::testing::Test {
    std::shared_ptr<fake_hid_api> api = std::make_shared<fake_hid_api>();
    const device_connection_interruption_hook hook;
    const std::string code{hid_subwoofer_model_codes[0]};
};

using vyk::testing::expect_dc_exception;

std::vector<std::uint8_t> report_of(std::vector<std::uint8_t> head) {
    head.resize(64, 0);
    return head;
}

}  // namespace

TEST_F(hid_fixture, FinderListsSupportedModels) {
    auto sub = api->add("/dev/hidraw3", L"S\u00e9r1", 2, "Living Room", code);
    api->add("/dev/hidraw4", L"X", 0, "Other", "NOPE");  // another model code
    api->add("/dev/hidraw5", L"Y", 0, "Gone", code)->openable = false;
    api->add("/dev/hidraw6", L"Z", 0, "Mute", code)->query_texts.erase(24);  // no name reply
    hid_device_finder finder(4, api);
    finder.search();
    EXPECT_EQ(api->enumerated_vendor, hid_subwoofer_vendor_id);
    // the queries: payload {24, 24} then {22, 22}, and the device is closed again
    ASSERT_GE(sub->written.size(), 2u);
    EXPECT_EQ(sub->written[0], report_of({1, 2, 24, 24}));
    EXPECT_EQ(sub->written[1], report_of({1, 2, 22, 22}));
    EXPECT_EQ(sub->opens, sub->closes);

    hdevice_descriptor_t d;
    ASSERT_TRUE(finder.next(d));
    EXPECT_EQ(d.finder_index, 4u);
    EXPECT_FALSE(d.withdrawn);
    EXPECT_EQ(d.port, 2);
    EXPECT_EQ(d.address, "/dev/hidraw3");
    EXPECT_EQ(d.friendly_name, "Living Room");
    EXPECT_EQ(d.model_code, code);
    EXPECT_EQ(d.serial_number, "S\xC3\xA9r1");
    EXPECT_EQ(d.connection_kind, 1);
    hdevice_descriptor_t untouched;
    untouched.address = "same";
    EXPECT_FALSE(finder.next(untouched));
    EXPECT_EQ(untouched.address, "same");

    // listed again after the next search, under the first strings
    sub->query_texts[24] = "Renamed";
    finder.search();
    ASSERT_TRUE(finder.next(d));
    EXPECT_EQ(d.friendly_name, "Living Room");
    EXPECT_FALSE(finder.next(d));
}

TEST_F(hid_fixture, DeviceReplacedOnTheSameNodeIsANewDevice) {
    struct replacement {
        std::wstring serial;
        int interface_number;
        std::string model_code;
        bool same_device;
    };
    // The kernel gives /dev/hidraw3 to whatever is plugged in after the first subwoofer.
    const std::string other_code{hid_subwoofer_model_codes[1]};
    const replacement cases[] = {
        {L"S1", 2, other_code, false},  // the other model
        {L"S2", 2, code, false},        // another unit of the model
        {L"S1", 0, code, false},        // another interface
        {L"S1", 2, code, true},         // the same one, plugged in again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model_code + " " + std::to_string(c.interface_number));
        api->devices.clear();
        api->add("/dev/hidraw3", L"S1", 2, "First", code);
        hid_device_finder finder(4, api);
        finder.search();
        hdevice_descriptor_t d;
        ASSERT_TRUE(finder.next(d));

        api->devices.clear();
        api->add("/dev/hidraw3", c.serial, c.interface_number, "Second", c.model_code);
        for (int search = 0; search < 2; ++search) {
            finder.search();
            ASSERT_TRUE(finder.next(d));
            EXPECT_EQ(d.address, "/dev/hidraw3");
            EXPECT_EQ(d.friendly_name, c.same_device ? "First" : "Second");
            EXPECT_EQ(d.model_code, c.model_code);
            EXPECT_EQ(d.port, c.interface_number);
            EXPECT_FALSE(finder.next(d));  // reported once per search
        }
        EXPECT_EQ(finder.connect(d)->info().model_code, c.model_code);
    }
}

// The node of a subwoofer that went away may be given to another device: a
// reconnect drives only the same unit again.
TEST_F(hid_fixture, ReconnectRefusesAnotherDeviceOnTheNode) {
    struct replacement {
        const char* name;
        std::wstring serial;
        int interface_number;
        std::string model_code;
        bool same_device;
    };
    const std::string other_code{hid_subwoofer_model_codes[1]};
    const replacement cases[] = {
        {"the other model", L"S1", 2, other_code, false},
        {"another unit of the model", L"S2", 2, code, false},
        {"another interface", L"S1", 0, code, false},
        {"the same one, plugged in again", L"S1", 2, code, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        api->devices.clear();
        api->add("/dev/hidraw3", L"S1", 2, "First", code);
        hid_device_finder finder(4, api);
        finder.search();
        hdevice_descriptor_t d;
        ASSERT_TRUE(finder.next(d));
        auto connection = finder.connect(d);
        ASSERT_TRUE(connection->is_open());

        api->devices.clear();
        auto now = api->add("/dev/hidraw3", c.serial, c.interface_number, "Second", c.model_code);
        if (c.same_device) {
            connection->reconnect(hook);
            EXPECT_TRUE(connection->is_open());
        } else {
            expect_dc_exception([&] { connection->reconnect(hook); },
                                "another device is connected in place of this one", "sendBytes");
            EXPECT_FALSE(connection->is_open());
            EXPECT_EQ(connection->readBytes(nullptr, 0, 0), 0u);
            EXPECT_THROW(connection->sendBytes("01", 2), dc_exception) << "nothing goes to it";
        }
    }
}

TEST_F(hid_fixture, QueryReplies) {
    auto dev = api->add("/dev/hidraw1", L"", 0, "x", "y");
    auto handle = api->open_path("/dev/hidraw1");
    dev->query_texts.clear();
    // a reply for another code, no reply, a reply of one byte (no text), a text cut at its zero byte
    dev->replies = {reply_report({23, 0, 'A'}), reply_report({22}), reply_report({22, 0, 'A', 'B', 0, 'C'})};
    EXPECT_EQ(query_text(*handle, 22), std::nullopt);
    EXPECT_EQ(query_text(*handle, 22), std::string());
    EXPECT_EQ(query_text(*handle, 22), "AB");
    EXPECT_EQ(static_cast<vyk_test::fake_hid_handle&>(*handle).last_timeout, 1000);
    EXPECT_EQ(query_text(*handle, 22), std::nullopt);  // nothing arrives
    dev->write_result = 10;
    dev->query_texts[22] = "PTQ10";
    EXPECT_EQ(query_text(*handle, 22), std::nullopt);  // report not written whole
}

TEST_F(hid_fixture, CommandsAndReplies) {
    auto dev = api->add("/dev/hidraw1", L"", 0, "n", code);
    hdevice_descriptor_t d;
    d.address = "/dev/hidraw1";
    hid_device_connection c(d, api);
    EXPECT_TRUE(c.is_open());

    dev->replies = {reply_report({0x16, 0x16, 0x41})};
    EXPECT_EQ(c.sendBytes("1603;", 5), 5u);
    EXPECT_EQ(dev->written.back(), report_of({1, 2, 0x16, 0x03}));
    char buf[64];
    ASSERT_EQ(c.readBytes(buf, sizeof buf, 0), 7u);
    EXPECT_EQ(std::string(buf, 7), "161641;");
    EXPECT_EQ(c.readBytes(buf, sizeof buf, 0), 0u);  // one reply per command

    c.sendBytes("1603", 4);
    EXPECT_EQ(dev->written.back(), report_of({1, 2, 0x16, 0x03}));
    c.sendBytes("", 0);
    EXPECT_EQ(dev->written.back(), report_of({1, 0}));

    // a reply longer than the buffer: the rest is lost
    dev->replies = {reply_report({0xAB, 0xCD})};
    c.sendBytes("05", 2);
    ASSERT_EQ(c.readBytes(buf, 3, 0), 3u);
    EXPECT_EQ(std::string(buf, 3), "ABC");
    EXPECT_EQ(c.readBytes(buf, sizeof buf, 0), 0u);

    // reports with length byte 0 or above 62 are no reply
    for (int n : {0, 63}) {
        dev->replies = {reply_report({1, 2, 3}, n)};
        c.sendBytes("06", 2);
        EXPECT_EQ(c.readBytes(buf, sizeof buf, 0), 0u) << n;
    }

    const auto written = dev->written.size();
    expect_dc_exception([&] { c.sendBytes("160", 3); }, "bad tx length", "sendBytes");
    expect_dc_exception([&] { c.sendBytes("1G", 2); }, "PARSER ERROR (read uint8 failed)", "read_uint8_t");
    const std::string too_long(126, '0');  // 63 bytes
    expect_dc_exception([&] { c.sendBytes(too_long.data(), too_long.size()); }, "bad tx length", "sendBytes");
    EXPECT_EQ(dev->written.size(), written);
    dev->write_result = 63;
    expect_dc_exception([&] { c.sendBytes("01", 2); }, "hid_write failed", "sendBytes");
}

// A subwoofer that stopped answering holds a cancel no longer than one slice
// of the read: once the hook has asked, no further slice begins. The slice
// under way is held until then (and then ends as its time running out would
// end it); had the hook not asked, slices would follow until the read's
// second ran out.
TEST_F(hid_fixture, AReadFromADeviceThatNeverAnswersEndsWhenTheHookAsks) {
    auto dev = api->add("/dev/hidraw1", L"", 0, "n", code);
    hdevice_descriptor_t d;
    d.address = "/dev/hidraw1";
    hid_device_connection c(d, api);
    dev->holds = true;
    const int before = dev->empty_reads;
    vyk::testing::interrupter cancel;
    char buf[64];
    EXPECT_EQ(vyk::testing::end_of_interrupted_wait(
                  cancel, [&] { c.read_interruptibly(buf, sizeof buf, 5000, cancel.hook()); }, [&] { dev->let_go(); }),
              "stopped");
    EXPECT_EQ(dev->empty_reads - before, 1) << "slices read";
    EXPECT_TRUE(c.is_open());
}

TEST_F(hid_fixture, OpenCloseReconnect) {
    auto dev = api->add("/dev/hidraw1", L"", 0, "n", code);
    hdevice_descriptor_t d;
    d.address = "/dev/hidraw2";
    expect_dc_exception([&] { hid_device_connection c(d, api); }, "failed to open hid device on path", "open_dev");
    hid_device_finder finder(4, api);
    expect_dc_exception([&] { finder.connect(d); }, "failed to open hid device on path", "open_dev");

    d.address = "/dev/hidraw1";
    auto c = finder.connect(d);
    EXPECT_EQ(c->info().address, "/dev/hidraw1");
    c->close(hook);
    c->close(hook);
    EXPECT_FALSE(c->is_open());
    EXPECT_EQ(dev->closes, 1);
    char buf[8];
    EXPECT_EQ(c->readBytes(buf, sizeof buf, 0), 0u);
    expect_dc_exception([&] { c->sendBytes("01", 2); }, "hid_write failed", "sendBytes");
    c->reconnect(hook);
    EXPECT_TRUE(c->is_open());
    EXPECT_EQ(dev->opens, 2);
    dev->openable = false;
    expect_dc_exception([&] { c->reconnect(hook); }, "failed to open hid device on path", "sendBytes");
    EXPECT_FALSE(c->is_open());
}
