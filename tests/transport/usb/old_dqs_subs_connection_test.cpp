/*
 * Tests the adapter from make_old_dqs_subs_connection over a scripted inner connection. fake_inner
 * logs sends, closes, reconnects, control requests and timeout changes as text events, and answers
 * reads from a queue. The injected sleep logs "sleep N" into the same list, so start, close and
 * pseudo-command steps can be compared as one ordered sequence. open() runs the start sequence and
 * then clears the logs, so each test sees only its own traffic.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "log_capture.h"
#include "transport/expect_dc_exception.h"
#include "transport/usb/old_dqs_subs_connection.h"

using namespace vyk::mini_pals::discovery_and_connection;
using vyk::usb_devices::make_old_dqs_subs_connection;

namespace {

/// The wrapped USB connection: records what the adapter does with it.
class fake_inner final : public usb_device_connection {
public:
    std::vector<std::string> events;
    // Each read takes the front reply; when the queue is empty, the read returns 0.
    std::deque<std::string> device_replies;  // one per read; none: the read times out
    // Records every read's timeout, so tests can count how many reads a drain made.
    std::vector<std::uint64_t> read_timeouts;
    bool opened = false;
    bool send_fails = false;

    hdevice_descriptor_t info() override {
        hdevice_descriptor_t d;
        d.model_code = "USB8";
        return d;
    }
    std::size_t sendBytes(const char* data, std::size_t length) override {
        events.push_back("send " + std::string(data, length));
        // The send is logged before the throw, so a failing send still appears in events.
        if (send_fails) throw dc_exception("Failed to write to the USB pipe. error = -4", "sendBytes");
        return length;
    }
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override {
        read_timeouts.push_back(timeout_ms);
        if (device_replies.empty()) return 0;
        const std::string r = device_replies.front();
        device_replies.pop_front();
        // A reply longer than the capacity is cut, and the remainder is discarded, not kept for
        // the next read.
        const std::size_t n = std::min(capacity, r.size());
        r.copy(buffer, n);
        return n;
    }
    bool is_open() override { return opened; }
    void close(const device_connection_interruption_hook&) override {
        events.push_back("close");
        opened = false;
    }
    void reconnect(const device_connection_interruption_hook&) override {
        events.push_back("reconnect");
        opened = true;
    }
    bool control_request(std::uint16_t value) override {
        events.push_back("control " + std::to_string(value));
        return true;
    }
    void set_timeout(std::uint32_t ms) override { events.push_back("timeout " + std::to_string(ms)); }
};

struct adapter_fixture : ::testing::Test {
    std::shared_ptr<fake_inner> inner = std::make_shared<fake_inner>();
    // The sleep records its duration instead of waiting, so the start sequence's pause costs no
    // test time.
    std::shared_ptr<device_connection> adapter =
        make_old_dqs_subs_connection(inner, [this](std::chrono::milliseconds d) {
            inner->events.push_back("sleep " + std::to_string(d.count()));
        });
    const device_connection_interruption_hook hook;

    void open() {
        adapter->reconnect(hook);
        inner->events.clear();
        inner->read_timeouts.clear();
    }
    std::size_t send(const std::string& text) { return adapter->sendBytes(text.data(), text.size()); }
    std::string read(std::size_t capacity = 255) {
        std::string buf(capacity, '\0');
        // The buffer is shrunk to the count returned, so a read that yields nothing gives "".
        buf.resize(adapter->readBytes(buf.data(), capacity, 5000));
        return buf;
    }
};

using vyk::testing::expect_dc_exception;

}  // namespace

TEST_F(adapter_fixture, StartSequence) {
    EXPECT_FALSE(adapter->is_open());
    // Six replies are queued so the drain's limit shows: five are read and logged as dropped, and
    // "f" stays queued.
    inner->device_replies = {"a", "b", "c", "d", "e", "f"};
    vyk::testing::log_capture logs{"USB_DEVICES"};
    adapter->reconnect(hook);
    for (const char* dropped : {"Dropped a", "Dropped e"}) EXPECT_NE(logs.text().find(dropped), std::string::npos);
    EXPECT_EQ(logs.text().find("Dropped f"), std::string::npos);
    EXPECT_TRUE(adapter->is_open());
    // The start sequence: inner reconnect, a 10000 ms timeout, control 0, a 100 ms sleep, then
    // control 128.
    EXPECT_EQ(inner->events, (std::vector<std::string>{"reconnect", "timeout 10000", "control 0", "sleep 100",
                                                       "control 128"}));
    // the drain stops after the fifth read that returned something
    EXPECT_EQ(inner->read_timeouts, std::vector<std::uint64_t>(5, 500));
    EXPECT_EQ(inner->device_replies.size(), 1u);
    EXPECT_EQ(adapter->info().model_code, "USB8");
}

TEST_F(adapter_fixture, GetAfterReconnectIsEmpty) {
    open();
    // <GET> reports its full length, but right after a start it has no text to return and never
    // touches the inner connection.
    EXPECT_EQ(send("<GET>"), 5u);
    EXPECT_EQ(read(), "");
    EXPECT_TRUE(inner->events.empty());
}

TEST_F(adapter_fixture, AcceptedAndRefusedSetters) {
    open();
    // accepted: the get reads back the setter's own text
    EXPECT_EQ(send("t0;"), 3u);
    // The device reply is passed through, and the following <GET> returns the remembered setter
    // text "t0;".
    inner->device_replies.push_back("t0;");
    EXPECT_EQ(read(), "t0;");
    send("<GET>");
    EXPECT_EQ(read(), "t0;");

    // refused: an empty reply, then "!;" from the get
    send("h1F;");
    inner->device_replies.push_back("!h1F");
    // A reply beginning with "!" reaches the caller as an empty ";", and the refusal is kept for
    // <GET>.
    EXPECT_EQ(read(), ";");
    send("<GET>");
    EXPECT_EQ(read(), "!;");
    // the forwarded reply is not remembered: the refusal still stands
    send("<GET>");
    EXPECT_EQ(read(), "!;");
    // The ignore-failure form returns the last sent text despite the refusal.
    send("<GET_IGNORE_FAILURE>");
    EXPECT_EQ(read(), "h1F;");
    // Only the two setters reached the device; every <GET> form was answered by the adapter
    // itself.
    EXPECT_EQ(inner->events, (std::vector<std::string>{"send t0;", "send h1F;"}));
}

TEST_F(adapter_fixture, LongRepliesComeInPieces) {
    open();
    send("a1;");
    send("<GET_IGNORE_FAILURE>");       // queues "a1;"
    inner->device_replies.push_back("x");  // not read: the queue answers first
    // With capacity 2, the queued "a1;" yields "a1", and the ";" stays queued for the next read.
    EXPECT_EQ(read(2), "a1");
    send("<SEND_VSR_CLEAR>;");  // queued behind the remainder
    EXPECT_EQ(read(), ";");
    // The pseudo-command's own reply is queued behind that leftover, and the device's "x" comes
    // only after the queue is empty.
    EXPECT_EQ(read(), "<SEND_VSR_OK>;");
    EXPECT_EQ(read(), "x");
    EXPECT_EQ(read(), "");
    // a device reply is cut at its first zero byte
    inner->device_replies.push_back(std::string("ok;\0junk", 8));
    EXPECT_EQ(read(), "ok;");
    // a forwarded reply beyond the capacity is dropped
    send("q;");
    inner->device_replies.push_back("!");
    read();
    send("<GET>");
    EXPECT_EQ(read(1), "!");
    EXPECT_EQ(read(), "");
}

TEST_F(adapter_fixture, PseudoCommands) {
    open();
    // The result is the whole pseudo-command's length, 21 characters.
    EXPECT_EQ(send("<SEND_VSR_RESET_DSP>;"), 21u);
    EXPECT_EQ(send("<SEND_VSR_READY_SIGNAL_HIGH>;"), 29u);
    // RESET_DSP sends control 0 then 128; READY_SIGNAL_HIGH sends 640 then 128.
    EXPECT_EQ(inner->events, (std::vector<std::string>{"control 0", "control 128", "control 640", "control 128"}));
    expect_dc_exception([&] { send("<SEND_VSR_CLEAR>"); }, "Unknown VSR command", "Perform_vsr");
    read();
    read();
    inner->events.clear();

    // The result is 4, the length of "u1F;". Only that part reaches the device, and the read gets
    // an empty ";" reply.
    EXPECT_EQ(send("<SEND_WITH_FAKE_RX_LF>u1F;"), 4u);
    EXPECT_EQ(inner->events.back(), "send u1F;");
    EXPECT_EQ(read(), ";");
    send("<GET>");
    // <GET> reports the text with its prefix.
    EXPECT_EQ(read(), "<SEND_WITH_FAKE_RX_LF>u1F;");

    // Four hex digits give the byte count (0002), followed by that many bytes in hex. The device
    // receives only the raw bytes, the result is the full text length 19, and the trailing ";" is
    // optional.
    EXPECT_EQ(send("<RAW_SEND>00020A0B;"), 19u);
    EXPECT_EQ(inner->events.back(), "send \x0A\x0B");
    send("<RAW_SEND>00020A0B");
    EXPECT_EQ(inner->events.back(), "send \x0A\x0B");
    // a failing raw send leaves the last text as it was
    expect_dc_exception([&] { send("<RAW_SEND>00030A0B;"); }, "PARSER ERROR (bad total length)",
                        "Perform_raw_send");
    // A count cut short fails inside read_uint16, while a count of 3 with only two bytes fails on
    // the total length.
    expect_dc_exception([&] { send("<RAW_SEND>00"); }, "PARSER ERROR (bad length)", "read_uint16");
    send("<GET>");
    EXPECT_EQ(read(), "<RAW_SEND>00020A0B");

    // drain: the copy is queued first, the result is the last read's size
    inner->device_replies = {"late1", "late22"};
    // Both device replies are drained, and the read after them returns 0, which becomes the
    // result.
    EXPECT_EQ(send("<GET_IGNORE_FAILURE_BUT_READ_500ms>"), 0u);
    EXPECT_EQ(read(), "<RAW_SEND>00020A0B");
    inner->device_replies = {"a", "b", "c", "d", "e12"};
    // Here the drain stops after its fifth non-empty read, so the result is the size of "e12",
    // which is 3.
    EXPECT_EQ(send("<GET_IGNORE_FAILURE_BUT_READ_500ms>"), 3u);
}

TEST_F(adapter_fixture, FailedWritesAndTheLastSentText) {
    open();
    inner->send_fails = true;
    // plain commands and the unanswered kind count as sent even when the write fails
    expect_dc_exception([&] { send("t1;"); }, "Failed to write to the USB pipe. error = -4", "sendBytes");
    expect_dc_exception([&] { send("<SEND_WITH_FAKE_RX_LF>u2;"); }, "Failed to write to the USB pipe. error = -4",
                        "sendBytes");
    // A failed write queues no empty ";" reply.
    EXPECT_EQ(read(), "");  // no stand-in reply for a failed write
    // a failed raw send does not
    expect_dc_exception([&] { send("<RAW_SEND>00010A;"); }, "Failed to write to the USB pipe. error = -4",
                        "sendBytes");
    inner->send_fails = false;
    send("<GET>");
    // The failed raw send left the remembered text at the previous failed command.
    EXPECT_EQ(read(), "<SEND_WITH_FAKE_RX_LF>u2;");
}

TEST_F(adapter_fixture, CloseClearsTheDeviceFirst) {
    open();
    adapter->close(hook);
    // Closing sends control 0 before the inner connection is closed.
    EXPECT_EQ(inner->events, (std::vector<std::string>{"control 0", "close"}));
    adapter->close(hook);  // closed: no control request
    EXPECT_EQ(inner->events.back(), "close");
    EXPECT_EQ(std::count(inner->events.begin(), inner->events.end(), "control 0"), 1);
}
