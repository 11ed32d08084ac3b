/*
 * Tests the steps that turn each speaker's measured positions into one curve and then level it.
 * combine_all averages the positions of every speaker into a polar curve on a logarithmic grid
 * with 50 points per octave, and combine_all_profiles repeats that for each profile. balance_one
 * converts a curve to dB form and adds a trim. balance_all and balance_all_profiles apply each
 * speaker's trim from the levels table. Tables keep their insertion order throughout, and a
 * missing speaker, position list or profile raises std::out_of_range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "calculation/combine_positions.h"
#include "calculation_fixture.h"
#include "dsp/curve_smoothing.h"

using calculation_fixture::environment;
using calculation_fixture::flat_curve;
using calculation_fixture::pi;
using vyk::calculations::speaker_curves;
using vyk::calculations::speaker_measurements;

namespace {

namespace s = vyk::speakers;
namespace p = vyk::speaker_profiles;
const vyk::measurement_position* position(std::size_t i) { return vyk::measurement_positions::position(i); }

/// A response with some shape to it, in rectangular form.
vyk::CCurve shaped_curve() {
    // The loop writes magnitude and phase into the polar form, and the conversion below turns them
    // into the rectangular input that combine_all must accept.
    vyk::CCurve c = flat_curve(1.0);
    for (std::size_t i = 0; i < c.size(); ++i) {
        c.m_cvData.RealVect[i] = 1.0 + 0.5 * std::sin(0.7 * static_cast<double>(i));
        c.m_cvData.ImagVect[i] = 0.3 * std::cos(0.4 * static_cast<double>(i));
    }
    c.m_cvData.to_rectangular();
    return c;
}

// Every call combines for profile_1; the profile only identifies the work and does not change the
// result here.
speaker_curves combine(environment& env, const speaker_measurements& m) {
    return vyk::calculations::combine_all(env.args())(m, p::profile_1());
}

}  // namespace

TEST(combine_all, one_position_gives_the_smoothed_measurement_on_a_50_per_octave_grid) {
    environment env;
    const vyk::CCurve measured = shaped_curve();
    const auto out = combine(env, {{s::center(), {{position(1), measured}}}});
    ASSERT_EQ(out.size(), 1u);
    const vyk::CCurve& c = out.at(s::center());
    vyk::CCurve expected = measured;
    // The reference is the library's own smoothing of the same data, so one position must come out
    // as exactly that smoothing and nothing more.
    vyk::smooth(expected, 6.0, 50.0);
    EXPECT_EQ(c.m_Text, "Center");
    EXPECT_EQ(c.m_ivIndex.domain, 0);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_polar);
    ASSERT_EQ(c.size(), expected.size());
    // The grid starts at the measurement's second frequency point, not its first.
    EXPECT_DOUBLE_EQ(c.m_ivIndex.values[0], measured.m_ivIndex.values[1]);
    // Successive points differ by the fiftieth root of two, a ratio of about 1.01396 per step.
    EXPECT_NEAR(c.m_ivIndex.values[1] / c.m_ivIndex.values[0], std::pow(2.0, 1.0 / 50.0), 1e-12);
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(c.m_cvData.RealVect[i], expected.m_cvData.RealVect[i], 1e-12) << i;
        EXPECT_NEAR(c.m_cvData.ImagVect[i], expected.m_cvData.ImagVect[i], 1e-12) << i;
    }
}

TEST(combine_all, averages_power_over_positions_with_a_power_weighted_phase) {
    struct row {
        const char* what;
        double first_magnitude;
        double first_phase;
        double second_magnitude;
        double second_phase;
        // The power average is worked in the rows below. Magnitudes 1 and 3 give sqrt((1 + 9) / 2)
        // = sqrt(5). Magnitudes 1 and sqrt(3) give sqrt((1 + 3) / 2) = sqrt(2).
        double magnitude;  // sqrt((m1^2 + m2^2) / 2)
        double phase;
    };
    const double deg = pi / 180.0;
    for (const auto& r : {
             // In the third row the phase weights are the powers 1 and 3, so the phase is (1·0 +
             // 3·0.4) / 4 = 0.3. In the second row a plain mean of the phases would give 0, but
             // the expected phase is pi, which lies between them across the half turn.
             row{"magnitudes 1 and 3", 1.0, 0.3, 3.0, 0.3, std::sqrt(5.0), 0.3},
             row{"phases across the half turn", 1.0, 170 * deg, 1.0, -170 * deg, 1.0, pi},
             row{"power weights the phase", 1.0, 0.0, std::sqrt(3.0), 0.4, std::sqrt(2.0), 0.3},
         }) {
        environment env;
        const auto out = combine(env, {{s::front_left(),
                                        {{position(1), flat_curve(r.first_magnitude, r.first_phase)},
                                         {position(2), flat_curve(r.second_magnitude, r.second_phase)}}}});
        const vyk::CCurve& c = out.at(s::front_left());
        for (std::size_t i = 0; i < c.size(); ++i) {
            EXPECT_NEAR(c.m_cvData.RealVect[i], r.magnitude, 1e-9) << r.what << " at " << i;
            // Phases are wrapped into (-pi, pi]: compare on the circle.
            EXPECT_NEAR(std::remainder(c.m_cvData.ImagVect[i] - r.phase, 2 * pi), 0.0, 1e-9) << r.what << " at " << i;
            EXPECT_GT(c.m_cvData.ImagVect[i], -pi - 1e-12);
            EXPECT_LE(c.m_cvData.ImagVect[i], pi);
        }
    }
}

// At 0 Hz every position has power 0, so a power-weighted phase would divide by zero there. The
// test requires finite values at that point and identical values everywhere else.
TEST(combine_all, points_where_every_position_is_silent_leave_no_nan_and_the_rest_as_one_position_gives_it) {
    // A take as the recorder hands it over: an FFT grid from 0 Hz, coarse at
    // the bottom, where the microphone correction leaves 0 Hz at magnitude 0.
    std::vector<double> x, re, im;
    for (std::size_t k = 0; k < 2049; ++k) {
        // The step of 11.71875 Hz is 48000 / 4096, so the 2049 points run from 0 Hz to 24 kHz.
        x.push_back(11.71875 * static_cast<double>(k));
        re.push_back(k == 0 ? 0.0 : 1.0 + 0.5 * std::sin(0.7 * static_cast<double>(k)));
        im.push_back(k == 0 ? 0.0 : -0.002 * static_cast<double>(k));
    }
    const vyk::CCurve take(x.size(), 0, vyk::cv_polar, re.data(), im.data(), x.data());
    environment env;
    const auto one = combine(env, {{s::front_left(), {{position(1), take}}}}).at(s::front_left());
    const auto two = combine(env, {{s::front_left(), {{position(1), take}, {position(2), take}}}}).at(s::front_left());
    ASSERT_EQ(two.size(), one.size());
    for (std::size_t i = 0; i < two.size(); ++i) {
        ASSERT_TRUE(std::isfinite(two.m_cvData.RealVect[i]) && std::isfinite(two.m_cvData.ImagVect[i]))
            << "at " << two.m_ivIndex.values[i] << " Hz";
        // Two equal positions are one position.
        EXPECT_NEAR(two.m_cvData.RealVect[i], one.m_cvData.RealVect[i], 1e-9) << two.m_ivIndex.values[i] << " Hz";
        EXPECT_NEAR(std::remainder(two.m_cvData.ImagVect[i] - one.m_cvData.ImagVect[i], 2 * pi), 0.0, 1e-9)
            << two.m_ivIndex.values[i] << " Hz";
    }
}

TEST(combine_all, keeps_the_speaker_order_and_refuses_a_speaker_without_positions) {
    environment env;
    // surround_left is listed before front_left, and the output keeps that order instead of
    // sorting it.
    const auto out = combine(env, calculation_fixture::flat_measurements({s::surround_left(), s::front_left()}, 2));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.entries()[0].first, s::surround_left());
    EXPECT_EQ(out.entries()[1].second.m_Text, "Front Left");
    // An empty measurement table gives an empty result rather than an error.
    EXPECT_TRUE(combine(env, {}).empty());
    // The center speaker has an empty list of positions. That alone makes the whole call throw,
    // even though front_left is valid.
    EXPECT_THROW(combine(env, {{s::front_left(), {{position(1), flat_curve(1.0)}}}, {s::center(), {}}}),
                 std::out_of_range);
}

TEST(combine_all_profiles, combines_every_profile_in_order) {
    environment env;
    vyk::calculations::measurements_t m;
    // profile_3 is inserted first and must stay first in the output.
    m.insert_or_assign(p::profile_3(), calculation_fixture::flat_measurements({s::center()}, 1));
    m.insert_or_assign(p::profile_1(), calculation_fixture::flat_measurements({s::front_left(), s::front_right()}, 3));
    const auto out = vyk::calculations::combine_all_profiles(env.args(), m);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.entries()[0].first, p::profile_3());
    EXPECT_EQ(out.at(p::profile_3()).size(), 1u);
    EXPECT_EQ(out.at(p::profile_1()).size(), 2u);
    EXPECT_NEAR(out.at(p::profile_1()).at(s::front_right()).m_cvData.RealVect[10], 1.0, 1e-9);
}

TEST(balance_one, raises_the_curve_by_the_trim_in_db_form) {
    environment env;
    const vyk::CCurve measured = shaped_curve();
    vyk::CCurve reference_db = measured;
    reference_db.m_cvData.to_polar_db();
    // The trims cover zero, a boost and a fractional cut. Only the dB magnitude moves by the trim,
    // and the phase is left unchanged.
    for (double trim : {0.0, 6.0, -3.5}) {
        const vyk::CCurve out = vyk::calculations::balance_one(env.args())(measured, trim);
        EXPECT_EQ(out.m_cvData.format, vyk::cv_polar_db);
        ASSERT_EQ(out.size(), measured.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out.m_cvData.RealVect[i], reference_db.m_cvData.RealVect[i] + trim, 1e-9) << trim;
            EXPECT_NEAR(out.m_cvData.ImagVect[i], reference_db.m_cvData.ImagVect[i], 1e-12) << trim;
        }
    }
}

TEST(balance_all, applies_each_speakers_trim_in_the_curves_order) {
    environment env;
    const speaker_curves curves{{s::front_right(), flat_curve(1.0)}, {s::front_left(), flat_curve(2.0)}};
    // The trim is the second number of each level; the first number (70 or 74) is not applied
    // here.
    const vyk::levels_t levels{{75.0, 0.0}, {{s::front_left(), {70.0, 5.0}}, {s::front_right(), {74.0, 1.0}}}};
    const auto out = vyk::calculations::balance_all(env.args())(curves, levels, p::profile_1());
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.entries()[0].first, s::front_right());
    EXPECT_NEAR(out.at(s::front_right()).m_cvData.RealVect[3], 1.0, 1e-9);
    // A flat magnitude of 2 is 20·log10(2) ≈ 6.02 dB, and the trim of 5 raises it to about 11.02
    // dB.
    EXPECT_NEAR(out.at(s::front_left()).m_cvData.RealVect[3], 20.0 * std::log10(2.0) + 5.0, 1e-9);

    // front_left has no level in this table, so balancing it throws.
    const vyk::levels_t partial{{75.0, 0.0}, {{s::front_right(), {74.0, 1.0}}}};
    EXPECT_THROW(vyk::calculations::balance_all(env.args())(curves, partial, p::profile_1()), std::out_of_range);

    vyk::calculations::profile_curves_t table{{p::profile_1(), curves}, {p::profile_2(), curves}};
    vyk::calculations::profile_levels_t all{{p::profile_1(), levels}};
    // profile_2 has curves but no levels, so the call throws until the levels are added on the
    // next line.
    EXPECT_THROW(vyk::calculations::balance_all_profiles(env.args(), table, all), std::out_of_range);
    all.insert_or_assign(p::profile_2(), levels);
    const auto balanced = vyk::calculations::balance_all_profiles(env.args(), table, all);
    ASSERT_EQ(balanced.size(), 2u);
    // Balancing the same curves and levels under another profile gives bit-identical values.
    EXPECT_EQ(balanced.at(p::profile_2()).at(s::front_left()).m_cvData.RealVect,
              out.at(s::front_left()).m_cvData.RealVect);
}
