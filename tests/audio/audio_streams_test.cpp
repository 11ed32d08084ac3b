/*
 * Checks the two packet-fed capture streams directly through on_samples. single_shot fills one
 * armed take of a fixed length; continuous cuts fixed-size blocks while collecting and reuses the
 * buffers handed back. Both drop their first samples as settling, scale the first channel's 16-bit
 * samples by 1/32768, and keep a capture error until a poll throws it. Buffers move in and out by
 * value, and the tests check through data() that storage handed back is written in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio/audio_streams.h"
#include "audio/capture.h"

using ::testing::ElementsAre;
using ::testing::Each;
using vyk::mini_pals::acap::audio_capture_exception;
using vyk::mini_pals::acap::continuous;
using vyk::mini_pals::acap::single_shot;

namespace {

// A packet of `n` mono samples all of `value`.
std::vector<std::int16_t> packet(std::size_t n, std::int16_t value) { return std::vector<std::int16_t>(n, value); }

// Also checks that on_samples returns 0 for each packet, including the ones it drops.
void feed(vyk::mini_pals::acap::audio_stream& stream, const std::vector<std::int16_t>& samples) {
    EXPECT_EQ(stream.on_samples(samples.data(), samples.size(), 1), 0);
}

// Returns the message of the audio_capture_exception the poll throws, checking that it comes from
// the audio loop with code 0. An empty string means nothing was thrown, which then fails the
// caller's comparison.
std::string poll_error(const std::function<void()>& poll) {
    try {
        poll();
    } catch (const audio_capture_exception& e) {
        EXPECT_STREQ(e.where(), "audio loop");
        EXPECT_EQ(e.code(), 0);
        return e.what();
    }
    return "";
}

}  // namespace

TEST(single_shot, the_first_take_discards_whole_packets_until_more_than_an_eighth_of_its_length_was_seen) {
    single_shot stream(196608);
    stream.arm({});
    // 24576 is an eighth; 25 packets of 960 are 24000, the 26th carries it past.
    for (int i = 1; i <= 26; ++i) feed(stream, packet(960, static_cast<std::int16_t>(i)));
    feed(stream, packet(960, 27));
    const auto take = stream.take_samples();
    ASSERT_EQ(take.size(), 196608u);
    EXPECT_EQ(take[0], 27.0 / 32768.0);
    EXPECT_EQ(take[959], 27.0 / 32768.0);
    // take_samples returns the full length although only one packet went into the take; the rest
    // reads 0 here.
    EXPECT_EQ(take[960], 0.0);
}

TEST(single_shot, only_the_first_take_pays_the_settling_and_each_later_arm_drops_one_straddling_packet) {
    single_shot stream(16);
    stream.arm({});
    feed(stream, packet(3, 1));  // settling: 3 > 16/8
    feed(stream, packet(4, 2));
    // Handing the finished take back re-arms with its buffer; the settling is already paid, so
    // only the next packet is lost.
    stream.arm(stream.take_samples());
    feed(stream, packet(4, 3));  // dropped, not counted
    feed(stream, packet(4, 4));
    const auto take = stream.take_samples();
    // Packet 4 lands at the start and the fifth sample is still zero: packet 3 left no trace.
    EXPECT_THAT(std::vector<double>(take.begin(), take.begin() + 5),
                ElementsAre(4 / 32768.0, 4 / 32768.0, 4 / 32768.0, 4 / 32768.0, 0.0));

    single_shot fresh(16);
    fresh.arm({});
    fresh.arm({});  // no packet yet: nothing to drop
    feed(fresh, packet(3, 1));
    feed(fresh, packet(2, 5));
    EXPECT_EQ(fresh.take_samples()[0], 5 / 32768.0);
}

TEST(single_shot, a_packet_that_would_overflow_the_take_is_cut_at_its_end) {
    single_shot stream(10);
    stream.arm({});
    feed(stream, packet(2, 0));  // settling
    // After the 2-sample settling (2 > 1.25), six samples of 1 fill slots 0-5; the next packet
    // fills only the last four slots and loses its other two samples.
    feed(stream, packet(6, 1));
    EXPECT_FALSE(stream.is_complete());
    feed(stream, packet(6, 2));
    EXPECT_TRUE(stream.is_complete());
    feed(stream, packet(6, 3));  // after the take: dropped
    const auto take = stream.take_samples();
    EXPECT_THAT(take, ElementsAre(1 / 32768.0, 1 / 32768.0, 1 / 32768.0, 1 / 32768.0, 1 / 32768.0, 1 / 32768.0,
                                  2 / 32768.0, 2 / 32768.0, 2 / 32768.0, 2 / 32768.0));
    EXPECT_FALSE(stream.is_complete()) << "taking the samples starts over";
}

TEST(single_shot, samples_are_scaled_by_two_to_the_minus_fifteen_from_the_first_channel) {
    single_shot stream(3);
    feed(stream, packet(1, 0));  // before the first arm: counts for settling only
    std::vector<double> buffer{9.0, 9.0, 9.0, 9.0, 9.0};
    const double* storage = buffer.data();
    // The five-element buffer comes back cut to the take's length of three, on the same storage.
    stream.arm(std::move(buffer));
    feed(stream, packet(1, 0));  // dropped: straddles the arm
    const std::vector<std::int16_t> stereo{-32768, 1, 16384, 2, 32767, 3};
    // Three frames of two channels: only -32768, 16384 and 32767 are taken, giving -1, 0.5 and
    // 32767/32768; the second channel's 1, 2 and 3 are ignored.
    EXPECT_EQ(stream.on_samples(stereo.data(), 3, 2), 0);
    const auto take = stream.take_samples();
    EXPECT_THAT(take, ElementsAre(-1.0, 0.5, 32767.0 / 32768.0));
    EXPECT_EQ(take.data(), storage) << "written in place into the buffer handed over";
}

TEST(single_shot, a_capture_error_is_thrown_once_by_the_next_poll_and_the_latest_wins) {
    single_shot stream(4);
    // Errors are not queued: the second replaces the first, and the throw clears it.
    stream.on_error("first");
    stream.on_error("second");
    EXPECT_EQ(poll_error([&] { stream.is_complete(); }), "second");
    EXPECT_NO_THROW(stream.is_complete());
}

TEST(continuous, blocks_are_cut_across_packets_and_handed_back_buffers_are_filled_again) {
    continuous stream(4);
    feed(stream, packet(2, 0));  // settling: 2 > 4/8, and not collecting anyway
    feed(stream, packet(3, 1));  // not collecting: ignored
    EXPECT_FALSE(stream.has_block());
    stream.start_collecting();
    EXPECT_TRUE(stream.is_collecting());
    // Three 2s and the first 3 make the first block; the other five 3s fill a second block and
    // leave one 3 in a block in progress.
    feed(stream, packet(3, 2));
    feed(stream, packet(6, 3));
    ASSERT_TRUE(stream.has_block());
    auto first = stream.pop_block();
    EXPECT_THAT(first, ElementsAre(2 / 32768.0, 2 / 32768.0, 2 / 32768.0, 3 / 32768.0));
    ASSERT_TRUE(stream.has_block());
    EXPECT_THAT(stream.pop_block(), Each(3 / 32768.0));
    EXPECT_FALSE(stream.has_block());

    const double* recycled = first.data();
    stream.recycle_block(std::move(first));
    feed(stream, packet(3, 4));  // completes the block in progress; the recycled one is next
    feed(stream, packet(4, 5));
    ASSERT_TRUE(stream.has_block());
    EXPECT_THAT(stream.pop_block(), ElementsAre(3 / 32768.0, 4 / 32768.0, 4 / 32768.0, 4 / 32768.0));
    ASSERT_TRUE(stream.has_block());
    const auto again = stream.pop_block();
    EXPECT_EQ(again.data(), recycled);
    EXPECT_THAT(again, Each(5 / 32768.0));
}

TEST(continuous, flush_returns_ready_blocks_stops_collecting_and_pays_the_settling_again) {
    continuous stream(4);
    feed(stream, packet(1, 0));  // settling
    stream.start_collecting();
    feed(stream, packet(6, 1));
    ASSERT_TRUE(stream.has_block());
    stream.flush();
    EXPECT_FALSE(stream.is_collecting());
    EXPECT_FALSE(stream.has_block());
    stream.start_collecting();
    feed(stream, packet(2, 0));  // settling again
    feed(stream, packet(4, 2));  // overwrites the kept block from its start
    ASSERT_TRUE(stream.has_block());
    // The six 1s had filled one block and left two samples in progress; the new block reads all
    // 2s, so flush discarded those two as well.
    EXPECT_THAT(stream.pop_block(), Each(2 / 32768.0));
}

TEST(continuous, a_capture_error_is_thrown_once_and_keeps_collecting_off_until_then) {
    continuous stream(4);
    stream.on_error("gone");
    // While an error is pending, start_collecting has no effect until a poll has thrown the error.
    stream.start_collecting();
    EXPECT_FALSE(stream.is_collecting());
    EXPECT_EQ(poll_error([&] { stream.has_block(); }), "gone");
    EXPECT_FALSE(stream.has_block());
    stream.start_collecting();
    EXPECT_TRUE(stream.is_collecting());
}

TEST(continuous, a_stream_of_empty_blocks_takes_packets_without_ever_filling_one) {
    // Blocks of zero samples: packets are accepted with 0, yet has_block never turns true.
    continuous stream(0);
    stream.start_collecting();
    feed(stream, packet(3, 1));
    feed(stream, packet(3, 2));
    EXPECT_FALSE(stream.has_block());
}
