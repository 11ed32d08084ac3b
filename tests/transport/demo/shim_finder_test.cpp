/*
 * Checks how the shim finder turns a list of demo shims into device descriptors and connections,
 * and how a shim_connection carries bytes to one shim. A descriptor's port is the shim's index in
 * the list: next() walks the list round and round, and connect() uses the port to pick the shim. A
 * null entry or an index past the end counts as no device. Closing a connection drops replies not
 * yet read, and ending one writes the shim's configuration file before the shim is reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "shim_test_support.h"
#include "transport/dc_exception.h"
#include "transport/descriptor_printer.h"
#include "transport/demo/device_shim_dqs.h"
#include "transport/demo/device_shim_ven_ia.h"
#include "transport/demo/shim_connection.h"
#include "transport/demo/shim_finder.h"

using namespace vyk::device_shim;
using vyk::mini_pals::discovery_and_connection::dc_exception;
using vyk::mini_pals::discovery_and_connection::device_connection;
using vyk::mini_pals::discovery_and_connection::device_connection_interruption_hook;

namespace {

std::shared_ptr<device_shim> listed_amplifier(const std::string& file_text = "{}", const std::string& path = {}) {
    return std::make_shared<device_shim_ven_ia>(path, std::istringstream(file_text));
}

// One readBytes call: it returns what arrived within the timeout, at most 4096 bytes, and an empty
// string when nothing came.
std::string read_all(device_connection& c, std::uint64_t timeout_ms = shim_test::reply_wait_ms) {
    char buffer[4096];
    return std::string(buffer, c.readBytes(buffer, sizeof buffer, timeout_ms));
}

std::string send_and_read(device_connection& c, std::string_view text) {
    c.sendBytes(text.data(), text.size());
    return read_all(c);
}

// A call where next() fails records 999, a port no list here reaches, so failures show up in the
// sequence.
std::vector<std::uint16_t> ports_of_next(shim_finder& finder, int calls) {
    std::vector<std::uint16_t> ports;
    for (int i = 0; i < calls; ++i) {
        hdevice_descriptor_t d;
        ports.push_back(finder.next(d) ? d.port : 999);
    }
    return ports;
}

}  // namespace

TEST(shim_finder, reports_the_devices_round_and_round_starting_after_the_first) {
    shim_finder finder({listed_amplifier(R"({"__friendly_name":"A"})"), listed_amplifier(), listed_amplifier()});
    finder.search();
    // With three shims the first next() gives port 1, not 0, and the walk then goes on to 2 and
    // back to 0.
    EXPECT_EQ(ports_of_next(finder, 5), (std::vector<std::uint16_t>{1, 2, 0, 1, 2}));

    shim_finder single({listed_amplifier(R"({"__friendly_name":"A","__serial_number":"S9"})")});
    hdevice_descriptor_t d;
    ASSERT_TRUE(single.next(d));
    EXPECT_EQ(d, (hdevice_descriptor_t{finder_slots::demo, false, 0, "demo mode", "A", "VENINT01", "S9",
                                       connection_kinds::demo}));
    // A single shim is reported again on the second call.
    EXPECT_TRUE(single.next(d));
}

TEST(shim_finder, empty_lists_and_empty_entries) {
    shim_finder none({});
    hdevice_descriptor_t d;
    EXPECT_FALSE(none.next(d));

    shim_finder gaps({listed_amplifier(), nullptr, listed_amplifier()});
    // A null entry is not skipped: on its turn next() returns false. So after the null at index 1
    // come 2 and 0, and then the null again.
    EXPECT_EQ(ports_of_next(gaps, 4), (std::vector<std::uint16_t>{999, 2, 0, 999}));
}

TEST(shim_finder, connect_refuses_indices_without_a_device) {
    std::vector<std::shared_ptr<device_shim>> six;
    for (int i = 0; i < 6; ++i) {
        six.push_back(i == 4 ? nullptr : listed_amplifier());
    }
    shim_finder finder(std::move(six));
    // 6 is one past the end, 4 is the null entry and 65535 is far out of range; each must throw
    // rather than return.
    for (const std::uint16_t port : {6, 4, 65535}) {
        hdevice_descriptor_t d;
        d.port = port;
        try {
            finder.connect(d);
            ADD_FAILURE() << "port " << port;
        } catch (const dc_exception& e) {
            EXPECT_STREQ(e.what(), "Invalid shim path");
            EXPECT_STREQ(e.where(), "connect");
        }
    }
    hdevice_descriptor_t d;
    d.port = 5;
    d.friendly_name = "kept";
    // The connection keeps the descriptor it was given, so the friendly name is the caller's, not
    // the shim's.
    const auto connection = finder.connect(d);
    ASSERT_TRUE(connection);
    EXPECT_TRUE(connection->is_open());
    EXPECT_EQ(connection->info().friendly_name, "kept");
}

TEST(shim_connection, moves_bytes_and_resets_the_device_on_close_and_reconnect) {
    auto sub = std::shared_ptr<device_shim>(std::make_shared<device_shim_dqs>("", 1, std::istringstream("{}")));
    shim_connection c(sub, sub->describe(0));
    char byte;
    // With nothing sent, a zero timeout returns at once with no bytes.
    EXPECT_EQ(c.readBytes(&byte, 1, 0), 0u);
    EXPECT_EQ(c.sendBytes("SPC1234;", 8), 8u);
    EXPECT_EQ(read_all(c), ";");

    const device_connection_interruption_hook hook;
    c.sendBytes("CPC?;", 5);
    // Reading one byte proves the reply is already waiting, so the empty read after close() shows
    // that close() dropped it.
    ASSERT_EQ(c.readBytes(&byte, 1, shim_test::reply_wait_ms), 1u);
    c.close(hook);
    EXPECT_FALSE(c.is_open());
    EXPECT_EQ(read_all(c, shim_test::silence_ms), "") << "pending replies are gone";
    c.reconnect(hook);
    EXPECT_TRUE(c.is_open());
    EXPECT_EQ(send_and_read(c, "CPC?;"), "CPC0;") << "the new passcode locks the new connection";
    c.close(hook);
    // A second close() on a closed connection is allowed and leaves it closed.
    c.close(hook);
    EXPECT_FALSE(c.is_open());
}

class shim_connection_file : public shim_test::log_folder_test {};

TEST_F(shim_connection_file, the_end_of_a_connection_writes_the_file_and_resets_the_device) {
    const auto path = file("VEN_ia_demo.json");
    auto amp = listed_amplifier("{}", path.string());
    {
        shim_connection c(amp, amp->describe(0));
        // The end of the scope destroys the connection, which writes the file before the shim is
        // reset.
        EXPECT_EQ(send_and_read(c, "Z1VOL-11;PRGB1ABC;"), ";;");
    }
    const auto saved = nlohmann::json::parse(shim_test::read_file(path));
    EXPECT_EQ(saved.at("Z1VOL"), "-11");
    EXPECT_EQ(saved.at("PRGB1"), "ABC") << "written before the reset";
    shim_connection again(amp, amp->describe(0));
    // Z1VOL keeps the value written before, while PRGB1 was emptied by the reset.
    EXPECT_EQ(send_and_read(again, "PRGB1?;Z1VOL?;"), "PRGB1;Z1VOL-11;");
}
