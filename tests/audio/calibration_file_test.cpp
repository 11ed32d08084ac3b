#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "audio/builtin_microphone_tables.h"
#include "audio/calibration_file.h"
#include "audio/hard_coded_correction.h"
#include "calculation/calculation_fixture.h"
#include "calculation/speaker_levels.h"
#include "calculation/synthetic_room.h"
#include "calibration_file_writer.h"
#include "curve_level.h"
#include "fifo.h"
#include "reference/calibration_reference.h"

namespace ref = audio_reference;
using audio_test::calibration_points;
using audio_test::level_db;
using vyk::CCurve;
using vyk::ManagerImpl;

namespace {

constexpr std::uint32_t a = ref::file_a;
constexpr std::uint32_t b = ref::file_b;
const std::string invalid = "Invalid calibration file";
const std::string newer = "Calibration file version is newer than this program. Check for updates.";
const std::string foreign =
    "The file is not a calibration file in this program's format (a text file of frequencies and levels cannot be "
    "used).";

std::vector<std::uint8_t> python_file() { return {std::begin(ref::file_bytes), std::end(ref::file_bytes)}; }

calibration_points python_points() {
    return {{std::begin(ref::file_freqs), std::end(ref::file_freqs)},
            {std::begin(ref::file_re), std::end(ref::file_re)},
            {std::begin(ref::file_im), std::end(ref::file_im)}};
}

// A flat response of magnitude m over 10 Hz .. 20 kHz, 1/6 octave apart.
calibration_points flat_points(double m) {
    calibration_points p;
    for (double f = 10.0; f <= 20000.0; f *= std::pow(2.0, 1.0 / 6.0)) {
        p.freqs.push_back(f);
        p.re.push_back(m);
        p.im.push_back(0.0);
    }
    return p;
}

// A microphone response over [from, to] Hz, 1/12 octave apart: flat, rolling
// off below `low` Hz with the given order (a Butterworth high-pass) and, when
// `high` is given, falling above it with order 2.
calibration_points roll_off_points(double from, double to, double low, int order, double high = 0.0) {
    calibration_points p;
    for (double f = from; f <= to * 1.0001; f *= std::pow(2.0, 1.0 / 12.0)) {
        const double r = std::pow(f / low, order);
        double m = r / std::sqrt(1.0 + r * r);
        if (high > 0.0) {
            m /= std::sqrt(1.0 + std::pow(f / high, 4));
        }
        p.freqs.push_back(f);
        p.re.push_back(m);
        p.im.push_back(0.0);
    }
    return p;
}

std::string load_error(std::vector<std::uint8_t> file, std::uint32_t fa = a, std::uint32_t fb = b) {
    try {
        const std::size_t length = file.size();
        ManagerImpl m(std::move(file), length, fa, fb);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

std::string load_error_of_length(std::vector<std::uint8_t> file, std::size_t length) {
    try {
        ManagerImpl m(std::move(file), length, a, b);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

ManagerImpl load(std::vector<std::uint8_t> file) {
    const std::size_t length = file.size();
    return ManagerImpl(std::move(file), length, a, b);
}

// A file in a folder of this test, removed at the end.
class temp_file {
public:
    explicit temp_file(const std::vector<std::uint8_t>& bytes)
        : path_(std::filesystem::temp_directory_path() / ("vyk_cal_" + std::to_string(::getpid()) + ".cal")) {
        std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    ~temp_file() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(calibration_cipher, xtea_deciphers_the_published_vectors) {
    for (std::size_t v = 0; v < std::size(ref::xtea_cipher) / 2; ++v) {
        const vyk::calibration_key key = vyk::xtea_key_schedule(
            {ref::xtea_key[4 * v], ref::xtea_key[4 * v + 1], ref::xtea_key[4 * v + 2], ref::xtea_key[4 * v + 3]});
        std::uint8_t block[8];
        std::memcpy(block, &ref::xtea_cipher[2 * v], 4);
        std::memcpy(block + 4, &ref::xtea_cipher[2 * v + 1], 4);
        vyk::calibration_decipher_block(key, block);
        std::uint32_t plain[2];
        std::memcpy(plain, block, 8);
        EXPECT_EQ(plain[0], ref::xtea_plain[2 * v]) << v;
        EXPECT_EQ(plain[1], ref::xtea_plain[2 * v + 1]) << v;
    }
}

TEST(calibration_cipher, key_comes_from_both_serial_numbers) {
    const vyk::calibration_key key = vyk::calibration_key_schedule(a, b);
    const vyk::calibration_key expected = vyk::xtea_key_schedule(
        {ref::file_key_words[0], ref::file_key_words[1], ref::file_key_words[2], ref::file_key_words[3]});
    EXPECT_EQ(key.round_keys, expected.round_keys);
    EXPECT_NE(vyk::calibration_key_schedule(b, a).round_keys, key.round_keys);
}

TEST(calibration_file, writer_beside_the_tests_matches_the_python_writer) {
    EXPECT_EQ(audio_test::calibration_file(3, python_points(), a, b), python_file());
}

TEST(manager_impl, loads_the_points_of_a_file_as_stored) {
    const ManagerImpl m(python_file(), std::size(ref::file_bytes), a, b);
    const CCurve& c = m.calibration_curve();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c.m_ivIndex.domain, 0);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_rectangular);
    EXPECT_TRUE(c.m_Text.empty());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c.m_ivIndex.values[i], ref::file_freqs[i]);
        EXPECT_EQ(c.m_cvData.RealVect[i], ref::file_re[i]);
        EXPECT_EQ(c.m_cvData.ImagVect[i], ref::file_im[i]);
    }
    EXPECT_EQ(m.version(), 3u);
    EXPECT_EQ(m.format_code(), 4915);
    EXPECT_EQ(m.reserved_slot(), 0.0);
    EXPECT_EQ(m.low_limit(), 15.0);
    EXPECT_EQ(m.high_limit(), 20000.0);
}

TEST(manager_impl, every_broken_file_is_rejected) {
    const std::vector<std::uint8_t> good = audio_test::calibration_file(3, python_points(), a, b);
    const std::size_t n = 4;
    // Changes to the plain file before it is sealed (enciphered, size and
    // check value right).
    auto sealed = [](std::function<void(std::vector<std::uint8_t>&)> change) {
        std::vector<std::uint8_t> plain = audio_test::plain_calibration_file(3, python_points(), a, b);
        change(plain);
        return audio_test::seal_calibration_file(plain, a, b);
    };
    auto flipped = [&good](std::size_t at) {
        std::vector<std::uint8_t> f = good;
        f[at] ^= 0x01;
        return f;
    };
    struct row {
        const char* what;
        std::vector<std::uint8_t> file;
        std::string expected;
    };
    std::vector<std::uint8_t> version_4 = good;
    version_4[0] = 4;  // rejected before the size and the check value are looked at
    std::vector<std::uint8_t> version_0 = good;
    version_0[0] = 0;
    audio_test::refresh_check_value(version_0);
    std::vector<std::uint8_t> unaligned = good;
    unaligned.insert(unaligned.end() - 4, 0x00);
    audio_test::put_u32(unaligned, 4, static_cast<std::uint32_t>(unaligned.size()));
    audio_test::refresh_check_value(unaligned);

    // The text form measurement microphones ship with: a header line, then
    // frequency and level.
    const std::string text = "\"Sens Factor =-1.2dB, SERNO: 7012345\"\r\n20.00\t-2.10\r\n25.00\t-1.40\r\n"
                             "1000.00\t0.00\r\n20000.00\t1.30\r\n";
    const row rows[] = {
        {"version 4", version_4, newer},
        {"a text file of frequency and level lines", std::vector<std::uint8_t>(text.begin(), text.end()), foreign},
        {"version 0", version_0, invalid},
        {"shorter than 8 bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 7), invalid},
        {"size field", flipped(4), invalid},
        {"first payload byte", flipped(8), invalid},
        {"last payload byte", flipped(good.size() - 5), invalid},
        {"check value", flipped(good.size() - 1), invalid},
        {"payload not whole blocks", unaligned, invalid},
        {"point count", sealed([](auto& p) { p[8] ^= 0x01; }), invalid},
        {"serial a", sealed([n](auto& p) { p[12 + 24 * n] ^= 0x01; }), invalid},
        {"serial b", sealed([n](auto& p) { p[16 + 24 * n] ^= 0x01; }), invalid},
    };
    for (const row& r : rows) {
        EXPECT_EQ(load_error(r.file), r.expected) << r.what;
    }
    EXPECT_EQ(load_error(good), "accepted");
    EXPECT_EQ(load_error(good, a, b + 1), invalid) << "another microphone's serial numbers";
    EXPECT_EQ(load_error(good, b, a), invalid) << "serial numbers swapped";
}

TEST(manager_impl, point_count_is_checked_against_the_length_in_64_bits) {
    // 24 n + 28 wraps in 32 bits to the true length for n = 4 + 2^29; the
    // serial numbers then sit where a 32-bit offset from n would find them.
    std::vector<std::uint8_t> plain = audio_test::plain_calibration_file(3, python_points(), a, b);
    audio_test::put_u32(plain, 8, 4u + (1u << 29));
    EXPECT_EQ(load_error(audio_test::seal_calibration_file(plain, a, b)), invalid);
}

TEST(manager_impl, files_of_fewer_than_two_points_are_rejected) {
    for (const std::size_t n : {0u, 1u}) {
        calibration_points p = python_points();
        p.freqs.resize(n), p.re.resize(n), p.im.resize(n);
        const std::vector<std::uint8_t> file = audio_test::calibration_file(3, p, a, b);
        ASSERT_EQ(file.size(), 24 * n + 28);
        EXPECT_EQ(load_error(file), invalid) << n;
    }
}

TEST(manager_impl, points_that_cannot_make_a_correction_are_rejected) {
    struct row {
        const char* what;
        void (*change)(calibration_points&);
    };
    const row rows[] = {
        {"descending frequencies", [](calibration_points& p) { std::reverse(p.freqs.begin(), p.freqs.end()); }},
        {"a repeated frequency", [](calibration_points& p) { p.freqs[3] = p.freqs[2]; }},
        {"a frequency that is not a number", [](calibration_points& p) { p.freqs[5] = std::nan(""); }},
        {"a value that is not a number", [](calibration_points& p) { p.re[5] = std::nan(""); }},
        {"an infinite value", [](calibration_points& p) { p.im[1] = HUGE_VAL; }},
        {"a negative frequency", [](calibration_points& p) { p.freqs[0] = -1.0; }},
        {"no frequency on the smoothing grid", [](calibration_points& p) {
             for (std::size_t i = 0; i < p.freqs.size(); ++i) p.freqs[i] = 1e300 * static_cast<double>(i + 1);
         }},
    };
    for (const auto& r : rows) {
        calibration_points p = flat_points(1.0);
        r.change(p);
        EXPECT_EQ(load_error(audio_test::calibration_file(3, p, a, b)), invalid) << r.what;
    }
    EXPECT_EQ(load_error(audio_test::calibration_file(3, flat_points(1.0), a, b)), "accepted");
}

namespace {

// A response given by its level in dB at each frequency, 1/12 octave apart
// from `from` to `to` Hz.
calibration_points shaped_points(double from, double to, const std::function<double(double)>& level_db) {
    calibration_points p;
    for (double f = from; f <= to * 1.0001; f *= std::pow(2.0, 1.0 / 12.0)) {
        p.freqs.push_back(f);
        p.re.push_back(std::pow(10.0, level_db(f) / 20.0));
        p.im.push_back(0.0);
    }
    return p;
}

// A response given as points of (frequency in Hz, level in dB), phase 0.
calibration_points listed_points(std::initializer_list<std::pair<double, double>> rows) {
    calibration_points p;
    for (const auto& [f, db] : rows) {
        p.freqs.push_back(f);
        p.re.push_back(std::pow(10.0, db / 20.0));
        p.im.push_back(0.0);
    }
    return p;
}

// The same response carrying the microphone's sensitivity: every point
// `sensitivity_db` lower or higher.
calibration_points with_sensitivity(calibration_points p, double sensitivity_db) {
    const double factor = std::pow(10.0, sensitivity_db / 20.0);
    for (std::size_t i = 0; i < p.freqs.size(); ++i) {
        p.re[i] *= factor;
        p.im[i] *= factor;
    }
    return p;
}

// Measurement microphones' responses of the shapes their makers publish,
// relative to their sensitivity, and the sensitivity their files in the
// absolute form add: near -112 dB for a USB microphone (its level against
// digital full scale), -38 to -44 dB for an XLR capsule. Beside them the
// shapes of the rows above.
struct microphone {
    const char* what;
    calibration_points points;
    double sensitivity_db;
};

std::vector<microphone> real_microphones() {
    // Shaped as a common XLR measurement microphone's published response:
    // 82 Hz to 19.4 kHz, rising 0.97, 1.23 and 1.28 dB over its first three
    // points.
    const calibration_points xlr_82_hz = listed_points(
        {{82.0, 0.97},     {86.9, 1.23},     {92.0, 1.28},     {97.5, 1.21},     {109.0, 1.05},
         {130.0, 0.82},    {160.0, 0.55},    {200.0, 0.35},    {260.0, 0.18},    {330.0, 0.08},
         {420.0, 0.02},    {530.0, 0.0},     {680.0, -0.03},   {850.0, -0.02},   {1000.0, 0.0},
         {1300.0, 0.05},   {1700.0, 0.12},   {2200.0, 0.25},   {2800.0, 0.41},   {3500.0, 0.62},
         {4400.0, 0.88},   {5500.0, 1.15},   {6800.0, 1.48},   {8200.0, 1.82},   {9500.0, 2.05},
         {10800.0, 2.21},  {12100.0, 2.12},  {13500.0, 1.84},  {15000.0, 1.32},  {16400.0, 0.58},
         {17800.0, -0.41}, {19400.0, -1.72}});
    // An XLR capsule from 20 Hz, falling at both ends.
    const calibration_points xlr_20_hz = listed_points(
        {{20.0, -1.6},    {25.0, -1.0},    {31.5, -0.6},    {40.0, -0.35},   {50.0, -0.2},   {63.0, -0.1},
         {80.0, -0.05},   {100.0, 0.0},    {200.0, 0.0},    {500.0, 0.02},   {1000.0, 0.0},  {2000.0, 0.1},
         {4000.0, 0.3},   {6300.0, 0.5},   {8000.0, 0.7},   {10000.0, 0.9},  {12500.0, 1.6}, {16000.0, 0.4},
         {20000.0, -3.1}});
    // A USB microphone from 10 Hz, on axis and at 90 degrees, third octaves.
    const std::initializer_list<std::pair<double, double>> usb_low = {
        {10.0, -2.8}, {12.5, -1.9}, {16.0, -1.2}, {20.0, -0.8}, {25.0, -0.5}, {31.5, -0.3}, {40.0, -0.2},
        {50.0, -0.1}, {63.0, -0.05}, {80.0, 0.0}, {100.0, 0.0}, {125.0, 0.0}, {160.0, 0.0}, {200.0, 0.0},
        {250.0, 0.0}, {315.0, 0.0}, {400.0, 0.0}, {500.0, 0.0}, {630.0, 0.0}, {800.0, 0.0}, {1000.0, 0.0},
        {1250.0, 0.05}, {1600.0, 0.1}};
    calibration_points usb_0 = listed_points(usb_low);
    calibration_points usb_90 = usb_0;
    const auto add = [](calibration_points& p, std::initializer_list<std::pair<double, double>> rows) {
        const calibration_points more = listed_points(rows);
        p.freqs.insert(p.freqs.end(), more.freqs.begin(), more.freqs.end());
        p.re.insert(p.re.end(), more.re.begin(), more.re.end());
        p.im.insert(p.im.end(), more.im.begin(), more.im.end());
    };
    add(usb_0, {{2000.0, 0.2}, {2500.0, 0.35}, {3150.0, 0.5}, {4000.0, 0.8}, {5000.0, 1.1}, {6300.0, 1.6},
                {8000.0, 2.3}, {10000.0, 3.1}, {12500.0, 3.6}, {16000.0, 2.4}, {20000.0, -0.8}});
    add(usb_90, {{2000.0, -0.1}, {2500.0, -0.25}, {3150.0, -0.4}, {4000.0, -0.8}, {5000.0, -1.4}, {6300.0, -2.3},
                 {8000.0, -3.6}, {10000.0, -5.2}, {12500.0, -6.9}, {16000.0, -9.1}, {20000.0, -12.4}});
    return {
        {"an XLR measurement microphone, 82 Hz to 19.4 kHz", xlr_82_hz, -38.0},
        {"an XLR capsule, 20 Hz to 20 kHz", xlr_20_hz, -44.0},
        {"a USB microphone on axis", usb_0, -112.0},
        {"a USB microphone at 90 degrees", usb_90, -112.0},
        {"the reference file's four points", python_points(), -41.0},
        {"6th-order roll-off below 25 Hz, points down to 5 Hz", roll_off_points(5.0, 20000.0, 25.0, 6), -112.0},
        {"100 Hz to 20 kHz, 2nd-order roll-off below 200 Hz", roll_off_points(100.0, 20000.0, 200.0, 2), -40.0},
        {"20 Hz to 10 kHz, falling above 5 kHz", roll_off_points(20.0, 10000.0, 20.0, 2, 5000.0), -112.0},
    };
}

const std::array<vyk::correction_row, 281>& adjustment_of(std::uint32_t version) {
    return version == 1 ? vyk::calibration_adjustment_v1 : vyk::calibration_adjustment_v2;
}

double gain_of(std::uint32_t version) {
    return version == 1 ? -10.52 : version == 2 ? 26.129999999999992 : -25.3;
}

// A version's built-in adjustment at f (level in dB, phase): interpolated
// linearly in ln f on the level and in f on the phase, held beyond its ends;
// none for version 3.
std::pair<double, double> adjustment_at(std::uint32_t version, double f) {
    if (version == 3) {
        return {0.0, 0.0};
    }
    const auto& t = adjustment_of(version);
    if (f <= t.front().frequency) {
        return {t.front().level, t.front().phase};
    }
    if (f >= t.back().frequency) {
        return {t.back().level, t.back().phase};
    }
    std::size_t k = 1;
    while (t[k].frequency < f) {
        ++k;
    }
    const auto& lo = t[k - 1];
    const auto& hi = t[k];
    const double u = std::log(f / lo.frequency) / std::log(hi.frequency / lo.frequency);
    const double v = (f - lo.frequency) / (hi.frequency - lo.frequency);
    return {lo.level + u * (hi.level - lo.level), lo.phase + v * (hi.phase - lo.phase)};
}

// The rows of a built-in correction (level in dB, phase 0) as the points of a
// file of `version` whose correction is that one: each point undoes the
// version's gain and adjustment.
calibration_points correction_as_file(std::uint32_t version, std::span<const vyk::correction_row> rows,
                                      double level_offset) {
    calibration_points p;
    for (const auto& row : rows) {
        const auto [adjustment_db, adjustment_phase] = adjustment_at(version, row.frequency);
        const double m = std::pow(10.0, (row.level + level_offset - gain_of(version) - adjustment_db) / 20.0);
        p.freqs.push_back(row.frequency);
        p.re.push_back(m * std::cos(-adjustment_phase));
        p.im.push_back(m * std::sin(-adjustment_phase));
    }
    return p;
}

std::vector<vyk::correction_row> curve_c_rows() {
    std::vector<vyk::correction_row> rows(vyk::microphone_curve_c.size() / 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {vyk::decode_stored_value(vyk::microphone_curve_c[2 * i]),
                   vyk::decode_stored_value(vyk::microphone_curve_c[2 * i + 1]) -
                       vyk::microphone_curve_c_level_offset,
                   0.0};
    }
    return rows;
}

// The built-in microphones (as the lookup builds them) written as files.
struct builtin_microphone {
    const char* what;
    const char* capture_id;
    std::vector<vyk::correction_row> rows;
    double level_offset;
};

std::vector<builtin_microphone> builtin_microphones() {
    return {
        {"built-in table A", "7c4e_1005_windows",
         {vyk::microphone_table_a.begin(), vyk::microphone_table_a.end()}, -160.0},
        {"built-in table B", "7c4e_100f_windows",
         {vyk::microphone_table_b.begin(), vyk::microphone_table_b.end()}, -84.1},
        {"built-in curve C", "7c4e_1019_windows", curve_c_rows(), 0.0},
    };
}

// A file of `version` whose correction is flat at `db` + the version's gain,
// on the adjustment's grid: its level as stored is `db`.
calibration_points stored_level_points(std::uint32_t version, double db) {
    std::vector<vyk::correction_row> rows;
    for (const auto& row : vyk::calibration_adjustment_v1) {
        rows.push_back({row.frequency, db + gain_of(version), 0.0});
    }
    return correction_as_file(version, rows, 0.0);
}

// The rule a file was refused by, or "accepted".
std::string fault_of(std::vector<std::uint8_t> file) {
    try {
        const std::size_t length = file.size();
        ManagerImpl m(std::move(file), length, a, b);
    } catch (const vyk::calibration_file_error& e) {
        switch (e.fault()) {
            case vyk::calibration_fault::unreadable: return "unreadable";
            case vyk::calibration_fault::damaged: return "damaged";
            case vyk::calibration_fault::newer_version: return "newer version";
            case vyk::calibration_fault::foreign_format: return "foreign format";
            case vyk::calibration_fault::too_large: return "too large";
            case vyk::calibration_fault::no_point_in_band: return "no point in band";
            case vyk::calibration_fault::level: return "level";
            case vyk::calibration_fault::span: return "span";
            case vyk::calibration_fault::bass_bent: return "bass bent";
        }
    }
    return "accepted";
}

}  // namespace

TEST(manager_impl, real_microphones_pass_and_responses_no_microphone_has_are_refused) {
    // Every check of the file's form passes. Real microphones' files in both
    // forms and the built-in corrections written as files, in every version,
    // side by side with those that would move every level, the reference and
    // the subwoofer, or bend the takes further than any microphone.
    struct row {
        std::string what;
        std::uint32_t version;
        calibration_points points;
        const char* expected;
    };
    std::vector<row> rows;
    for (const std::uint32_t v : {1u, 2u, 3u}) {
        for (const microphone& m : real_microphones()) {
            rows.push_back({std::string(m.what) + ", relative", v, m.points, "accepted"});
            rows.push_back({std::string(m.what) + ", absolute", v, with_sensitivity(m.points, m.sensitivity_db),
                            "accepted"});
        }
        for (const builtin_microphone& m : builtin_microphones()) {
            rows.push_back({m.what, v, correction_as_file(v, m.rows, m.level_offset), "accepted"});
        }
        // Its level as stored, read also as what the version makes of it: from
        // 20 dB below the lowest built-in table (B, -116.6 dB) to 20 dB above
        // the relative form and its version's adjustment.
        const double lowest = v == 2 ? -162.73 : -136.6;
        const double highest = v == 1 ? 33.33 : v == 2 ? 38.71 : 45.3;
        rows.push_back({"flat 0.1 dB above its version's lowest level", v, stored_level_points(v, lowest + 0.1),
                        "accepted"});
        rows.push_back({"flat 0.1 dB below its version's lowest level", v, stored_level_points(v, lowest - 0.1),
                        "level"});
        rows.push_back({"flat 0.1 dB below its version's highest level", v, stored_level_points(v, highest - 0.1),
                        "accepted"});
        rows.push_back({"flat 0.1 dB above its version's highest level", v, stored_level_points(v, highest + 0.1),
                        "level"});
        rows.push_back({"flat at -170 dB", v, shaped_points(10.0, 20000.0, [](double) { return -170.0; }), "level"});
        rows.push_back({"flat at +150 dB", v, shaped_points(10.0, 20000.0, [](double) { return 150.0; }), "level"});
        rows.push_back({"a zero response", v, flat_points(0.0), "level"});
        rows.push_back({"a huge response", v, flat_points(1e15), "level"});
        // Its own points must reach into the band; smoothed or adjusted, its
        // curve would fill the band from points outside it.
        rows.push_back({"7 points at 2 to 14 Hz and 20.5 to 24 kHz", v,
                        {{2.0, 5.0, 10.0, 14.0, 20500.0, 22000.0, 24000.0}, std::vector<double>(7, 1.0),
                         std::vector<double>(7, 0.0)},
                        "no point in band"});
        rows.push_back({"20.5 to 24 kHz only", v, roll_off_points(20500.0, 24000.0, 1.0, 1), "no point in band"});
    }
    const calibration_points two{{100.0, 1000.0}, {1.0, 1.0}, {0.0, 0.0}};
    const row more[] = {
        {"two points at 100 Hz and 1 kHz", 1, two, "accepted"},
        {"two points at 100 Hz and 1 kHz", 2, two, "accepted"},
        {"two points at 100 Hz and 1 kHz", 3, two, "accepted"},
        // The span over the band and the bend of the subwoofer band.
        {"a 58 dB dip from 20 to 200 Hz", 3,
         shaped_points(10.0, 20000.0, [](double f) { return f >= 20.0 && f <= 200.0 ? -58.0 : 0.0; }), "span"},
        {"a 30 dB dip from 20 to 200 Hz", 3,
         shaped_points(10.0, 20000.0, [](double f) { return f >= 20.0 && f <= 200.0 ? -30.0 : 0.0; }),
         "bass bent"},
        {"a 30 dB rise from 20 to 200 Hz", 3,
         shaped_points(10.0, 20000.0, [](double f) { return f >= 20.0 && f <= 200.0 ? 30.0 : 0.0; }),
         "bass bent"},
        {"a 15 dB dip from 20 to 200 Hz", 3,
         shaped_points(10.0, 20000.0, [](double f) { return f >= 20.0 && f <= 200.0 ? -15.0 : 0.0; }),
         "accepted"},
        {"a 70 dB dip from 500 Hz to 2 kHz", 3,
         shaped_points(10.0, 20000.0, [](double f) { return f > 500.0 && f < 2000.0 ? -70.0 : 0.0; }), "span"},
    };
    rows.insert(rows.end(), std::begin(more), std::end(more));
    for (const auto& r : rows) {
        EXPECT_EQ(fault_of(audio_test::calibration_file(r.version, r.points, a, b)), r.expected)
            << r.what << ", version " << r.version;
    }
}

namespace {

// A flat take at 0 dB from 0 Hz to 24 kHz, 48 points per octave from 1 Hz,
// corrected by `m`: its level in dB at each frequency.
std::vector<std::pair<double, double>> corrected_flat_take(const ManagerImpl& m) {
    std::vector<double> grid{0.0};
    for (double f = 1.0; f < 24000.0; f *= std::exp2(1.0 / 48.0)) {
        grid.push_back(f);
    }
    grid.push_back(24000.0);
    CCurve take(grid.size(), 0, vyk::cv_polar, nullptr, nullptr, grid.data());
    std::fill(take.m_cvData.RealVect.begin(), take.m_cvData.RealVect.end(), 1.0);
    m.apply(take);
    std::vector<std::pair<double, double>> out;
    for (std::size_t i = 0; i < take.size(); ++i) {
        out.emplace_back(take.m_ivIndex.values[i], level_db(take, i));
    }
    return out;
}

// Where a take corrected by `m` lies farthest from 0 dB, and farthest above
// its own median level from 15 Hz to 20 kHz, as text; empty when it stays
// within 300 dB of 0 dB and within 200 dB above that median everywhere.
std::string take_beyond_the_guard(const ManagerImpl& m) {
    const auto take = corrected_flat_take(m);
    std::vector<double> band;
    for (const auto& [f, db] : take) {
        if (f >= 15.0 && f <= 20000.0) band.push_back(db);
    }
    std::nth_element(band.begin(), band.begin() + static_cast<std::ptrdiff_t>(band.size() / 2), band.end());
    const double median = band[band.size() / 2];
    std::pair<double, double> farthest{0.0, 0.0};
    std::pair<double, double> highest{0.0, -HUGE_VAL};
    for (const auto& point : take) {
        if (!(std::fabs(point.second) < std::fabs(farthest.second))) farthest = point;
        if (!(point.second < highest.second)) highest = point;
    }
    std::string out;
    if (!(std::fabs(farthest.second) <= 300.0)) {
        out += "reads " + std::to_string(farthest.second) + " dB at " + std::to_string(farthest.first) + " Hz; ";
    }
    if (!(highest.second - median <= 200.0)) {
        out += "lifted " + std::to_string(highest.second - median) + " dB above its band at " +
               std::to_string(highest.first) + " Hz";
    }
    return out;
}

}  // namespace

TEST(manager_impl, no_point_of_a_correction_takes_a_take_beyond_any_level_a_microphone_gives) {
    // Flat at 0 dB from 2 Hz to 20 kHz (1/12 octave apart) but for its points
    // under `edge` Hz, at `low_db`; in the relative form or, `sensitivity_db`
    // lower, in the absolute form. Every rule of the band passes: only what
    // the correction does below the band can refuse it. At no point may the
    // correction take a take beyond 300 dB either way (a factor of 1e15), nor
    // lift it more than 200 dB above its level in the band (more than a
    // 24-bit converter's whole range above any take's noise); lowering it
    // there is bound by the first rule alone. Versions 1 and 2 adjust the
    // file on a grid from 10 Hz, and the smoothing fills in what lies below
    // the band there: their takes stay near the band's level.
    const auto under = [](double edge, double low_db, double sensitivity_db = 0.0) {
        return with_sensitivity(
            shaped_points(2.0, 20000.0, [edge, low_db](double f) { return f < edge ? low_db : 0.0; }),
            sensitivity_db);
    };
    // The lowest level as stored each version allows (see the table of real
    // microphones), and 0.5 dB above it.
    const auto lowest = [](std::uint32_t v) { return (v == 2 ? -162.73 : -136.6) + 0.5; };
    struct row {
        const char* what;
        std::function<calibration_points(std::uint32_t)> points;
        std::array<const char*, 3> expected;  // in versions 1, 2 and 3
    };
    const row rows[] = {
        // Version 3: refused by the first rule alone, below and above.
        {"its points under 8 Hz at +400 dB", [&](std::uint32_t) { return under(8.0, 400.0); },
         {"accepted", "accepted", "level"}},
        {"absolute at its version's lowest level, its points under 12 Hz 170 dB lower",
         [&](std::uint32_t v) { return under(12.0, -170.0, lowest(v)); }, {"accepted", "accepted", "level"}},
        // Version 3: refused by the second rule alone (a file that lifts a
        // take 250 dB at 5 Hz); beside it one within both.
        {"its points under 12 Hz at -250 dB", [&](std::uint32_t) { return under(12.0, -250.0); },
         {"accepted", "accepted", "level"}},
        {"its points under 12 Hz at -180 dB", [&](std::uint32_t) { return under(12.0, -180.0); },
         {"accepted", "accepted", "accepted"}},
        {"absolute at its version's lowest level, its points under 12 Hz 120 dB lower",
         [&](std::uint32_t v) { return under(12.0, -120.0, lowest(v)); }, {"accepted", "accepted", "accepted"}},
        {"its points under 8 Hz at +250 dB", [&](std::uint32_t) { return under(8.0, 250.0); },
         {"accepted", "accepted", "accepted"}},
        // Refused by both rules (version 3) or by the first and the span
        // (rising, whose smoothing reaches into the band).
        {"its points under 12 Hz at -400 dB", [&](std::uint32_t) { return under(12.0, -400.0); },
         {"accepted", "accepted", "level"}},
        {"its points under 12 Hz at +400 dB", [&](std::uint32_t) { return under(12.0, 400.0); },
         {"level", "level", "level"}},
    };
    for (const auto& r : rows) {
        for (const std::uint32_t v : {1u, 2u, 3u}) {
            const std::string what = std::string(r.what) + ", version " + std::to_string(v);
            const std::vector<std::uint8_t> file = audio_test::calibration_file(v, r.points(v), a, b);
            const std::string fault = fault_of(file);
            EXPECT_EQ(fault, r.expected[v - 1]) << what;
            if (fault == "accepted") {
                EXPECT_EQ(take_beyond_the_guard(load(file)), "") << what;
            }
        }
    }
    // Every real microphone's file and every built-in correction as a file
    // is accepted (see above) and keeps its takes within the same bounds.
    for (const std::uint32_t v : {1u, 2u, 3u}) {
        for (const microphone& m : real_microphones()) {
            EXPECT_EQ(take_beyond_the_guard(load(audio_test::calibration_file(v, m.points, a, b))), "")
                << m.what << ", relative, version " << v;
            EXPECT_EQ(take_beyond_the_guard(
                          load(audio_test::calibration_file(v, with_sensitivity(m.points, m.sensitivity_db), a, b))),
                      "")
                << m.what << ", absolute, version " << v;
        }
        for (const builtin_microphone& m : builtin_microphones()) {
            EXPECT_EQ(take_beyond_the_guard(load(audio_test::calibration_file(
                          v, correction_as_file(v, m.rows, m.level_offset), a, b))),
                      "")
                << m.what << ", version " << v;
        }
    }
}

TEST(manager_impl, the_span_counts_from_15_hz_to_20_khz_and_nowhere_else) {
    // The correction is judged by what it does to a take over 15 Hz to
    // 20 kHz (files from 2 Hz to 20 kHz here). Smoothed by power, a rise
    // shows up to its edge and a fall is filled in near it. A rule looking at
    // a narrower band misses a rise at either end; one looking at a wider
    // band refuses a file for what no take inside the band sees.
    const auto step = [](double edge, double db, bool above) {
        return shaped_points(2.0, 20000.0, [=](double f) { return (above ? f > edge : f < edge) ? db : 0.0; });
    };
    struct row {
        const char* what;
        calibration_points points;
        const char* expected;
    };
    const row rows[] = {
        {"falling 90 dB above 6 kHz", step(6000.0, -90.0, true), "span"},
        {"falling 90 dB below 13 Hz", step(13.0, -90.0, false), "accepted"},
        // Its effect stays above 45 dB only below 17 Hz.
        {"rising 50 dB below 17 Hz", step(17.0, 50.0, false), "span"},
        {"rising 50 dB below 10 Hz", step(10.0, 50.0, false), "accepted"},
        // Its effect passes 45 dB only above 16.5 kHz.
        {"rising 50 dB above 17 kHz", step(17000.0, 50.0, true), "span"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(fault_of(audio_test::calibration_file(3, r.points, a, b)), r.expected) << r.what;
    }
}

TEST(manager_impl, beyond_its_points_a_correction_holds_the_level_of_its_nearest_end) {
    // A take as the recorder hands it over: every bin of a 65536-point
    // transform at 48 kHz, from 0 Hz to 24 kHz, here all at 0 dB.
    const std::size_t bins = 32769;
    CCurve take(bins, 0, vyk::cv_polar, nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < bins; ++i) {
        take.m_ivIndex.values[i] = 48000.0 / 65536.0 * static_cast<double>(i);
        take.m_cvData.RealVect[i] = 1.0;
    }
    const auto corrected_by = [&take](const ManagerImpl& m) {
        CCurve c = take;
        m.apply(c);
        return c;
    };
    // The file with its end values written out as points at 1 Hz and 24 kHz.
    const auto held_by_hand = [](calibration_points p) {
        p.freqs.insert(p.freqs.begin(), 1.0), p.re.insert(p.re.begin(), p.re.front());
        p.im.insert(p.im.begin(), p.im.front());
        p.freqs.push_back(24000.0), p.re.push_back(p.re.back()), p.im.push_back(p.im.back());
        return p;
    };
    // 1/24 octave from 100 Hz, flat but for its second point.
    const auto second_point_up = [](double db) {
        calibration_points p;
        for (double f = 100.0; f <= 20000.0; f *= std::exp2(1.0 / 24.0)) {
            p.freqs.push_back(f), p.re.push_back(p.freqs.size() == 2 ? std::pow(10.0, db / 20.0) : 1.0);
            p.im.push_back(0.0);
        }
        return p;
    };
    struct row {
        const char* what;
        calibration_points points;
    };
    const row rows[] = {
        {"100 Hz to 20 kHz, 2nd-order roll-off below 200 Hz", roll_off_points(100.0, 20000.0, 200.0, 2)},
        {"20 Hz to 10 kHz, falling above 5 kHz", roll_off_points(20.0, 10000.0, 20.0, 2, 5000.0)},
        {"20 Hz to 20 kHz, rolling off below 40 Hz and above 5 kHz", roll_off_points(20.0, 20000.0, 40.0, 2, 5000.0)},
        {"flat from 100 Hz, its second point 0.1 dB higher", second_point_up(0.1)},
        {"flat from 100 Hz, its second point 0.3 dB higher", second_point_up(0.3)},
        {"an XLR measurement microphone, 82 Hz to 19.4 kHz", real_microphones()[0].points},
    };
    const auto check = [&](std::uint32_t v, const row& r) {
        const std::string what = std::string(r.what) + ", version " + std::to_string(v);
        const std::vector<std::uint8_t> file = audio_test::calibration_file(v, r.points, a, b);
        ASSERT_EQ(fault_of(file), "accepted") << what;
        const ManagerImpl m = load(file);
        const CCurve corrected = corrected_by(m);
        ASSERT_EQ(corrected.size(), bins) << what;
        // Versions 1 and 2 adjust the file on a grid from 10 Hz to
        // 23.5 kHz: there it holds its end values, as the file written out
        // to them does. Version 3 is smoothed on the file's own points:
        // beyond them the take holds its ends.
        const CCurve& w = m.working_curve();
        const double first = v == 3 ? w.m_ivIndex.values.front() : r.points.freqs.front();
        const double last = v == 3 ? w.m_ivIndex.values.back() : r.points.freqs.back();
        CCurve expected = take;
        if (v == 3) {
            for (std::size_t i = 0; i < bins; ++i) {
                const double f = take.m_ivIndex.values[i];
                if (f < first || f > last) {
                    expected.m_cvData.RealVect[i] =
                        std::pow(10.0, -level_db(w, f < first ? 0 : w.size() - 1) / 20.0);
                }
            }
        } else {
            expected = corrected_by(load(audio_test::calibration_file(v, held_by_hand(r.points), a, b)));
        }
        std::size_t below = 0;
        std::size_t above = 0;
        for (std::size_t i = 0; i < bins; ++i) {
            const double f = corrected.m_ivIndex.values[i];
            if (f < first || f > last) {
                ++(f < first ? below : above);
                ASSERT_NEAR(level_db(corrected, i), level_db(expected, i), 1e-9) << what << " at " << f << " Hz";
            }
        }
        EXPECT_GT(below, 0u) << what;
        EXPECT_GT(above, 1000u) << what << ", its correction ends at " << last << " Hz";
    };
    for (const std::uint32_t v : {1u, 2u, 3u}) {
        for (const auto& r : rows) {
            check(v, r);
        }
    }
}

TEST(manager_impl, a_file_with_more_points_than_any_microphone_has_is_refused) {
    // In memory the constructor refuses it by its length; from disk the
    // recorder set-up refuses it by its size before reading it, with the text
    // of a file that cannot be read and the fault that says why.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vyk_cal_large_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "1234_5678.cal";
    struct row {
        std::uint64_t points;
        const char* expected;
    };
    for (const row r : {row{vyk::most_calibration_points, "accepted"},
                        row{vyk::most_calibration_points + 1, "too large"}}) {
        calibration_points p;
        for (std::uint64_t i = 0; i < r.points; ++i) {
            p.freqs.push_back(10.0 + 0.3 * static_cast<double>(i));
            p.re.push_back(1.0);
            p.im.push_back(0.0);
        }
        const std::vector<std::uint8_t> file = audio_test::calibration_file(3, p, 1234, 5678);
        EXPECT_EQ(fault_of(audio_test::calibration_file(3, p, a, b)), r.expected) << r.points << " points";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        std::string from_disk = "accepted";
        try {
            vyk::make_file_correction(path.string(), "1234_5678.cal");
        } catch (const vyk::calibration_file_error& e) {
            from_disk = e.fault() == vyk::calibration_fault::too_large &&
                                e.what() == std::string("Could not open/read microphone calibration file")
                            ? "too large"
                            : e.what();
        }
        EXPECT_EQ(from_disk, r.expected) << r.points << " points, " << file.size() << " bytes, from disk";
    }
    std::filesystem::remove_all(folder);
}

TEST(manager_impl, a_length_beyond_the_buffer_is_rejected) {
    // The whole file is still in the buffer's storage, past its end.
    std::vector<std::uint8_t> file = python_file();
    const std::size_t length = file.size();
    file.resize(length - 8);
    EXPECT_EQ(load_error_of_length(std::move(file), length), invalid);
}

TEST(manager_impl, version_gain_brings_a_flat_file_to_its_level) {
    // Version 3: gain only; a flat response stays flat through the smoothing.
    const ManagerImpl m = load(audio_test::calibration_file(3, flat_points(2.0), a, b));
    const CCurve& w = m.working_curve();
    ASSERT_GT(w.size(), 200u);
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w.m_ivIndex.values[i] > 30.0 && w.m_ivIndex.values[i] < 15000.0) {
            EXPECT_NEAR(level_db(w, i), 20.0 * std::log10(2.0) - 25.3, 1e-6) << w.m_ivIndex.values[i];
        }
    }
}

TEST(manager_impl, versions_1_and_2_are_adjusted_onto_the_table_grid) {
    struct row {
        std::uint32_t version;
        double gain_db;
        const std::array<vyk::correction_row, 281>* table;
    };
    for (const row r : {row{1, -10.52, &vyk::calibration_adjustment_v1}, row{2, 26.13, &vyk::calibration_adjustment_v2}}) {
        // Two points are enough: the working curve takes the table's grid.
        calibration_points two{{100.0, 1000.0}, {1.0, 1.0}, {0.0, 0.0}};
        const ManagerImpl m = load(audio_test::calibration_file(r.version, two, a, b));
        const CCurve& w = m.working_curve();
        // The smoothing grid starts at the adjustment grid's second point.
        EXPECT_DOUBLE_EQ(w.m_ivIndex.values[0], 10.281138) << r.version;
        // Near 1 kHz the smoothed level follows table + gain.
        std::size_t i = 0;
        while (w.m_ivIndex.values[i] < 1000.0) {
            ++i;
        }
        std::size_t k = 0;
        while ((*r.table)[k].frequency < w.m_ivIndex.values[i]) {
            ++k;
        }
        const double f = w.m_ivIndex.values[i];
        const auto& lo = (*r.table)[k - 1];
        const auto& hi = (*r.table)[k];
        const double t = std::log(f / lo.frequency) / std::log(hi.frequency / lo.frequency);
        EXPECT_NEAR(level_db(w, i), lo.level + t * (hi.level - lo.level) + r.gain_db, 0.05) << r.version;
        EXPECT_EQ(m.calibration_curve().size(), 2u);
    }
    // Version 3 keeps the file's own grid.
    calibration_points two{{100.0, 1000.0}, {1.0, 1.0}, {0.0, 0.0}};
    const ManagerImpl m = load(audio_test::calibration_file(3, two, a, b));
    EXPECT_DOUBLE_EQ(m.working_curve().m_ivIndex.values[0], 1000.0);
}

TEST(manager_impl, apply_divides_the_measured_response_by_the_working_curve) {
    const ManagerImpl m = load(audio_test::calibration_file(3, flat_points(2.0), a, b));
    CCurve measured(3, 0, vyk::cv_polar, nullptr, nullptr, nullptr);
    measured.m_ivIndex.values = {100.0, 1000.0, 10000.0};
    measured.m_cvData.RealVect = {1.0, 1.0, 1.0};
    m.apply(measured);
    measured.m_cvData.to_polar_db();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(measured.m_cvData.RealVect[i], -(20.0 * std::log10(2.0) - 25.3), 1e-6);
    }
}

TEST(parse_calibration_serial, splits_the_serial_text_into_two_numbers) {
    struct row {
        const char* text;
        bool ok;
        std::uint32_t a;
        std::uint32_t b;
    };
    const row rows[] = {
        {"123456.cal", true, 0, 123456},
        {"1234_5678.cal", true, 1234, 5678},
        {"123456Velqor.cal", true, 0, 123456},
        {"1234_5678Velqor.cal", true, 0, 1234},  // holds "Velqor": rule 2
        {"987Strandel.cal", true, 0, 987},
        {"55Pellorwinde", true, 0, 55},
        {"Velqor", true, 0, 0},
        {"12_34", true, 12, 34},                 // no "." in the rest: to its end
        {"12_34.5.cal", true, 12, 34},
        {" 77_ 88x.cal", true, 77, 88},  // leading white space skipped, a non-digit ends the number
        {"_5.cal", true, 0, 5},          // nothing to read gives 0
        {"4294967296_1.cal", true, 4294967295u, 1},  // too large: the stream's largest value
        {"123456", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const row& r : rows) {
        const vyk::calibration_serial s = vyk::parse_calibration_serial(r.text);
        EXPECT_EQ(s.ok, r.ok) << r.text;
        EXPECT_EQ(s.a, r.a) << r.text;
        EXPECT_EQ(s.b, r.b) << r.text;
    }
}

TEST(make_file_correction, parses_the_serial_then_reads_the_file) {
    const temp_file file(python_file());
    const auto m = vyk::make_file_correction(file.path(), "1234_5678.cal");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->calibration_curve().size(), 4u);

    auto error = [](const std::string& path, const std::string& serial) {
        try {
            vyk::make_file_correction(path, serial);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    const std::string unreadable = "Could not open/read microphone calibration file";
    EXPECT_EQ(error(file.path(), "123456"), invalid);
    EXPECT_EQ(error("/nonexistent/folder/1234_5678.cal", "123456"), invalid);  // the serial text first
    EXPECT_EQ(error("/nonexistent/folder/1234_5678.cal", "1234_5678.cal"), unreadable);
    EXPECT_EQ(error(file.path() + "\xC0\xAF", "1234_5678.cal"), unreadable);  // overlong UTF-8
    EXPECT_EQ(error(std::filesystem::temp_directory_path().string(), "1234_5678.cal"), unreadable);
    EXPECT_EQ(error(file.path(), "1234_5679.cal"), invalid);
}

TEST(read_binary_file, reads_the_whole_file_and_refuses_invalid_utf8_paths) {
    const temp_file file(python_file());
    const vyk::binary_file f = vyk::read_binary_file(file.path());
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.length, std::size(ref::file_bytes));
    EXPECT_EQ(f.bytes, python_file());
    for (const char* bad : {"\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE0\x80\xAF", "\xC3", "\x80"}) {
        EXPECT_FALSE(vyk::read_binary_file(file.path() + bad).ok);
    }
}

TEST(read_binary_file, a_fifo_in_place_of_the_file_is_refused_without_blocking) {
    vyk::testing::fifo pipe(std::filesystem::temp_directory_path() /
                            ("vyk_cal_fifo_" + std::to_string(::getpid()) + "_1234_5678.cal"));
    bool read = true;
    std::string error;
    pipe.expect_returns([&] {
        read = vyk::read_binary_file(pipe.string()).ok;
        try {
            vyk::make_file_correction(pipe.string(), "1234_5678.cal");
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    });
    EXPECT_FALSE(read);
    EXPECT_EQ(error, "Could not open/read microphone calibration file");
}

TEST(manager_impl, an_absolute_form_file_gives_levels_as_a_built_in_table_does) {
    // Takes near -36 dB against digital full scale, as a USB microphone hands
    // over a room near 75 dB SPL: a front speaker's and a subwoofer's, each
    // measured as the levels step measures it (the RMS over its level band).
    calculation_fixture::environment env;
    const auto level_of = [&env](const vyk::ICurveCorrectionManager& m, bool subwoofer) {
        CCurve take = synthetic_room::response(0, subwoofer, 1, synthetic_room::sweep_bins);
        take.scale(std::pow(10.0, -111.0 / 20.0));
        m.apply(take);
        double level = 0.0;
        vyk::calculations::speaker_level_helper step(env.args());
        step(take, calculation_fixture::profile(), subwoofer ? vyk::speakers::subwoofer() : vyk::speakers::front_left(),
             level);
        return level;
    };
    const auto table_a = vyk::make_hard_coded_correction("7c4e_1005_windows");
    for (const bool subwoofer : {false, true}) {
        const double builtin = level_of(*table_a, subwoofer);
        for (const std::uint32_t v : {1u, 2u, 3u}) {
            const std::string what = "version " + std::to_string(v) + (subwoofer ? ", subwoofer" : ", front");
            // The table written as a file of its version: the same levels.
            const builtin_microphone m = builtin_microphones()[0];
            const std::vector<std::uint8_t> table_file =
                audio_test::calibration_file(v, correction_as_file(v, m.rows, m.level_offset), a, b);
            ASSERT_EQ(fault_of(table_file), "accepted") << what;
            const double as_file = level_of(load(table_file), subwoofer);
            EXPECT_NEAR(as_file, builtin, 0.1) << what;
            // A USB microphone's file carrying its sensitivity as it comes,
            // moved by its version's gain (-10.52, +26.13 or -25.3 dB): a
            // room's level in dB SPL as well (the table gives 71.6 dB for the
            // front, 91.2 dB for the subwoofer).
            const microphone usb = real_microphones()[2];
            const std::vector<std::uint8_t> usb_file =
                audio_test::calibration_file(v, with_sensitivity(usb.points, usb.sensitivity_db), a, b);
            ASSERT_EQ(fault_of(usb_file), "accepted") << what;
            const double usb_level = level_of(load(usb_file), subwoofer);
            EXPECT_GE(usb_level, 40.0) << what;
            EXPECT_LE(usb_level, 120.0) << what;
        }
    }
}
