#pragma once

#include <cstdint>
#include <vector>

namespace audio_test {

/// The points of a microphone response as a calibration file holds them.
struct calibration_points {
    std::vector<double> freqs;
    std::vector<double> re;
    std::vector<double> im;
};

/// A calibration file before sealing: version, size field (the sealed
/// length), point count, the points, serial numbers a and b, 4 zero bytes.
std::vector<std::uint8_t> plain_calibration_file(std::uint32_t version, const calibration_points& points,
                                                 std::uint32_t a, std::uint32_t b);

/// Seals a plain file: sets the size field to the sealed length, enciphers
/// whole 8-byte blocks from offset 8 with the key of (a, b) and appends the
/// check value.
std::vector<std::uint8_t> seal_calibration_file(std::vector<std::uint8_t> plain, std::uint32_t a, std::uint32_t b);

/// A valid file of the microphone with serial numbers a and b.
std::vector<std::uint8_t> calibration_file(std::uint32_t version, const calibration_points& points,
                                           std::uint32_t a, std::uint32_t b);

/// Recomputes the check value (the last four bytes) over the bytes before it.
void refresh_check_value(std::vector<std::uint8_t>& file);

/// Writes a little-endian u32 at `offset`.
void put_u32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

}  // namespace audio_test
