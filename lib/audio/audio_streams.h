#pragma once

// The two audio streams a capture device feeds: one fixed-length take at a
// time, or a running signal cut into blocks. Samples arrive as 16-bit integers
// on the capture thread and are kept as doubles scaled by 2^-15.
//
// A stream discards the first eighth of its take (or block) length after it
// started, whole packets at a time, while the input settles.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "pals/audio/audio_stream.h"

namespace vyk::mini_pals::acap {

/// One take of a fixed length at a time, written in place into a buffer the
/// caller hands over with every arm.
class single_shot final : public audio_stream {
public:
    explicit single_shot(std::uint64_t length);

    std::int32_t on_samples(const std::int16_t* samples, std::uint64_t frames, std::uint32_t stride) override;
    /// Keeps the latest text; the next is_complete throws it.
    void on_error(std::string text) override;

    /// Starts a take into `buffer` (resized to the length). Once the stream
    /// has received packets, the next packet is dropped: it may straddle the
    /// time before the arm.
    void arm(std::vector<double> buffer);
    /// Whether the take is full. Throws audio_capture_exception(text,
    /// "audio loop", 0) once when capture failed.
    bool is_complete();
    /// Moves the take out.
    std::vector<double> take_samples();

private:
    std::mutex mutex_;
    std::vector<double> samples_;
    const std::uint64_t length_;
    std::uint64_t position_ = 0;
    // Never reset: only the stream's first take pays the settling.
    std::uint64_t skipped_ = 0;
    bool drop_next_ = false;
    std::string error_;
};

/// A running signal cut into blocks of a fixed length. Block buffers go round:
/// a block handed back with recycle_block is filled again before a new one is
/// allocated.
class continuous final : public audio_stream {
public:
    explicit continuous(std::uint64_t block_length);

    std::int32_t on_samples(const std::int16_t* samples, std::uint64_t frames, std::uint32_t stride) override;
    void on_error(std::string text) override;

    /// Packets are kept from now on (unless capture failed).
    void start_collecting();
    bool is_collecting();
    /// Whether a full block is ready. Throws audio_capture_exception(text,
    /// "audio loop", 0) once when capture failed.
    bool has_block();
    /// The oldest ready block; only after has_block returned true.
    std::vector<double> pop_block();
    void recycle_block(std::vector<double> block);
    /// Ready blocks go back to the free ones and collecting stops; the
    /// settling is paid again. The block being filled is kept and overwritten
    /// from its start.
    void flush();

private:
    // Called with the mutex held.
    void next_block();

    std::mutex mutex_;
    std::deque<std::vector<double>> free_blocks_;
    std::deque<std::vector<double>> ready_blocks_;
    bool collecting_ = false;
    std::vector<double> current_;
    const std::uint64_t block_length_;
    std::uint64_t position_ = 0;
    std::uint64_t skipped_ = 0;
    std::string error_;
};

}  // namespace vyk::mini_pals::acap
