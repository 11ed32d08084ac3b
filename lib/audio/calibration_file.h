#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "audio/builtin_microphone_tables.h"
#include "audio/curve_correction_manager.h"
#include "model/curve.h"

namespace vyk {

// A microphone calibration file ("<serial>.cal"): little-endian u32 version
// (1 to 3), u32 file size, a payload enciphered in 8-byte blocks and a u32
// check value over everything before it (CRC-32/MPEG-2 exclusive-or
// 0x04C11DB7, taken over the enciphered bytes). Deciphered, the payload holds
// the point count n at offset 8, then n frequencies, n real and n imaginary
// parts (doubles) and the two serial numbers a and b (u32) and 4 reserved
// bytes, so that the file is 24 n + 28 bytes long.
//
// Payload cipher: XTEA (Needham and Wheeler, 1997; 64-bit blocks, 128-bit
// key, 32 cycles, delta 0x9E3779B9), each block read as two little-endian
// 32-bit words (first word first). Key words from the serial numbers:
//   k0 = a, k1 = b, k2 = a ^ 0xA5A5A5A5, k3 = b ^ 0x5A5A5A5A.

/// Why a calibration file cannot be used.
enum class calibration_fault {
    unreadable,        ///< the file cannot be opened or read whole
    damaged,           ///< its form, check value, serial numbers or points are wrong
    newer_version,     ///< a version above 3
    foreign_format,    ///< a file of another kind
    too_large,         ///< more points than any microphone's file holds
    no_point_in_band,  ///< none of its own points lies from 15 Hz to 20 kHz
    level,             ///< its level fits neither the relative nor the absolute form of its version, or a
                       ///< point of it lies beyond any level a response holds or far below its level in the band
    span,              ///< its levels from 15 Hz to 20 kHz lie too far apart
    bass_bent,         ///< it lifts or lowers the subwoofer band against the speakers' band
};

/// The runtime error every refusal of a calibration file raises: `what()` is
/// the program's text for the log ("Invalid calibration file" for every fault
/// of form and of response), `fault()` says which rule refused the file.
class calibration_file_error : public std::runtime_error {
public:
    calibration_file_error(calibration_fault fault, const char* text) : std::runtime_error(text), fault_(fault) {}
    calibration_fault fault() const noexcept { return fault_; }

private:
    calibration_fault fault_;
};

/// The most points a calibration file may hold: real files hold a few
/// hundred (1/24 octave from 5 Hz to 24 kHz is under 300), a linear one of
/// every bin of a 32768-point transform 16385. A file with more is refused
/// unread; at some 150 bytes a point while it is read and smoothed, this
/// bound keeps a file's load under 10 MB.
inline constexpr std::uint64_t most_calibration_points = 65536;
/// The longest calibration file: 24 n + 28 bytes for n points.
inline constexpr std::uint64_t longest_calibration_file = 24 * most_calibration_points + 28;

/// The two serial numbers a file is enciphered with.
struct calibration_serial {
    bool ok = false;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
};

/// Splits a serial text (the file name) into its serial numbers:
/// "a_b[.xxx]" gives a and b unless the text holds "Velqor"; otherwise the
/// number in front of the first of "Velqor", "Strandel", "Pellorwinde",
/// ".cal" found gives b with a = 0. Numbers are read as an input stream reads
/// an unsigned 32-bit integer. Not ok when neither rule applies.
calibration_serial parse_calibration_serial(std::string_view text);

/// A whole file read into memory.
struct binary_file {
    bool ok = false;
    /// Not ok because the file is longer than a calibration file can be.
    bool too_large = false;
    std::vector<std::uint8_t> bytes;
    std::size_t length = 0;
};

/// Reads the file at the UTF-8 path. Not ok when the path is not valid UTF-8,
/// the file cannot be opened, is longer than `longest_calibration_file`
/// (refused before it is read, `too_large`) or cannot be read whole.
binary_file read_binary_file(const std::string& path);

/// The XTEA round keys, in enciphering order: for round r, entry 2r is
/// sum_r + k[sum_r & 3] and entry 2r + 1 is sum_(r+1) + k[(sum_(r+1) >> 11) & 3],
/// with sum_r = r x 0x9E3779B9.
struct calibration_key {
    std::array<std::uint32_t, 64> round_keys{};
};

/// The round keys of four key words.
calibration_key xtea_key_schedule(const std::array<std::uint32_t, 4>& words);

/// The key a microphone's file is enciphered with (key words above).
calibration_key calibration_key_schedule(std::uint32_t a, std::uint32_t b);

/// Deciphers one 8-byte block in place.
void calibration_decipher_block(const calibration_key& key, std::uint8_t* block);

/// The correction read from one microphone's calibration file.
class ManagerImpl final : public ICurveCorrectionManager {
public:
    /// Loads the first `length` bytes of `file` (the buffer is released before
    /// returning) as the file of the microphone with serial numbers a and b.
    /// Throws calibration_file_error "Invalid calibration file" or, for a
    /// version above 3, "Calibration file version is newer than this program.
    /// Check for updates." when the size field holds the file's length and a
    /// text saying the file is not in this program's format when it does not
    /// (a file of another kind). A file longer than
    /// `longest_calibration_file`, and one that passes every check of its form
    /// but holds a response no measurement microphone has (see
    /// require_plausible_correction), are invalid too.
    ManagerImpl(std::vector<std::uint8_t> file, std::size_t length, std::uint32_t a, std::uint32_t b);

    void apply(CCurve& measured) const override;
    const CCurve& calibration_curve() const override { return calibration_; }
    /// Throws "Invalid calibration file" for a version outside 1 to 3.
    std::int32_t format_code() const override;
    double reserved_slot() const override { return 0.0; }
    double low_limit() const override { return low_; }
    double high_limit() const override { return high_; }

    /// The correction actually divided out.
    const CCurve& working_curve() const { return working_; }
    std::uint32_t version() const { return version_; }

private:
    void load_calibration_file(std::vector<std::uint8_t>& file, std::size_t length, std::uint32_t a, std::uint32_t b);
    /// Refuses ("Invalid calibration file") a correction no microphone has,
    /// judged by what it does to a flat take from the low to the high limit
    /// (see the bounds in the source).
    void require_plausible_correction() const;
    template <std::size_t R>
    void apply_builtin_adjustment(const std::array<correction_row, R>& table);

    std::uint32_t version_ = 0;
    CCurve calibration_;
    CCurve working_;
    double low_ = 15.0;
    double high_ = 20000.0;
};

/// What the recorder set-up does for a microphone with a calibration file:
/// parses the serial text, reads the file and builds its correction. Throws
/// calibration_file_error: "Invalid calibration file" for a serial text that
/// does not parse; "Could not open/read microphone calibration file" when the
/// file cannot be read (fault `unreadable`) and for a file longer than
/// `longest_calibration_file`, refused unread (fault `too_large`); and what
/// the constructor throws.
std::unique_ptr<ManagerImpl> make_file_correction(const std::string& path, std::string_view serial_text);

}  // namespace vyk
