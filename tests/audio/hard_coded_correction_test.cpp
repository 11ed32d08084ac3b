/*
 * Checks the built-in microphone and calibration-adjustment tables and the corrections built from
 * them. Helpers find rows by exact frequency and compare their level and phase exactly, and check
 * that frequencies ascend and that a stretch of rows steps by 2^(1/25). The stored words of curve
 * C are checked through decode_stored_value. Then make_hard_coded_correction is checked to pick a
 * table only for exactly matching capture identifiers, and each resulting manager for its limits,
 * its working curve and what apply does to a flat measurement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "audio/builtin_microphone_tables.h"
#include "audio/hard_coded_correction.h"
#include "runtime/math_constants.h"

using vyk::CCurve;
using vyk::correction_row;

namespace {

using vyk::pi;

// Linear search with exact double equality; returns the first match, or null when no row has that
// frequency.
template <std::size_t R>
const correction_row* row_at(const std::array<correction_row, R>& table, double f) {
    const auto it = std::find_if(table.begin(), table.end(), [f](const correction_row& r) { return r.frequency == f; });
    return it == table.end() ? nullptr : &*it;
}

// A row whose level and phase must match a table row exactly.
struct telling_row {
    double frequency;
    double level;
    double phase;
};

template <std::size_t R>
void expect_rows(const std::array<correction_row, R>& table, std::initializer_list<telling_row> rows) {
    for (const telling_row& t : rows) {
        const correction_row* r = row_at(table, t.frequency);
        // ASSERT in a void helper returns from the helper only: later rows go unchecked, but the
        // test runs on.
        ASSERT_NE(r, nullptr) << t.frequency;
        EXPECT_EQ(r->level, t.level) << t.frequency;
        EXPECT_EQ(r->phase, t.phase) << t.frequency;
    }
}

// Ascending, and 1/25 octave apart from `from` on (within the 6-decimal rounding).
template <std::size_t R>
void expect_grid(const std::array<correction_row, R>& table, std::size_t from, std::size_t to) {
    // Ascending order is checked over the whole table; the spacing below only from `from` to `to`.
    for (std::size_t i = 1; i < R; ++i) {
        EXPECT_GT(table[i].frequency, table[i - 1].frequency) << i;
    }
    for (std::size_t i = from + 1; i <= to; ++i) {
        // 2^(1/25) ≈ 1.0281138; the tolerance absorbs six-decimal rounding, as in 10.281138 /
        // 10.0.
        EXPECT_NEAR(table[i].frequency / table[i - 1].frequency, 1.0281138, 2e-7) << i;
    }
}

// Returns the runtime_error message, or "accepted" when no exception is thrown; other exception
// types propagate.
std::string lookup_error(const std::string& id) {
    try {
        vyk::make_hard_coded_correction(id);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

TEST(builtin_tables, adjustment_tables_hold_their_telling_rows_on_a_twenty_fifth_octave_grid) {
    expect_rows(vyk::calibration_adjustment_v1, {{10.0, -9.062513, 116.984254},
                                                 {422.242531, 0.320533, 177.83592},
                                                 {20480.0, 2.812718, 350.289191},
                                                 {23525.34231, 1.855074, 295.645431}});
    expect_rows(vyk::calibration_adjustment_v2, {{10.0, 0.537129, 23.917042},
                                                 {422.242531, 0.592148, 1020.254318},
                                                 {22256.329985, 18.751658, 55951.325851},
                                                 {23525.34231, 16.922039, 59390.569804}});
    for (const auto* t : {&vyk::calibration_adjustment_v1, &vyk::calibration_adjustment_v2}) {
        // 10.0 × 1.0281138 = 10.281138, the second grid row.
        EXPECT_EQ((*t)[1].frequency, 10.281138);
        EXPECT_EQ((*t)[2].frequency, 10.57018);
        EXPECT_EQ((*t)[3].frequency, 10.867349);
        expect_grid(*t, 0, 280);
    }
    // The loudest row of the second adjustment table, at 18.751658 dB.
    const auto top = std::max_element(vyk::calibration_adjustment_v2.begin(), vyk::calibration_adjustment_v2.end(),
                                      [](const auto& x, const auto& y) { return x.level < y.level; });
    EXPECT_EQ(top->frequency, 22256.329985);
}

TEST(builtin_tables, microphone_tables_hold_their_telling_rows) {
    const auto& ta = vyk::microphone_table_a;
    expect_rows(ta, {{5.0, 24.433843, 0.0}, {5.110146, 24.622037, 0.0}, {23525.34231, 61.701692, 0.0},
                     {23999.0, 61.681544, 0.0}});
    EXPECT_EQ(ta[154].frequency, 338.245773);
    EXPECT_EQ(ta[154].level, 47.023422);
    EXPECT_EQ(ta[8].frequency, 5.904963);
    // The first eight rows step by a smaller ratio; the 1/25-octave grid starts at row 8.
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_NEAR(ta[i].frequency / ta[i - 1].frequency, 1.0220292, 2e-7) << i;
    }
    expect_grid(ta, 8, 307);

    const auto& tb = vyk::microphone_table_b;
    expect_rows(tb, {{5.0, -68.4305284870715, 0.0}, {5.140569, -67.9560966934583, 0.0},
                     {23998.999999999, -22.766215266048, 0.0}});
    EXPECT_EQ(tb[153].frequency, 347.755156);
    EXPECT_EQ(tb[153].level, -34.292896);
    expect_grid(tb, 0, 305);
    for (const auto& r : ta) {
        EXPECT_EQ(r.phase, 0.0);
    }
    for (const auto& r : tb) {
        EXPECT_EQ(r.phase, 0.0);
    }
}

TEST(builtin_tables, curve_c_values_are_stored_with_16_bit_words_swapped_in_each_half) {
    // 5e11 = 0x000000746A528800 is stored as 0x0074000088006A52.
    EXPECT_EQ(vyk::decode_stored_value(0x0074000088006A52ull), 5.0);
    EXPECT_EQ(vyk::decode_stored_value(0xFFFFFFFFFFFFFFFFull), -1e-11);
    // Swapping the 16-bit words of each half turns 0x00000001 into 0x00010000, giving 2^48, times
    // 1e-11.
    EXPECT_EQ(vyk::decode_stored_value(0x0000000100000000ull), static_cast<double>(1ll << 48) * 1e-11);
    EXPECT_EQ(vyk::decode_stored_value(vyk::microphone_curve_c[0]), 5.0);
    // Entry 0 decodes to 5 Hz and entry 644 (2 × 322, the last of 323 points) to 24 kHz, which
    // fits entries alternating frequency and level.
    EXPECT_EQ(vyk::decode_stored_value(vyk::microphone_curve_c[644]), 24000.0);
}

TEST(make_hard_coded_correction, picks_the_table_by_the_exact_capture_identifier) {
    const auto m1005 = vyk::make_hard_coded_correction("7c4e_1005_windows");
    const auto m1006 = vyk::make_hard_coded_correction("7c4e_1006_windows");
    // Identifiers 1005 and 1006 give the same curves.
    EXPECT_EQ(m1005->calibration_curve().m_cvData.RealVect, m1006->calibration_curve().m_cvData.RealVect);
    EXPECT_EQ(m1005->working_curve().m_cvData.RealVect, m1006->working_curve().m_cvData.RealVect);
    ASSERT_EQ(m1005->calibration_curve().size(), 309u);
    // Calibration levels are table A levels lowered by 160 dB.
    EXPECT_EQ(m1005->calibration_curve().m_cvData.RealVect[0], 24.433843 - 160.0);

    const auto m100f = vyk::make_hard_coded_correction("7c4e_100f_windows");
    const CCurve& b = m100f->calibration_curve();
    ASSERT_EQ(b.size(), 307u);
    EXPECT_EQ(b.m_cvData.format, vyk::cv_polar_db);
    EXPECT_EQ(b.m_ivIndex.values[0], 5.0);
    // Table B levels are lowered by 84.1 dB and kept in dB with zero phase.
    EXPECT_EQ(b.m_cvData.RealVect[0], -68.4305284870715 - 84.1);
    EXPECT_EQ(b.m_cvData.ImagVect[0], 0.0);

    const auto m1019 = vyk::make_hard_coded_correction("7c4e_1019_windows");
    const CCurve& c = m1019->calibration_curve();
    ASSERT_EQ(c.size(), 323u);
    EXPECT_EQ(c.m_ivIndex.values[0], 5.0);
    EXPECT_EQ(c.m_cvData.RealVect[0],
              vyk::decode_stored_value(vyk::microphone_curve_c[1]) - vyk::microphone_curve_c_level_offset);

    // Case, a trailing character, a missing one, an empty string and another device are all
    // rejected: only exact matches are accepted.
    for (const char* id : {"7C4E_1005_windows", "7c4e_1005_window", "7c4e_1005_windows ", "", "046d_0825_windows"}) {
        EXPECT_EQ(lookup_error(id), "Unrecognized microphone - no correction available") << id;
    }
}

TEST(hard_coded_manager, reports_its_range_and_divides_by_its_smoothed_curve) {
    for (const char* id : {"7c4e_1005_windows", "7c4e_100f_windows", "7c4e_1019_windows"}) {
        const auto m = vyk::make_hard_coded_correction(id);
        EXPECT_EQ(m->low_limit(), 15.0) << id;
        EXPECT_EQ(m->high_limit(), 20000.0) << id;
        EXPECT_EQ(m->format_code(), 4915) << id;
        EXPECT_EQ(m->reserved_slot(), 0.0) << id;
        const CCurve& w = m->working_curve();
        EXPECT_EQ(w.m_cvData.format, vyk::cv_polar) << id;
        EXPECT_GE(w.m_ivIndex.values[0], 5.0) << id;
        // Phases of the working curve lie in (-pi, pi].
        for (const double p : w.m_cvData.ImagVect) {
            EXPECT_GT(p, -pi);
            EXPECT_LE(p, pi);
        }
        // A flat measurement becomes the inverse of the working curve.
        CCurve measured(w.size(), 0, vyk::cv_polar, nullptr, nullptr, w.m_ivIndex.values.data());
        std::fill(measured.m_cvData.RealVect.begin(), measured.m_cvData.RealVect.end(), 1.0);
        m->apply(measured);
        // Every 37th point is sampled rather than all of them.
        for (std::size_t i = 0; i < w.size(); i += 37) {
            EXPECT_NEAR(measured.m_cvData.RealVect[i] * w.m_cvData.RealVect[i], 1.0, 1e-12) << id << " " << i;
        }
    }
}
