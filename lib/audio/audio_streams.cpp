/*
 * Two audio_stream sinks fed by the capture thread, which calls on_samples and on_error under each
 * stream's mutex, while a worker thread polls and takes the samples. single_shot fills one buffer
 * per arm, then ignores packets until the next arm. continuous hands block buffers between the
 * block being filled, the ready queue and the free queue. An error from the capture thread is
 * stored and thrown once, as audio_capture_exception, by the next poll (is_complete or has_block).
 */
#include "audio/audio_streams.h"

#include <algorithm>
#include <utility>

#include "audio/capture.h"

namespace vyk::mini_pals::acap {
namespace {

// Maps the int16 range -32768..32767 onto -1.0..0.99997.
constexpr double sample_scale = 1.0 / 32768.0;
constexpr const char* loop_place = "audio loop";

// Takes the pending error out; the caller throws it after releasing its lock.
std::string take_error(std::string& error) {
    // A moved-from string is only valid, not surely empty; clearing it makes the error throw once.
    std::string text = std::move(error);
    error.clear();
    return text;
}

}  // namespace

single_shot::single_shot(std::uint64_t length) : length_(length) {}

std::int32_t single_shot::on_samples(const std::int16_t* samples, std::uint64_t frames, std::uint32_t stride) {
    std::lock_guard lock(mutex_);
    if (drop_next_) {
        drop_next_ = false;
        return 0;
    }
    // Whole packets count, and the test is <=: with length 48000 and 480-frame packets, 13 packets
    // (6240 frames) are dropped, not 6000 frames.
    if (skipped_ <= length_ / 8) {
        skipped_ += frames;
        return 0;
    }
    // Once the buffer is full, or before any arm (an empty buffer), room is 0 and packets are
    // ignored.
    const std::uint64_t room = samples_.size() - position_;
    const std::uint64_t m = std::min(frames, room);
    for (std::uint64_t i = 0; i < m; ++i) samples_[position_ + i] = samples[i * stride] * sample_scale;
    position_ += m;
    return 0;
}

void single_shot::on_error(std::string text) {
    std::lock_guard lock(mutex_);
    error_ = std::move(text);
}

void single_shot::arm(std::vector<double> buffer) {
    std::lock_guard lock(mutex_);
    position_ = 0;
    if (skipped_ != 0) drop_next_ = true;
    samples_ = std::move(buffer);
    // Sizing to length_ makes position_ == length_ reachable as the completion test.
    samples_.resize(length_);
}

bool single_shot::is_complete() {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        if (error_.empty()) return position_ == length_;
        error = take_error(error_);
    }
    // Thrown after the lock is released, so the capture thread is not left waiting.
    throw audio_capture_exception(error, loop_place, 0);
}

std::vector<double> single_shot::take_samples() {
    std::lock_guard lock(mutex_);
    position_ = 0;
    // Leaves the buffer empty, so packets until the next arm are discarded.
    return std::exchange(samples_, {});
}

continuous::continuous(std::uint64_t block_length) : block_length_(block_length) {}

std::int32_t continuous::on_samples(const std::int16_t* samples, std::uint64_t frames, std::uint32_t stride) {
    std::lock_guard lock(mutex_);
    if (skipped_ <= block_length_ / 8) {
        skipped_ += frames;
        return 0;
    }
    // A block of no samples could never fill.
    if (!collecting_ || block_length_ == 0) return 0;
    if (current_.empty()) next_block();
    std::uint64_t done = 0;
    while (done < frames) {
        // With block_length 1000, position 900 and a 250-frame packet, 100 frames finish the
        // block, then 150 start the next.
        const std::uint64_t m = std::min(frames - done, block_length_ - position_);
        for (std::uint64_t i = 0; i < m; ++i) current_[position_ + i] = samples[(done + i) * stride] * sample_scale;
        position_ += m;
        done += m;
        if (position_ == block_length_) next_block();
    }
    return 0;
}

void continuous::next_block() {
    position_ = 0;
    if (!current_.empty()) ready_blocks_.push_back(std::move(current_));
    current_.clear();
    if (!free_blocks_.empty()) {
        current_ = std::move(free_blocks_.front());
        free_blocks_.pop_front();
    }
    // A fresh block is allocated only when no recycled one waits.
    current_.resize(block_length_);
}

void continuous::on_error(std::string text) {
    std::lock_guard lock(mutex_);
    error_ = std::move(text);
}

void continuous::start_collecting() {
    std::lock_guard lock(mutex_);
    if (error_.empty()) collecting_ = true;
}

bool continuous::is_collecting() {
    std::lock_guard lock(mutex_);
    return collecting_;
}

bool continuous::has_block() {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        if (error_.empty()) return !ready_blocks_.empty();
        error = take_error(error_);
    }
    throw audio_capture_exception(error, loop_place, 0);
}

std::vector<double> continuous::pop_block() {
    std::lock_guard lock(mutex_);
    if (ready_blocks_.empty()) return {};
    std::vector<double> block = std::move(ready_blocks_.front());
    ready_blocks_.pop_front();
    return block;
}

void continuous::recycle_block(std::vector<double> block) {
    std::lock_guard lock(mutex_);
    free_blocks_.push_back(std::move(block));
}

void continuous::flush() {
    std::lock_guard lock(mutex_);
    while (!ready_blocks_.empty()) {
        free_blocks_.push_back(std::move(ready_blocks_.front()));
        ready_blocks_.pop_front();
    }
    position_ = 0;
    // The settling is paid again, and the kept current block is refilled from its start.
    skipped_ = 0;
    collecting_ = false;
}

}  // namespace vyk::mini_pals::acap
