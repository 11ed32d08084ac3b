#pragma once

#include <cstdint>
#include <string>

namespace vyk::mini_pals::acap {

/// Receives what a recorder captures. The capture thread calls both
/// operations while it holds the recorder's lock, so an implementation must
/// not call back into the recorder.
class audio_stream {
public:
    virtual ~audio_stream() = default;

    /// One packet of `frames` frames of `stride` interleaved 16-bit samples;
    /// the first channel is the one kept. Negative refuses the packet (the
    /// capture ends with that result's text).
    virtual std::int32_t on_samples(const std::int16_t* samples, std::uint64_t frames, std::uint32_t stride) = 0;
    /// Capture ended with this text; no packet follows.
    virtual void on_error(std::string text) = 0;
};

}  // namespace vyk::mini_pals::acap
