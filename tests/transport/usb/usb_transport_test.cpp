/*
 * Tests the USB transport against a fake USB API. The cases cover how the finder reports catalog
 * devices and keeps their ports across searches, how string descriptors are decoded, and which
 * connection class connect picks for a catalog row. They also cover pipe choice, write and read
 * timeouts, transfer errors and the resulting close, reconnecting, and the Renesas drain after
 * each read. Devices come from add_device. The fixture's open builds a connection directly,
 * without a finder, and reconnects it once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "transport/expect_dc_exception.h"
#include "fake_usb_api.h"
#include "transport/interrupter.h"
#include "transport/usb/libusb_device_connection.h"
#include "transport/usb/usb_device_finder.h"
#include "transport/usb/usb_string_descriptor.h"

using namespace vyk::mini_pals::discovery_and_connection;
using vyk_test::fake_usb_api;
using vyk_test::fake_usb_device;
using vyk_test::string_descriptor;
using vyk::mini_pals::usb_transfer_type;
using vyk::mini_pals::usb_device_summary;
namespace usb_result = vyk::mini_pals::usb_result;

namespace {

// Looks up the catalog entry with this model code. An unknown code records a test failure.
const usb_device_entry& row(const std::string& model_code) {
    const auto& table = usb_device_table();
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.model_code == model_code; });
    EXPECT_NE(it, table.end()) << model_code;
    return *it;
}

constexpr usb_transfer_type bulk = usb_transfer_type::bulk;
constexpr usb_transfer_type interrupt = usb_transfer_type::interrupt;

// A device of `entry` with both strings, and pipes of both kinds on two interfaces.
std::shared_ptr<fake_usb_device> add_device(fake_usb_api& api, const usb_device_entry& entry, std::string path,
                                            std::uint16_t release = 0x0100) {
    // The last two summary fields are the product and serial string indices, 2 and 3, which match
    // the strings set below. Setting either index to 0 hides that string.
    auto d = api.add({std::move(path), entry.vendor_id, entry.product_id, release, 2, 3});
    d->strings[2] = string_descriptor(u"Basement Sub");
    d->strings[3] = string_descriptor(u"SN123");
    // Interface 0 has only interrupt pipes: 0x81 in and 0x02 out. Interface 1 has an interrupt
    // input 0x83, two bulk inputs 0x84 and 0x85, and a bulk output 0x06. PipeChoice relies on this
    // layout.
    d->interfaces = {
        {0, {{0x81, interrupt, 64}, {0x02, interrupt, 64}}},
        {1, {{0x83, interrupt, 64}, {0x84, bulk, 512}, {0x85, bulk, 512}, {0x06, bulk, 512}}},
    };
    return d;
}

struct usb_fixture : ::testing::Test {
    std::shared_ptr<fake_usb_api> api = std::make_shared<fake_usb_api>();
    const device_connection_interruption_hook hook;

    // Uses an empty descriptor. The entry and path alone pick the fake device, and reconnect is
    // what opens and claims it.
    std::shared_ptr<libusb_device_connection> open(const usb_device_entry& entry, const std::string& path,
                                                   bool renesas = false) {
        hdevice_descriptor_t d;
        std::shared_ptr<libusb_device_connection> c =
            renesas ? std::make_shared<renesas_usb_device_connection>(d, entry, path, api)
                    : std::make_shared<libusb_device_connection>(d, entry, path, api);
        c->reconnect(hook);
        return c;
    }
};

using vyk::testing::expect_dc_exception;

}  // namespace

TEST_F(usb_fixture, FinderReportsProbedDevices) {
    auto first = add_device(*api, row("DQ8"), "usb:1-1");
    auto second = add_device(*api, row("DQ10"), "usb:1-2");
    second->summary.product_string_index = 0;  // no product string: the catalog's name
    second->summary.serial_string_index = 0;   // no serial number: "NA"
    add_device(*api, row("DQ12"), "usb:1-3")->openable = false;
    add_device(*api, row("DQ15"), "usb:1-4")->interfaces.resize(1);  // no interface for the pipes
    auto other = add_device(*api, row("DQ18"), "usb:1-5");
    other->summary.vendor_id = 0x1234;  // not a catalog device

    // The 3 is the finder index, which is copied into every descriptor that next fills.
    usb_device_finder finder(3, api);
    finder.search();
    hdevice_descriptor_t d;
    // Of the five devices only two are reported. The unopenable one, the one missing the second
    // interface, and the one with a foreign vendor id are skipped. Ports are numbered from 0 in
    // the order devices were found, and the address is "USB: " followed by the port.
    ASSERT_TRUE(finder.next(d));
    EXPECT_EQ(d.finder_index, 3u);
    EXPECT_FALSE(d.withdrawn);
    EXPECT_EQ(d.port, 0);
    EXPECT_EQ(d.address, "USB: 0");
    EXPECT_EQ(d.friendly_name, "Basement Sub");
    EXPECT_EQ(d.model_code, "DQ8");
    EXPECT_EQ(d.serial_number, "SN123");
    EXPECT_EQ(d.connection_kind, 1);
    ASSERT_TRUE(finder.next(d));
    EXPECT_EQ(d.port, 1);
    EXPECT_EQ(d.address, "USB: 1");
    EXPECT_EQ(d.friendly_name, row("DQ10").display_name);
    EXPECT_EQ(d.serial_number, "NA");

    hdevice_descriptor_t none;
    none.finder_index = 77;
    none.address = "untouched";
    // With nothing left, next returns false, but it still writes the finder index and leaves the
    // other fields alone.
    EXPECT_FALSE(finder.next(none));
    EXPECT_EQ(none.finder_index, 3u);
    EXPECT_EQ(none.address, "untouched");

    // found again: same id, strings of the first discovery
    first->strings[2] = string_descriptor(u"Renamed");
    // A device found again keeps its port and the strings read at its first discovery, so the
    // rename is not seen.
    finder.search();
    ASSERT_TRUE(finder.next(d));
    EXPECT_EQ(d.port, 0);
    EXPECT_EQ(d.friendly_name, "Basement Sub");
    ASSERT_TRUE(finder.next(d));
    EXPECT_EQ(d.port, 1);
    EXPECT_FALSE(finder.next(d));

    // a known device that cannot be probed is not reported by that search
    first->openable = false;
    // The unprobeable device is dropped from this search only. The other device keeps port 1 and
    // is not renumbered to 0.
    finder.search();
    ASSERT_TRUE(finder.next(d));
    EXPECT_EQ(d.port, 1);
    EXPECT_FALSE(finder.next(d));
}

TEST_F(usb_fixture, SubwooferRowsMatchByReleaseNumber) {
    // USB8 and USB8A share vendor and product ids, so only the release number tells them apart.
    const auto& a = row("USB8");
    const auto& b = row("USB8A");
    ASSERT_EQ(a.product_id, b.product_id);
    // The ids come from USB8's row, but release 0x0101 matches USB8A. The 0x0130 device matches
    // neither row and is not reported.
    add_device(*api, a, "usb:2-1", 0x0101);
    add_device(*api, a, "usb:2-2", 0x0130);  // no row has this release number
    usb_device_finder finder(3, api);
    finder.search();
    hdevice_descriptor_t d;
    ASSERT_TRUE(finder.next(d));
    EXPECT_EQ(d.model_code, "USB8A");
    EXPECT_FALSE(finder.next(d));
}

TEST(UsbStringDescriptor, LengthByteIsChecked) {
    // Byte 0 is the descriptor length and byte 1 its type. The UTF-16LE text follows, so this
    // length of 8 holds three characters.
    const std::uint8_t good[] = {8, 3, 'S', 0, 'u', 0, 'b', 0};
    EXPECT_EQ(usb_string_descriptor_text(good, 8), "Sub");
    EXPECT_EQ(usb_string_descriptor_text(good, 6), "Su");  // length beyond what arrived
    const std::uint8_t odd[] = {7, 3, 'S', 0, 'u', 0, 'b', 0};
    // An odd length drops the incomplete last unit: 7 - 2 = 5 bytes gives two whole characters.
    EXPECT_EQ(usb_string_descriptor_text(odd, 8), "Su");
    const std::uint8_t tiny[] = {1, 3, 'S', 0};
    EXPECT_EQ(usb_string_descriptor_text(tiny, 4), "");
    const std::uint8_t zero[] = {0, 3};
    EXPECT_EQ(usb_string_descriptor_text(zero, 2), "");
    EXPECT_EQ(usb_string_descriptor_text(good, 0), "");
    const std::uint8_t wide[] = {6, 3, 0xAC, 0x20, 0x3D, 0xD8};  // euro sign, then half a surrogate pair
    // The euro sign becomes three UTF-8 bytes, and the unpaired surrogate becomes the three-byte
    // replacement character.
    EXPECT_EQ(usb_string_descriptor_text(wide, 6), "\xE2\x82\xAC\xEF\xBF\xBD");
}

TEST_F(usb_fixture, ConnectChoosesConnectionByRow) {
    add_device(*api, row("DQ8"), "usb:1-1");
    add_device(*api, row("VENPRE01"), "usb:1-2");
    auto sub = add_device(*api, row("USB8"), "usb:1-3", 0x0100);
    std::chrono::milliseconds slept{0};
    // The injected sleep adds up the delays of the adapter's start sequence, so the test takes no
    // real time.
    usb_device_finder finder(3, api, [&](std::chrono::milliseconds d) { slept += d; });
    finder.search();
    std::vector<hdevice_descriptor_t> found(3);
    for (auto& d : found) ASSERT_TRUE(finder.next(d));

    // The finder reports devices in the order they were added, so found[0..2] are DQ8, VENPRE01
    // and USB8.
    auto plain = finder.connect(found[0]);
    EXPECT_NE(std::dynamic_pointer_cast<libusb_device_connection>(plain), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<renesas_usb_device_connection>(plain), nullptr);
    EXPECT_TRUE(plain->is_open());
    EXPECT_EQ(plain->info().model_code, "DQ8");

    auto renesas = finder.connect(found[1]);
    EXPECT_NE(std::dynamic_pointer_cast<renesas_usb_device_connection>(renesas), nullptr);

    // the older subwoofers: wrapped in the adapter, which runs its start sequence
    auto adapted = finder.connect(found[2]);
    // The adapter is not a usb_device_connection at all, which is how these tests tell it apart
    // from the plain connections.
    EXPECT_EQ(std::dynamic_pointer_cast<usb_device_connection>(adapted), nullptr);
    EXPECT_TRUE(adapted->is_open());
    // Starting the adapter sends the control values 0 and then 0x80, and sleeps 100 ms in total.
    EXPECT_EQ(sub->control_values, (std::vector<std::uint16_t>{0, 0x80}));
    EXPECT_EQ(slept, std::chrono::milliseconds(100));

    hdevice_descriptor_t unknown;
    // Port 9 was never reported by this finder, so connect refuses it.
    unknown.port = 9;
    expect_dc_exception([&] { finder.connect(unknown); }, "The device is no longer available", "connect");
}

TEST_F(usb_fixture, DeviceReplacedOnTheSamePortIsANewDevice) {
    enum class opened_as { adapter, renesas };
    struct replacement {
        std::string model_code;
        std::uint16_t release;
        std::u16string serial;
        bool same_device;
        opened_as connection;
    };
    // A subwoofer (release 0x0100, serial SN123) was on usb:1-1; then this is.
    const replacement cases[] = {
        {"VENPRE01", 0x0100, u"SN123", false, opened_as::renesas},
        {"USB8A", 0x0101, u"SN123", false, opened_as::adapter},  // same ids, another release number
        {"USB8", 0x0100, u"SN124", false, opened_as::adapter},   // another unit of the model
        {"USB8", 0x0100, u"SN123", true, opened_as::adapter},    // the same one, plugged in again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model_code + " " + std::to_string(c.release));
        // Each case starts from a fresh finder that has seen only the original USB8 unit, with
        // serial SN123, on usb:1-1.
        api->devices.clear();
        add_device(*api, row("USB8"), "usb:1-1", 0x0100);
        usb_device_finder finder(3, api, [](std::chrono::milliseconds) {});
        finder.search();
        hdevice_descriptor_t d;
        ASSERT_TRUE(finder.next(d));

        api->devices.clear();
        auto now = add_device(*api, row(c.model_code), "usb:1-1", c.release);
        now->strings[2] = string_descriptor(u"Replacement");
        now->strings[3] = string_descriptor(c.serial);
        // A different unit on the same path gets a new port, 1. Only the identical model, release
        // and serial keep port 0.
        const std::uint16_t port = c.same_device ? 0 : 1;
        // Two searches check that the choice is stable and that the device is reported once per
        // search.
        for (int search = 0; search < 2; ++search) {
            finder.search();
            ASSERT_TRUE(finder.next(d));
            EXPECT_EQ(d.port, port);
            EXPECT_EQ(d.model_code, c.same_device ? "USB8" : c.model_code);
            // The same unit keeps the name from its first discovery, even though its product
            // string now reads "Replacement".
            EXPECT_EQ(d.friendly_name, c.same_device ? "Basement Sub" : "Replacement");
            EXPECT_FALSE(finder.next(d));  // reported once per search
        }

        auto connection = finder.connect(d);
        EXPECT_EQ(connection->info().model_code, d.model_code);
        if (c.connection == opened_as::renesas) {
            EXPECT_NE(std::dynamic_pointer_cast<renesas_usb_device_connection>(connection), nullptr);
        } else {
            EXPECT_EQ(std::dynamic_pointer_cast<usb_device_connection>(connection), nullptr);  // the adapter
            // Whichever model the adapter wraps, it runs the same start sequence on the new
            // device.
            EXPECT_EQ(now->control_values, (std::vector<std::uint16_t>{0, 0x80}));
        }
    }
}

// A connection that lost its device reconnects to whatever sits on the port
// now: only the same unit (model, release, serial number) is driven again.
TEST_F(usb_fixture, ReconnectRefusesAnotherDeviceOnThePort) {
    struct replacement {
        const char* name;
        std::string model_code;
        std::uint16_t release;
        std::u16string serial;
        bool same_device;
    };
    const replacement cases[] = {
        {"another model", "VENPRE01", 0x0100, u"SN123", false},
        {"another release", "USB8A", 0x0101, u"SN123", false},
        {"another unit of the model", "USB8", 0x0100, u"SN124", false},
        {"the same one, plugged in again", "USB8", 0x0100, u"SN123", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        api->devices.clear();
        add_device(*api, row("USB8"), "usb:1-1", 0x0100);
        usb_device_finder finder(3, api, [](std::chrono::milliseconds) {});
        finder.search();
        hdevice_descriptor_t d;
        ASSERT_TRUE(finder.next(d));
        // Connects first, so reconnect below works from a connection that already had a device.
        auto connection = finder.connect(d);
        ASSERT_TRUE(connection->is_open());

        api->devices.clear();
        auto now = add_device(*api, row(c.model_code), "usb:1-1", c.release);
        // Only the serial string is replaced. The product string stays as add_device set it.
        now->strings[3] = string_descriptor(c.serial);
        if (c.same_device) {
            connection->reconnect(hook);
            EXPECT_TRUE(connection->is_open());
        } else {
            // The refusal is reported under libusb_open and leaves the connection closed, before
            // any interface is claimed or any value sent.
            expect_dc_exception([&] { connection->reconnect(hook); },
                                "another device is connected in place of this one", "libusb_open");
            EXPECT_FALSE(connection->is_open());
            EXPECT_TRUE(now->control_values.empty()) << "nothing was sent to it";
            EXPECT_TRUE(now->claimed.empty());
        }
    }
}

TEST_F(usb_fixture, PipeChoice) {
    // models without release number: bulk pipes of the second interface
    auto d = add_device(*api, row("DQ8"), "usb:1-1");
    auto c = open(row("DQ8"), "usb:1-1");
    // A model without a release number claims interface 1 only. It writes to the bulk output 0x06,
    // and it reads from 0x84, the first bulk input, not 0x85.
    EXPECT_EQ(d->claimed, std::vector<int>{1});
    c->sendBytes("x", 1);
    char buf[512];
    d->in_packets.push_back({'y'});
    EXPECT_EQ(c->readBytes(buf, sizeof buf, 100), 1u);
    ASSERT_EQ(d->transfers.size(), 2u);
    EXPECT_EQ(d->transfers[0].endpoint, 0x06);
    EXPECT_EQ(d->transfers[0].type, bulk);
    EXPECT_EQ(d->transfers[1].endpoint, 0x84);  // the first bulk input pipe
    EXPECT_EQ(d->transfers[1].type, bulk);

    // subwoofers with release number: interrupt pipes of the first interface
    auto s = add_device(*api, row("USB8"), "usb:1-2");
    auto sc = open(row("USB8"), "usb:1-2");
    // A subwoofer row with a release number claims interface 0 and writes to its interrupt output
    // 0x02.
    EXPECT_EQ(s->claimed, std::vector<int>{0});
    sc->sendBytes("t0;", 3);
    EXPECT_EQ(s->transfers.back().endpoint, 0x02);
    EXPECT_EQ(s->transfers.back().type, interrupt);

    // missing pipes and interfaces
    auto no_in = add_device(*api, row("DQ10"), "usb:1-3");
    // An interrupt input is not accepted in place of a bulk input for this model, so opening fails
    // in query_pipe.
    no_in->interfaces[1].endpoints = {{0x06, bulk, 512}, {0x83, interrupt, 64}};
    expect_dc_exception([&] { open(row("DQ10"), "usb:1-3"); }, "Failed to find a valid input pipe", "query_pipe");
    auto no_out = add_device(*api, row("DQ12"), "usb:1-4");
    no_out->interfaces[1].endpoints = {{0x84, bulk, 512}};
    expect_dc_exception([&] { open(row("DQ12"), "usb:1-4"); }, "Failed to find a valid output pipe", "query_pipe");
    auto one = add_device(*api, row("DQ15"), "usb:1-5");
    one->interfaces.resize(1);
    // With one interface, claiming interface 1 fails. That is reported like a busy claim: "dev
    // handle error" from libusb_claim_interface.
    expect_dc_exception([&] { open(row("DQ15"), "usb:1-5"); }, "dev handle error", "libusb_claim_interface");
    add_device(*api, row("DQ18"), "usb:1-6")->claim_result = usb_result::error_busy;
    expect_dc_exception([&] { open(row("DQ18"), "usb:1-6"); }, "dev handle error", "libusb_claim_interface");
    // A path with no device fails at open rather than at claim.
    expect_dc_exception([&] { open(row("DQ18"), "usb:9-9"); }, "dev handle error", "libusb_open");
}

TEST_F(usb_fixture, Timeouts) {
    auto d = add_device(*api, row("DQ8"), "usb:1-1");
    auto c = open(row("DQ8"), "usb:1-1");
    c->sendBytes("", 0);
    // The write timeout is 500 ms plus 50 ms per byte: 0 bytes gives 500, and 10 bytes gives 500 +
    // 500 = 1000.
    EXPECT_EQ(d->transfers.back().timeout_ms, 500u);  // an empty write waits 500 ms
    c->sendBytes("0123456789", 10);
    EXPECT_EQ(d->transfers.back().timeout_ms, 1000u);  // 50 ms per byte plus 500 ms

    char buf[512];
    // A read that times out with nothing received returns 0 and leaves the connection open. The
    // transfer uses the caller's wait of 250 ms.
    EXPECT_EQ(c->readBytes(buf, sizeof buf, 250), 0u);  // nothing arrived: 0, still open
    EXPECT_EQ(d->transfers.back().timeout_ms, 250u);
    EXPECT_TRUE(c->is_open());
    c->readBytes(buf, sizeof buf, 0);
    // A wait of 0 becomes 1 ms, so the transfer always has a bound.
    EXPECT_EQ(d->transfers.back().timeout_ms, 1u);  // never "no bound"
    const auto transfers = d->transfers.size();
    // -5 cast to unsigned is a negative wait, which returns 0 without any transfer.
    EXPECT_EQ(c->readBytes(buf, sizeof buf, static_cast<std::uint64_t>(-5)), 0u);  // negative: no transfer
    EXPECT_EQ(d->transfers.size(), transfers);

    // a pipe timeout shorter than the wait bounds the transfer, and running into it fails
    c->set_timeout(700);
    c->readBytes(buf, sizeof buf, 250);
    EXPECT_EQ(d->transfers.back().timeout_ms, 250u);
    d->write_result = usb_result::error_timeout;
    expect_dc_exception([&] { c->sendBytes("0123456789", 10); }, "Failed to write to get overlapped result",
                        "sendBytes");
    EXPECT_EQ(d->transfers.back().timeout_ms, 700u);
    EXPECT_FALSE(c->is_open());
}

// A device that stopped answering holds a cancel no longer than one slice of
// the read: given an hour, far beyond the tests' patience, the wait ends in a
// test's time only when the hook asks.
TEST_F(usb_fixture, AReadFromADeviceThatNeverAnswersEndsWhenTheHookAsks) {
    auto d = add_device(*api, row("DQ8"), "usb:1-1");
    auto c = open(row("DQ8"), "usb:1-1");
    // The fake device now blocks every read until the hook cancels it.
    d->waits = true;
    vyk::testing::interrupter cancel;
    char buf[512];
    // The read is given an hour, so only the interrupter's cancel can end it within the test's
    // time. The wait must end as "stopped".
    EXPECT_EQ(vyk::testing::end_of_interrupted_wait(
                  cancel, [&] { c->read_interruptibly(buf, sizeof buf, vyk::testing::an_hour_ms, cancel.hook()); }),
              "stopped");
    // A cancelled read leaves the connection open.
    EXPECT_TRUE(c->is_open());
}

TEST_F(usb_fixture, ReadTimeoutKeepsWhatArrived) {
    auto d = add_device(*api, row("DQ8"), "usb:1-1");
    auto c = open(row("DQ8"), "usb:1-1");
    char buf[512];
    // the wait ran out after a packet: the packet is the read, the connection stays open
    d->in_packets.push_back({'a', 'b'});
    // The transfer reports a timeout but delivers the packet, and the read returns those 2 bytes
    // as its result.
    d->read_result = usb_result::error_timeout;
    ASSERT_EQ(c->readBytes(buf, sizeof buf, 250), 2u);
    EXPECT_EQ(std::string(buf, 2), "ab");
    EXPECT_TRUE(c->is_open());
    // running into the shorter pipe timeout is a failed transfer
    c->set_timeout(100);
    d->in_packets.push_back({'c'});
    expect_dc_exception([&] { c->readBytes(buf, sizeof buf, 250); },
                        "Failed to write to get overlapped result. Error = -7", "readBytes");
    EXPECT_EQ(d->transfers.back().timeout_ms, 100u);
    EXPECT_FALSE(c->is_open());
}

TEST_F(usb_fixture, TransferErrors) {
    struct error_case {
        bool write;
        int result;
        std::string message;
        bool open_after;
    };
    const error_case cases[] = {
        {true, usb_result::error_timeout, "Timeout while writing to the USB pipe", true},
        {true, usb_result::error_no_device, "Failed to write to the USB pipe. error = -4", false},
        {true, usb_result::error_io, "Failed to write to get overlapped result", false},
        {true, usb_result::error_pipe, "Failed to write to get overlapped result", false},
        {false, usb_result::error_no_device, "Failed to read from the USB pipe", false},
        {false, usb_result::error_io, "Failed to write to get overlapped result. Error = -1", false},
        {false, usb_result::error_overflow, "Failed to write to get overlapped result. Error = -8", false},
    };
    int n = 0;
    for (const auto& ec : cases) {
        // Each case uses its own path and device, so a connection closed by one case cannot affect
        // the next.
        const std::string path = "usb:3-" + std::to_string(++n);
        auto d = add_device(*api, row("DQ8"), path);
        auto c = open(row("DQ8"), path);
        char buf[512];
        if (ec.write) {
            // Only a plain write timeout keeps the connection open. Every other write and read
            // error closes it, and the fake records "close" as its last event.
            d->write_result = ec.result;
            expect_dc_exception([&] { c->sendBytes("abc", 3); }, ec.message, "sendBytes");
        } else {
            d->in_packets.push_back({'x'});
            d->read_result = ec.result;
            expect_dc_exception([&] { c->readBytes(buf, sizeof buf, 100); }, ec.message, "readBytes");
        }
        EXPECT_EQ(c->is_open(), ec.open_after) << ec.message;
        if (!ec.open_after) {
            EXPECT_EQ(d->events.back(), "close") << ec.message;
        }
    }
}

TEST_F(usb_fixture, ShortWriteIsAnError) {
    auto d = add_device(*api, row("DQ8"), "usb:1-1");
    auto c = open(row("DQ8"), "usb:1-1");
    d->write_accepts = 2;
    // A transfer that accepts fewer bytes than given throws with both counts, here 2 of 4.
    expect_dc_exception([&] { c->sendBytes("abcd", 4); }, "Short write to the USB pipe: 2 of 4 bytes", "sendBytes");
    // With this setting back at -1, the whole write goes through and returns 4.
    d->write_accepts = -1;
    EXPECT_EQ(c->sendBytes("abcd", 4), 4u);
    EXPECT_EQ(d->transfers.back().data, (std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}));
}

TEST_F(usb_fixture, ClosedConnection) {
    auto d = add_device(*api, row("DQ8"), "usb:1-1");
    auto c = open(row("DQ8"), "usb:1-1");
    // reopening an open connection closes it first
    c->reconnect(hook);
    // Reconnecting an open connection releases the interface and closes the device before opening
    // and claiming it again.
    EXPECT_EQ(d->events, (std::vector<std::string>{"open", "claim 1", "release 1", "close", "open", "claim 1"}));
    EXPECT_TRUE(c->is_open());
    EXPECT_TRUE(c->control_request(0x80));
    // Closing twice is allowed. After close, control_request returns false, and the fake records
    // no value for it.
    c->close(hook);
    c->close(hook);
    EXPECT_FALSE(c->is_open());
    EXPECT_FALSE(c->control_request(0));
    EXPECT_EQ(d->control_values, std::vector<std::uint16_t>{0x80});
    char buf[8];
    // A closed connection reports writes as error -4, the same text as a vanished device.
    expect_dc_exception([&] { c->sendBytes("a", 1); }, "Failed to write to the USB pipe. error = -4", "sendBytes");
    expect_dc_exception([&] { c->readBytes(buf, sizeof buf, 10); }, "Failed to read from the USB pipe", "readBytes");
    c->reconnect(hook);
    EXPECT_TRUE(c->is_open());
    // Three opens: the fixture's, the reconnect above, and this one after the close.
    EXPECT_EQ(std::count(d->events.begin(), d->events.end(), "open"), 3);
}

TEST_F(usb_fixture, ReadsWholePacketsAndKeepsTheRest) {
    auto d = add_device(*api, row("DQ8"), "usb:1-1");
    auto c = open(row("DQ8"), "usb:1-1");
    d->in_packets.push_back({'h', 'e', 'l', 'l', 'o', ';'});
    char buf[4];
    ASSERT_EQ(c->readBytes(buf, 4, 100), 4u);
    // The read asks for a whole 512-byte packet even though the caller's buffer holds only 4
    // bytes.
    EXPECT_EQ(d->transfers.back().length, 512);  // one whole packet of the input pipe
    EXPECT_EQ(std::string(buf, 4), "hell");
    const auto transfers = d->transfers.size();
    // The two leftover bytes come from the connection's own buffer, with no new transfer.
    ASSERT_EQ(c->readBytes(buf, 4, 100), 2u);
    EXPECT_EQ(std::string(buf, 2), "o;");
    EXPECT_EQ(d->transfers.size(), transfers);
}

TEST_F(usb_fixture, RenesasDrainsOnePacketAfterEachRead) {
    auto d = add_device(*api, row("VENPRE01"), "usb:1-1");
    // The true flag makes the fixture build the Renesas connection.
    auto c = open(row("VENPRE01"), "usb:1-1", true);
    d->in_packets = {{'o', 'k', ';'}, {'s', 't', 'a', 'l', 'e'}};
    char buf[512];
    // The read takes "ok;". A second 512-byte transfer with the drain timeout then discards the
    // stale packet, leaving the queue empty.
    ASSERT_EQ(c->readBytes(buf, sizeof buf, 100), 3u);
    ASSERT_EQ(d->transfers.size(), 2u);
    EXPECT_EQ(d->transfers[1].length, 512);  // a whole packet, not one byte
    EXPECT_EQ(d->transfers[1].timeout_ms, renesas_usb_device_connection::drain_timeout_ms);
    EXPECT_TRUE(d->in_packets.empty());

    // also after a timeout and for a negative timeout
    EXPECT_EQ(c->readBytes(buf, sizeof buf, 100), 0u);
    EXPECT_EQ(d->transfers.size(), 4u);
    EXPECT_EQ(c->readBytes(buf, sizeof buf, static_cast<std::uint64_t>(-1)), 0u);
    EXPECT_EQ(d->transfers.size(), 5u);

    // not when the read throws
    d->in_packets.push_back({'x'});
    d->read_result = usb_result::error_io;
    // When the read throws there is no drain, so only the failed read is added (5 to 6).
    EXPECT_THROW(c->readBytes(buf, sizeof buf, 100), dc_exception);
    EXPECT_EQ(d->transfers.size(), 6u);
}

TEST(UsbDeviceTable, MatchesByIdsAndReleaseNumber) {
    // The -1 in the entry makes it match any release number. An entry with a release number, like
    // 0x0103 below, matches that exact value only.
    usb_device_entry plain{{}, "X", "X", -1, false, 0x1111, 0x0002};
    usb_device_entry sub{{}, "S", "S", 0x0103, false, 0x1111, 0x0003};
    usb_device_summary dev{"usb:1-1", 0x1111, 0x0002, 0x0999, 0, 0};
    EXPECT_TRUE(entry_matches(plain, dev));  // any release number
    dev.vendor_id = 0x1112;
    EXPECT_FALSE(entry_matches(plain, dev));
    usb_device_summary subdev{"usb:1-2", 0x1111, 0x0003, 0x0103, 0, 0};
    EXPECT_TRUE(entry_matches(sub, subdev));
    subdev.release_number = 0x0104;
    EXPECT_FALSE(entry_matches(sub, subdev));
}
