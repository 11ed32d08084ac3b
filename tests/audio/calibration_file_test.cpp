#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "audio/builtin_microphone_tables.h"
#include "audio/calibration_file.h"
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

// A built-in microphone's response (levels of its rows less their median) as
// the points of a file.
template <std::size_t R>
calibration_points table_points(const std::array<vyk::correction_row, R>& table) {
    std::vector<double> levels;
    for (const auto& row : table) levels.push_back(row.level);
    std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(R / 2), levels.end());
    const double median = levels[R / 2];
    calibration_points p;
    for (const auto& row : table) {
        p.freqs.push_back(row.frequency);
        p.re.push_back(std::pow(10.0, (row.level - median) / 20.0));
        p.im.push_back(0.0);
    }
    return p;
}

calibration_points curve_c_points() {
    std::array<vyk::correction_row, 323> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {vyk::decode_stored_value(vyk::microphone_curve_c[2 * i]),
                   vyk::decode_stored_value(vyk::microphone_curve_c[2 * i + 1]) -
                       vyk::microphone_curve_c_level_offset,
                   0.0};
    }
    return table_points(rows);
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
    // Every check of the file's form passes. The real ones side by side with
    // those that would move every level, the reference and the subwoofer, or
    // bend the takes further than any microphone.
    const calibration_points two{{100.0, 1000.0}, {1.0, 1.0}, {0.0, 0.0}};
    const auto db = [](double level) { return [level](double) { return level; }; };
    struct row {
        const char* what;
        std::uint32_t version;
        calibration_points points;
        const char* expected;
    };
    const row rows[] = {
        {"flat at 0 dB", 1, flat_points(1.0), "accepted"},
        {"flat at 0 dB", 2, flat_points(1.0), "accepted"},
        {"flat at 0 dB", 3, flat_points(1.0), "accepted"},
        {"flat at +6 dB", 3, flat_points(2.0), "accepted"},
        {"the reference file's four points", 3, python_points(), "accepted"},
        {"two points at 100 Hz and 1 kHz", 1, two, "accepted"},
        {"two points at 100 Hz and 1 kHz", 2, two, "accepted"},
        {"two points at 100 Hz and 1 kHz", 3, two, "accepted"},
        {"6th-order roll-off below 25 Hz, points down to 5 Hz", 3, roll_off_points(5.0, 20000.0, 25.0, 6),
         "accepted"},
        {"100 Hz to 20 kHz, 2nd-order roll-off below 200 Hz", 3, roll_off_points(100.0, 20000.0, 200.0, 2),
         "accepted"},
        {"20 Hz to 10 kHz, falling above 5 kHz", 3, roll_off_points(20.0, 10000.0, 20.0, 2, 5000.0), "accepted"},
        {"built-in table A", 3, table_points(vyk::microphone_table_a), "accepted"},
        {"built-in table B", 3, table_points(vyk::microphone_table_b), "accepted"},
        {"built-in curve C", 3, curve_c_points(), "accepted"},
        // The level against the version's common level: 20 dB beyond what
        // its adjustment spans (none for version 3).
        {"flat at -15 dB", 3, shaped_points(10.0, 20000.0, db(-15.0)), "accepted"},
        {"flat at +15 dB", 3, shaped_points(10.0, 20000.0, db(15.0)), "accepted"},
        {"flat at -25 dB", 3, shaped_points(10.0, 20000.0, db(-25.0)), "level"},
        {"flat at +25 dB", 3, shaped_points(10.0, 20000.0, db(25.0)), "level"},
        {"flat at +30 dB", 2, shaped_points(10.0, 20000.0, db(30.0)), "accepted"},
        {"flat at +45 dB", 2, shaped_points(10.0, 20000.0, db(45.0)), "level"},
        {"flat at -170 dB", 3, shaped_points(10.0, 20000.0, db(-170.0)), "level"},
        {"flat at -170 dB", 1, shaped_points(10.0, 20000.0, db(-170.0)), "level"},
        {"a zero response", 3, flat_points(0.0), "level"},
        {"a huge response", 1, flat_points(1e15), "level"},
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
        // Its own points must reach into the band.
        {"7 points at 2 to 14 Hz and 20.5 to 24 kHz", 3,
         {{2.0, 5.0, 10.0, 14.0, 20500.0, 22000.0, 24000.0}, std::vector<double>(7, 1.0), std::vector<double>(7, 0.0)},
         "no point in band"},
        {"20.5 to 24 kHz only", 3, roll_off_points(20500.0, 24000.0, 1.0, 1), "no point in band"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(fault_of(audio_test::calibration_file(r.version, r.points, a, b)), r.expected)
            << r.what << ", version " << r.version;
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
    struct row {
        const char* what;
        calibration_points points;
    };
    const row rows[] = {
        {"100 Hz to 20 kHz, 2nd-order roll-off below 200 Hz", roll_off_points(100.0, 20000.0, 200.0, 2)},
        {"20 Hz to 10 kHz, falling above 5 kHz", roll_off_points(20.0, 10000.0, 20.0, 2, 5000.0)},
        {"20 Hz to 20 kHz, rolling off below 40 Hz and above 5 kHz", roll_off_points(20.0, 20000.0, 40.0, 2, 5000.0)},
    };
    for (const auto& r : rows) {
        const ManagerImpl m = load(audio_test::calibration_file(3, r.points, a, b));
        const CCurve& w = m.working_curve();
        const double first = w.m_ivIndex.values.front();
        const double last = w.m_ivIndex.values.back();
        const double first_db = level_db(w, 0);
        const double last_db = level_db(w, w.size() - 1);
        ASSERT_GT(std::fabs(first_db - last_db), 3.0) << r.what << ": the ends must differ to tell them apart";
        CCurve corrected = take;
        m.apply(corrected);
        ASSERT_EQ(corrected.size(), bins) << r.what;
        std::size_t below = 0;
        std::size_t above = 0;
        for (std::size_t i = 0; i < bins; ++i) {
            const double f = corrected.m_ivIndex.values[i];
            if (f < first) {
                ++below;
                ASSERT_NEAR(level_db(corrected, i), -first_db, 1e-9) << r.what << " at " << f << " Hz";
            } else if (f > last) {
                ++above;
                ASSERT_NEAR(level_db(corrected, i), -last_db, 1e-9) << r.what << " at " << f << " Hz";
            }
        }
        EXPECT_GT(below, 0u) << r.what;
        EXPECT_GT(above, 1000u) << r.what << ", its correction ends at " << last << " Hz";
    }
}

TEST(manager_impl, a_file_with_more_points_than_any_microphone_has_is_refused) {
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
        EXPECT_EQ(fault_of(audio_test::calibration_file(3, p, a, b)), r.expected) << r.points << " points";
    }
    // From disk it is refused by its length before it is read, as too large
    // rather than unreadable (the bytes here would be refused as damaged
    // once read).
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vyk_cal_large_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "1234_5678.cal";
    for (const std::uint64_t length : {vyk::longest_calibration_file + 1}) {
        std::ofstream(path, std::ios::binary).put('\3');
        std::filesystem::resize_file(path, length);  // sparse
        std::string fault = "accepted";
        try {
            vyk::make_file_correction(path.string(), "1234_5678.cal");
        } catch (const vyk::calibration_file_error& e) {
            fault = e.fault() == vyk::calibration_fault::too_large ? "too large" : e.what();
        }
        EXPECT_EQ(fault, "too large") << length << " bytes";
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
