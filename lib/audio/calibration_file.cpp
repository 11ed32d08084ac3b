#include "audio/calibration_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "device/commands/crc32_mpeg2.h"
#include "dsp/curve_arithmetic.h"
#include "dsp/curve_interpolation.h"
#include "dsp/curve_smoothing.h"
#include "pals/file_functions.h"

namespace vyk {
namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are read in place");

constexpr std::uint32_t xtea_delta = 0x9E3779B9u;
constexpr int xtea_rounds = 32;
constexpr std::uint32_t newest_version = 3;

const char* const invalid_file = "Invalid calibration file";
const char* const newer_file = "Calibration file version is newer than this program. Check for updates.";
const char* const foreign_file =
    "The file is not a calibration file in this program's format (a text file of frequencies and levels cannot be "
    "used).";

// Gains that bring each file version to a common level before the adjustment:
// the level of a file's correction is taken against its version's gain.
constexpr double version_1_gain_db = -10.52;
constexpr double version_2_gain_db = 26.129999999999992;
constexpr double version_3_gain_db = -25.3;

// What a measurement microphone's correction may do to a take, judged on a
// flat take over the band the correction is used in (the low to the high
// limit), 25 points per octave, after the correction held its end values
// beyond its own points as it does on every take.
//
// Its level, the median over the band, comes in two forms. Relative to the
// microphone's sensitivity, a response lies near 0 dB. In the absolute form it
// carries the sensitivity as the built-in tables do: their corrections lie at
// -110.9 dB (table A) and -116.6 dB (table B) judged so, which turns takes
// near -36 dB into levels near 75 dB SPL; a USB microphone's file holds points
// near -112 dB, an XLR capsule's -38 to -44 dB. Curve C, the third built-in
// correction, lies at 0 dB: the relative form. A file may carry either form in
// its points as they stand (the version's gain and adjustment then come on
// top) or with them undone (its correction is then the one meant: curve C so
// written as a file of version 3 stands 25.3 dB above the relative form), so
// the level is read both ways: as stored (the median less the version's gain)
// and as applied (the median). One of them must lie from 20 dB below the
// lowest built-in table's level (-136.6 dB) up to 20 dB above the relative
// form, which the version's adjustment lifts by up to +2.8 dB over the band in
// version 1 and +18.7 dB in version 2 (version 3 has none). As stored, the
// window is -136.6 to +33.3 dB for version 1, -162.7 to +38.7 dB for version 2
// and -136.6 to +45.3 dB for version 3. A file 170 dB below or 150 dB above
// would move every level, the reference and the subwoofer by as much, and is
// refused in every version.
constexpr double lowest_builtin_level_db = -116.6;
constexpr double level_margin_db = 20.0;
// Over the band a measurement microphone's response varies by a few dB, a
// cheap one's by some 20 dB at the ends; the built-in microphone tables, the
// most bent real responses the program knows, span 30 and 33 dB from 15 Hz to
// 20 kHz, and a sparse file whose phase turns from point to point (four
// points a decade apart) 42 dB once smoothed. Below the band a real
// microphone may roll off far more steeply, so the span leaves that out.
constexpr double widest_span_db = 45.0;
// A correction that lifts or lowers the whole subwoofer band (its level band,
// 30 to 120 Hz, on average) against the speakers' (300 to 3000 Hz) moves the
// subwoofer's level and trim by as much: the built-in tables lie 12.5 and
// 13.9 dB lower there, the adjustments 4.7 and 2.9 dB, a calibrated capsule
// within a few dB.
constexpr double widest_bass_bend_db = 20.0;
constexpr double bass_band_low = 30.0;
constexpr double bass_band_high = 120.0;
constexpr double speaker_band_low = 300.0;
constexpr double speaker_band_high = 3000.0;
constexpr double judging_points_per_octave = 25.0;
// Beyond this a level at any point, in the band or outside it, is no number a
// response could hold (a factor of 1e15): an absolute-form file's correction
// lies as low as -137 dB in the band (a USB microphone's file in version 3),
// and a microphone rolling off steeply below the band takes it another 85 dB
// lower at 5 Hz.
constexpr double wildest_level_db = 300.0;
// Outside the band a real microphone's response may fall far below its level
// in the band, and its correction then lifts a take there: a 6th-order
// roll-off below 25 Hz with points down to 5 Hz, the steepest the program
// knows, by 78 dB at 5 Hz once smoothed. A take holds at most a 24-bit
// converter's range, 144 dB, above its noise: a correction that lifts a point
// more than 200 dB above the correction's level in the band lifts only what
// lies below any take's noise, and no microphone falls so far. A correction
// that lies above its level there lowers the take instead and is bound by the
// level at any point alone.
constexpr double widest_lift_db = 200.0;

/// The highest level of a built-in adjustment from `low` to `high` Hz.
template <std::size_t R>
double adjustment_top(const std::array<correction_row, R>& table, double low, double high) {
    double highest = -HUGE_VAL;
    for (const auto& row : table) {
        if (row.frequency >= low && row.frequency <= high) {
            highest = std::max(highest, row.level);
        }
    }
    return highest;
}

double mean_of(const std::vector<double>& x, const std::vector<double>& level, double low, double high) {
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] >= low && x[i] <= high) {
            sum += level[i];
            ++n;
        }
    }
    return sum / static_cast<double>(n);
}

std::uint32_t read_u32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void write_u32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, sizeof v); }

[[noreturn]] void fail(const char* text, calibration_fault fault = calibration_fault::damaged) {
    throw calibration_file_error(fault, text);
}

std::uint32_t read_stream_number(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::uint32_t value = 0;
    in >> value;
    return value;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = 0;
        std::uint32_t cp = 0;
        std::uint32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2, cp = c & 0x1Fu, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0Fu, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, cp = c & 0x07u, min = 0x10000;
        } else {
            return false;
        }
        if (s.size() - i < len) {
            return false;
        }
        for (std::size_t k = 1; k < len; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (t & 0x3Fu);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += len;
    }
    return true;
}

}  // namespace

calibration_serial parse_calibration_serial(std::string_view text) {
    calibration_serial out;
    const std::size_t underscore = text.find('_');
    if (underscore != std::string_view::npos && text.find("Velqor") == std::string_view::npos) {
        const std::string_view rest = text.substr(underscore + 1);
        out.a = read_stream_number(text.substr(0, underscore));
        out.b = read_stream_number(rest.substr(0, rest.find('.')));
        out.ok = true;
        return out;
    }
    for (const std::string_view word : {"Velqor", "Strandel", "Pellorwinde", ".cal"}) {
        const std::size_t at = text.find(word);
        if (at != std::string_view::npos) {
            out.a = 0;
            out.b = read_stream_number(text.substr(0, at));
            out.ok = true;
            return out;
        }
    }
    return out;
}

binary_file read_binary_file(const std::string& path) {
    binary_file out;
    if (!valid_utf8(path)) {
        return out;
    }
    // Only a regular file: a FIFO or a device in its place is refused unread.
    auto file = mini_pals::read_regular_file(path, longest_calibration_file);
    if (!file) {
        out.too_large = file.failure == mini_pals::read_failure::too_large;
        return out;
    }
    out.ok = true;
    out.length = file.bytes.size();
    out.bytes.assign(file.bytes.begin(), file.bytes.end());
    return out;
}

calibration_key xtea_key_schedule(const std::array<std::uint32_t, 4>& words) {
    calibration_key key;
    std::uint32_t sum = 0;
    for (int r = 0; r < xtea_rounds; ++r) {
        key.round_keys[2 * r] = sum + words[sum & 3u];
        sum += xtea_delta;
        key.round_keys[2 * r + 1] = sum + words[(sum >> 11) & 3u];
    }
    return key;
}

calibration_key calibration_key_schedule(std::uint32_t a, std::uint32_t b) {
    return xtea_key_schedule({a, b, a ^ 0xA5A5A5A5u, b ^ 0x5A5A5A5Au});
}

void calibration_decipher_block(const calibration_key& key, std::uint8_t* block) {
    std::uint32_t v0 = read_u32(block);
    std::uint32_t v1 = read_u32(block + 4);
    for (int r = xtea_rounds - 1; r >= 0; --r) {
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ key.round_keys[2 * r + 1];
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ key.round_keys[2 * r];
    }
    write_u32(block, v0);
    write_u32(block + 4, v1);
}

ManagerImpl::ManagerImpl(std::vector<std::uint8_t> file, std::size_t length, std::uint32_t a, std::uint32_t b) {
    // The buffer is a local of this constructor, so it is released on every
    // way out.
    load_calibration_file(file, length, a, b);
    working_ = calibration_;
    switch (version_) {
        case 1:
            working_.scale(std::pow(10.0, version_1_gain_db / 20.0));
            apply_builtin_adjustment(calibration_adjustment_v1);
            break;
        case 2:
            working_.scale(std::pow(10.0, version_2_gain_db / 20.0));
            apply_builtin_adjustment(calibration_adjustment_v2);
            break;
        case 3:
            working_.scale(std::pow(10.0, version_3_gain_db / 20.0));
            break;
        default:
            fail(invalid_file);
    }
    // The span of a file's response over the band must come from its own
    // points: smoothed, a curve fills the band from points outside it.
    const auto& x = calibration_.m_ivIndex.values;
    if (std::none_of(x.begin(), x.end(), [this](double f) { return f >= low_ && f <= high_; })) {
        fail(invalid_file, calibration_fault::no_point_in_band);
    }
    smooth(working_, correction_smoothing_fraction, correction_smoothing_density);
    if (working_.size() == 0) {
        fail(invalid_file);  // no frequency of the file lies on the smoothing grid
    }
    require_plausible_correction();
}

void ManagerImpl::require_plausible_correction() const {
    std::vector<double> point_db(working_.size());
    for (std::size_t i = 0; i < working_.size(); ++i) {
        double magnitude = 0.0;
        double phase = 0.0;
        working_.m_cvData.polar_at(i, magnitude, phase);
        point_db[i] = 20.0 * std::log10(magnitude);
        // NaN fails the range test too.
        if (!(std::fabs(point_db[i]) <= wildest_level_db)) {
            fail(invalid_file, calibration_fault::level);
        }
    }

    // A flat take over the band, corrected: its levels are minus the
    // correction's, held at its ends as on every take.
    std::vector<double> grid;
    for (double f = low_; f < high_; f *= std::exp2(1.0 / judging_points_per_octave)) {
        grid.push_back(f);
    }
    grid.push_back(high_);
    CCurve take(grid.size(), 0, cv_polar, nullptr, nullptr, grid.data());
    std::fill(take.m_cvData.RealVect.begin(), take.m_cvData.RealVect.end(), 1.0);
    divide_by_correction(take, working_);
    take.m_cvData.to_polar_db();
    std::vector<double> correction(take.m_cvData.RealVect.size());
    std::transform(take.m_cvData.RealVect.begin(), take.m_cvData.RealVect.end(), correction.begin(),
                   [](double db) { return -db; });

    std::vector<double> sorted = correction;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    double gain_db = version_3_gain_db;
    double adjustment_db = 0.0;
    if (version_ == 1) {
        gain_db = version_1_gain_db;
        adjustment_db = adjustment_top(calibration_adjustment_v1, low_, high_);
    } else if (version_ == 2) {
        gain_db = version_2_gain_db;
        adjustment_db = adjustment_top(calibration_adjustment_v2, low_, high_);
    }
    const auto within = [&](double level) {
        return level >= lowest_builtin_level_db - level_margin_db && level <= adjustment_db + level_margin_db;
    };
    if (!within(median - gain_db) && !within(median)) {
        fail(invalid_file, calibration_fault::level);
    }
    // Every point of the correction, in the band or outside it, against its
    // level in the band: a take beyond its points is divided by its ends,
    // between them by values between its neighbours.
    if (std::any_of(point_db.begin(), point_db.end(), [median](double db) { return median - db > widest_lift_db; })) {
        fail(invalid_file, calibration_fault::level);
    }
    const auto [lowest, highest] = std::minmax_element(correction.begin(), correction.end());
    if (!(*highest - *lowest <= widest_span_db)) {
        fail(invalid_file, calibration_fault::span);
    }
    const double bend = mean_of(grid, correction, bass_band_low, bass_band_high) -
                        mean_of(grid, correction, speaker_band_low, speaker_band_high);
    if (!(std::fabs(bend) <= widest_bass_bend_db)) {
        fail(invalid_file, calibration_fault::bass_bent);
    }
}

void ManagerImpl::load_calibration_file(std::vector<std::uint8_t>& file, std::size_t length, std::uint32_t a,
                                        std::uint32_t b) {
    if (length < 8 || length > file.size()) {
        fail(invalid_file);
    }
    if (length > longest_calibration_file) {
        fail(invalid_file, calibration_fault::too_large);
    }
    std::uint8_t* const data = file.data();
    const std::uint32_t version = read_u32(data);
    if (version > newest_version) {
        // A later version of the format still starts with its version and its
        // size. A file of another kind (the text form of frequency and level
        // lines that microphones ship with, say) has no size there.
        if (read_u32(data + 4) == length) {
            fail(newer_file, calibration_fault::newer_version);
        }
        fail(foreign_file, calibration_fault::foreign_format);
    }
    if (read_u32(data + 4) != length) {
        fail(invalid_file);
    }
    if (crc32_msb_first(std::span<const std::uint8_t>(data, length - 4)) != read_u32(data + length - 4)) {
        fail(invalid_file);
    }
    if (length < 12 || (length - 12) % 8 != 0) {
        fail(invalid_file);
    }
    const calibration_key key = calibration_key_schedule(a, b);
    for (std::size_t offset = 8; offset + 8 <= length - 4; offset += 8) {
        calibration_decipher_block(key, data + offset);
    }
    // The point count is outside input: it is held against the length in
    // 64-bit arithmetic before any offset is formed from it, so that a count
    // that wraps 24 n + 28 in 32 bits cannot point past the buffer. Fewer than
    // two points cannot be smoothed or resampled.
    const std::uint64_t n = read_u32(data + 8);
    if (24 * n + 28 != length || n < 2) {
        fail(invalid_file);
    }
    if (read_u32(data + 12 + 24 * n) != a || read_u32(data + 16 + 24 * n) != b) {
        fail(invalid_file);
    }
    const auto count = static_cast<std::size_t>(n);
    std::vector<double> x(count);
    std::vector<double> re(count);
    std::vector<double> im(count);
    std::memcpy(x.data(), data + 12, 8 * count);
    std::memcpy(re.data(), data + 12 + 8 * count, 8 * count);
    std::memcpy(im.data(), data + 12 + 16 * count, 8 * count);
    // A file that passes its checks can still hold frequencies that are not
    // ascending or values that are not numbers; smoothed, such a curve keeps
    // no points and every measurement would be divided by nothing. It is as
    // unusable as a damaged file.
    for (std::size_t i = 0; i < count; ++i) {
        const bool ascending = i == 0 || x[i] > x[i - 1];
        if (!std::isfinite(x[i]) || !std::isfinite(re[i]) || !std::isfinite(im[i]) || x[i] < 0.0 || !ascending) {
            fail(invalid_file);
        }
    }
    calibration_ = CCurve(count, 0, cv_rectangular, re.data(), im.data(), x.data());
    version_ = version;
}

template <std::size_t R>
void ManagerImpl::apply_builtin_adjustment(const std::array<correction_row, R>& table) {
    CCurve adjusted(R, 0, cv_polar_db, nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < R; ++i) {
        adjusted.m_ivIndex.values[i] = table[i].frequency;
        adjusted.m_cvData.RealVect[i] = table[i].level;
        adjusted.m_cvData.ImagVect[i] = table[i].phase;
    }
    // Beyond the file's own points the working curve holds their end values,
    // as a take beyond a correction's points is divided by its ends: the
    // resampling onto the table's grid (10 Hz to 23.5 kHz) would carry the
    // slope of the file's first and last two points on to the grid's ends.
    if (same_grid(adjusted, working_)) {
        multiply(adjusted, working_);
    } else {
        CCurve held = held_on_grid(working_, adjusted);
        multiply(adjusted, held);
    }
    working_ = std::move(adjusted);
}

void ManagerImpl::apply(CCurve& measured) const { divide_by_correction(measured, working_); }

std::int32_t ManagerImpl::format_code() const {
    if (version_ < 1 || version_ > newest_version) {
        fail(invalid_file);
    }
    return correction_format_code;
}

std::unique_ptr<ManagerImpl> make_file_correction(const std::string& path, std::string_view serial_text) {
    const calibration_serial serial = parse_calibration_serial(serial_text);
    if (!serial.ok) {
        fail(invalid_file);
    }
    binary_file file = read_binary_file(path);
    // Refused unread, with the text of any file that cannot be read; the
    // fault tells the user why.
    if (file.too_large) {
        fail("Could not open/read microphone calibration file", calibration_fault::too_large);
    }
    if (!file.ok) {
        fail("Could not open/read microphone calibration file", calibration_fault::unreadable);
    }
    return std::make_unique<ManagerImpl>(std::move(file.bytes), file.length, serial.a, serial.b);
}

}  // namespace vyk
