/*
 * Builds calibration files for tests. plain_calibration_file lays out a header, the three arrays
 * of doubles, serials a and b and four zero bytes. seal_calibration_file rewrites the size field,
 * enciphers 8-byte blocks from offset 8 with the key schedule of (a, b) and appends a CRC through
 * refresh_check_value. calibration_file chains the two, and every integer and double is copied in
 * host byte order by memcpy.
 */
#include "calibration_file_writer.h"

#include <cstring>
#include <span>

#include "audio/calibration_file.h"
#include "device/commands/crc32_mpeg2.h"

namespace audio_test {
namespace {

// memcpy reads four bytes from any address, so a block inside a byte vector needs no alignment.
std::uint32_t get_u32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Copies the raw bytes of each double back to back, so the freqs, re and im arrays follow each
// other with no count or padding between them.
void append_doubles(std::vector<std::uint8_t>& out, const std::vector<double>& values) {
    const std::size_t at = out.size();
    out.resize(at + 8 * values.size());
    std::memcpy(out.data() + at, values.data(), 8 * values.size());
}

// XTEA enciphering with the library's round keys, the inverse of its deciphering.
void encipher_block(const vyk::calibration_key& key, std::uint8_t* block) {
    std::uint32_t v0 = get_u32(block);
    std::uint32_t v1 = get_u32(block + 4);
    // Thirty-two rounds use two round keys each, so indexes 0 to 63 of round_keys are read.
    for (int r = 0; r < 32; ++r) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ key.round_keys[2 * r];
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ key.round_keys[2 * r + 1];
    }
    std::memcpy(block, &v0, 4);
    std::memcpy(block + 4, &v1, 4);
}

}  // namespace

void put_u32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

std::vector<std::uint8_t> plain_calibration_file(std::uint32_t version, const calibration_points& points,
                                                 std::uint32_t a, std::uint32_t b) {
    const auto n = static_cast<std::uint32_t>(points.freqs.size());
    std::vector<std::uint8_t> out(12, 0);
    put_u32(out, 0, version);
    // Example with n = 2: the plain file is 12 + 48 + 12 = 72 bytes, and sealing adds 4 check
    // bytes for a total of 76, which is 24 * 2 + 28. seal_calibration_file writes this same value
    // again.
    put_u32(out, 4, 24 * n + 28);
    put_u32(out, 8, n);
    append_doubles(out, points.freqs);
    append_doubles(out, points.re);
    append_doubles(out, points.im);
    const std::size_t tail = out.size();
    // Twelve bytes hold a, b and four zero bytes, which keeps the plain length at 24n + 24, a
    // multiple of 8.
    out.resize(tail + 12, 0);
    put_u32(out, tail, a);
    put_u32(out, tail + 4, b);
    return out;
}

std::vector<std::uint8_t> seal_calibration_file(std::vector<std::uint8_t> plain, std::uint32_t a, std::uint32_t b) {
    // Grows shorter input with zeros to 8 bytes, so the size field at offset 4 can be written.
    if (plain.size() < 8) {
        plain.resize(8, 0);
    }
    put_u32(plain, 4, static_cast<std::uint32_t>(plain.size() + 4));
    const vyk::calibration_key key = vyk::calibration_key_schedule(a, b);
    // Only whole blocks are enciphered, and a trailing partial block stays plain. For a plain file
    // of 24n + 24 bytes, the 24n + 16 bytes from offset 8 form 3n + 2 whole blocks.
    for (std::size_t offset = 8; offset + 8 <= plain.size(); offset += 8) {
        encipher_block(key, plain.data() + offset);
    }
    // The four new bytes receive a CRC over everything before them, including the enciphered body.
    plain.resize(plain.size() + 4);
    refresh_check_value(plain);
    return plain;
}

std::vector<std::uint8_t> calibration_file(std::uint32_t version, const calibration_points& points,
                                           std::uint32_t a, std::uint32_t b) {
    return seal_calibration_file(plain_calibration_file(version, points, a, b), a, b);
}

void refresh_check_value(std::vector<std::uint8_t>& file) {
    // The last four bytes are overwritten with the CRC of the bytes before them, so any byte
    // changed earlier must be followed by this call to keep the check value matching.
    const std::size_t body = file.size() - 4;
    put_u32(file, body, vyk::crc32_msb_first(std::span<const std::uint8_t>(file.data(), body)));
}

}  // namespace audio_test
