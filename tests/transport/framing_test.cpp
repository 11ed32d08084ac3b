/*
 * Tests how connection_helper cuts a connection's byte stream into messages, and how its message
 * ring behaves. Most tests feed chunks through scripted_connection's incoming list and check its
 * read_timeouts record. They show that ';', '\n' and NUL each end a message and that an
 * unterminated tail stays buffered across calls. They also show that a full read buffer counts as
 * one message. paced_connection adds real timing, so the helper's overall deadline can be checked
 * while bytes trickle in without a terminator.
 */
#include <gtest/gtest.h>


#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "log_capture.h"
#include "pals/common/logger.h"
#include "scripted_connection.h"
#include "transport/connection_helper.h"

using vyk::connection_helper;
using vyk::test::scripted_connection;

namespace {

// Each test gets a fresh connection and a helper bound to it.
struct framing : ::testing::Test {
    std::shared_ptr<scripted_connection> conn = std::make_shared<scripted_connection>();
    connection_helper helper{conn};
};

}  // namespace

TEST_F(framing, terminators_cut_messages_and_the_tail_stays_buffered) {
    // The length 5 is given explicitly. "C" has no terminator, so the third read returns nothing
    // after 20 ms and keeps "C" in the buffer.
    conn->incoming = {std::string("A;B\nC", 5)};
    EXPECT_EQ(helper.read_message(50), "A");
    EXPECT_EQ(helper.read_message(50), "B");
    EXPECT_EQ(helper.read_message(20), std::nullopt);
    // The length 2 keeps the trailing NUL, which a plain literal would cut off; that NUL is what
    // ends "CD".
    conn->incoming = {std::string("D\0", 2)};
    EXPECT_EQ(helper.read_message(50), "CD") << "the tail joins the next bytes; NUL ends it";
}

TEST_F(framing, consecutive_terminators_give_empty_messages_and_cr_is_ordinary) {
    // ";;" gives two empty messages, "X\r;" keeps the CR, and the lone "\n" gives a final empty
    // message.
    conn->incoming = {";;", "X\r;\n"};
    EXPECT_EQ(helper.read_message(50), "");
    EXPECT_EQ(helper.read_message(50), "");
    EXPECT_EQ(helper.read_message(50), "X\r");
    EXPECT_EQ(helper.read_message(50), "");
}

TEST_F(framing, a_message_split_over_reads_is_joined) {
    conn->incoming = {"Z1V", "OL-2", "0;"};
    EXPECT_EQ(helper.read_message(200), "Z1VOL-20");
}

TEST_F(framing, a_full_buffer_without_terminator_is_one_message) {
    // 2048 bytes with no terminator come back whole, which shows this is the size at which the
    // helper stops waiting for a terminator.
    conn->incoming = {std::string(2048, 'x'), "y;"};
    EXPECT_EQ(helper.read_message(50), std::string(2048, 'x'));
    EXPECT_EQ(helper.read_message(50), "y") << "the rest of the stream starts fresh";
}

TEST_F(framing, queued_messages_are_returned_without_reading) {
    conn->incoming = {"A;B;C;"};
    EXPECT_EQ(helper.read_message(50), "A");
    // After the first message, "B" and "C" must come from the helper's queue without another read.
    const auto reads = conn->read_timeouts.size();
    EXPECT_EQ(helper.read_message(50), "B");
    EXPECT_EQ(helper.read_message(50), "C");
    EXPECT_EQ(conn->read_timeouts.size(), reads);
}

TEST_F(framing, nothing_arriving_gives_no_value_after_about_the_timeout) {
    const auto t0 = connection_helper::clock::now();
    EXPECT_EQ(helper.read_message(60), std::nullopt);
    EXPECT_GE(connection_helper::clock::now() - t0, std::chrono::milliseconds(60));
    // The caller's timeout reaches the first read unchanged.
    EXPECT_EQ(conn->read_timeouts.front(), 60u);
}

namespace {

// Hands out each chunk of bytes when its time, counted from the first read, has come.
class paced_connection : public scripted_connection {
public:
    using clock = std::chrono::steady_clock;
    std::deque<std::pair<std::chrono::milliseconds, std::string>> schedule;

    // The first call fixes the reference time, so each schedule offset is counted from that call.
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override {
        const auto now = clock::now();
        if (!first_read_) first_read_ = now;
        const auto give_up = now + std::chrono::milliseconds(timeout_ms);
        // A chunk due after this call's deadline is not delivered early: the call sleeps the full
        // timeout and returns 0, as a silent socket would.
        if (schedule.empty() || *first_read_ + schedule.front().first > give_up) {
            std::this_thread::sleep_until(give_up);
            return 0;
        }
        std::this_thread::sleep_until(*first_read_ + schedule.front().first);
        const std::string bytes = std::move(schedule.front().second);
        schedule.pop_front();
        return bytes.copy(buffer, capacity);
    }

private:
    std::optional<clock::time_point> first_read_;
};

}  // namespace

TEST(read_message, bytes_that_complete_no_message_do_not_shorten_the_wait) {
    using namespace std::chrono_literals;
    {
        auto conn = std::make_shared<paced_connection>();
        // All three chunks arrive by 900 ms, inside the 1000 ms timeout.
        conn->schedule = {{300ms, "Z1V"}, {350ms, "OL"}, {900ms, "-20;"}};
        connection_helper helper{conn};
        EXPECT_EQ(helper.read_message(1000), "Z1VOL-20") << "the terminator came within the timeout";
    }
    {
        auto conn = std::make_shared<paced_connection>();
        // Without the final chunk, the helper must keep waiting until its whole 1000 ms has
        // passed; the check allows 50 ms of slack.
        conn->schedule = {{300ms, "Z1V"}, {350ms, "OL"}};
        connection_helper helper{conn};
        const auto t0 = connection_helper::clock::now();
        EXPECT_EQ(helper.read_message(1000), std::nullopt);
        EXPECT_GE(connection_helper::clock::now() - t0, 950ms) << "gave up before its timeout";
    }
}

// After 99 pushes nothing has been dropped. The 100th push drops "0" and logs the warning once, so
// the next pop gives "1" and the last gives "99".
TEST(rx_msg_buf, a_ring_of_100_slots_holds_99_and_drops_the_oldest_with_one_warning) {
    vyk::testing::log_capture logs{"connection_helper"};
    connection_helper::rx_msg_buf ring;
    EXPECT_TRUE(ring.empty());
    // Popping an empty ring returns an empty string.
    EXPECT_EQ(ring.pop(), "");
    for (int i = 0; i < 99; ++i) ring.push(std::to_string(i));
    EXPECT_EQ(ring.count(), 99u);
    EXPECT_EQ(logs.text().find("discarding"), std::string::npos);
    ring.push("99");
    EXPECT_EQ(ring.count(), 99u);
    const std::string log = logs.text();
    const auto first = log.find("Warning: discarding oldest message in circular buffer");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("Warning: discarding", first + 1), std::string::npos);
    EXPECT_EQ(ring.pop(), "1");
    for (int i = 2; i < 99; ++i) ring.pop();
    EXPECT_EQ(ring.pop(), "99");
    EXPECT_TRUE(ring.empty());
}
