#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "audio/sweep.h"
#include "dsp/curve_transform.h"
#include "model/speaker.h"
#include "procedures/demo_sweep.h"
#include "procedures/measurement_checks.h"

using vyk::CCurve;
namespace speakers = vyk::speakers;

namespace {

using vyk::testing::demo_sweep::f1;
using vyk::testing::demo_sweep::f2;
using vyk::testing::demo_sweep::N;
constexpr double rate = 48000.0;

vyk::profile_dsp_parameters device_sweep() {
    vyk::profile_dsp_parameters p;
    p.sweep_length = N;
    p.sweep_rate = 48000;
    p.sweep_start_hz = f1;
    p.sweep_end_hz = f2;
    return p;
}

std::complex<double> response(const vyk::biquad_t& s, double f) {
    const std::complex<double> z1 = std::polar(1.0, -2.0 * 3.141592653589793 * f / rate);
    return (s.b0 + s.b1 * z1 + s.b2 * z1 * z1) / (1.0 + s.a1 * z1 + s.a2 * z1 * z1);
}

}  // namespace

TEST(level_check, moves_the_chirp_level_only_outside_two_db_and_keeps_it_in_range) {
    struct row {
        double current, measured, target;
        std::optional<double> expected;
    };
    for (const row& r : std::vector<row>{
             {-6.0, 72.0, 70.0, std::nullopt},   // exactly target + 2
             {-6.0, 68.0, 70.0, std::nullopt},   // exactly target - 2
             {-6.0, 72.01, 70.0, -8.0},          // lround(-2.01)
             {-6.0, 60.6, 70.0, 0.0},            // -6 + 9 = 3, clamped to 0
             {-6.0, 64.4, 70.0, -0.0},           // -6 + 6 (lround(5.6))
             {-10.0, 90.0, 70.0, -15.0},         // -30 clamped to -15
             {-15.0, 80.0, 70.0, -15.0},         // already at the floor: unchanged, the caller stops
             {0.0, 50.0, 70.0, 0.0},             // already at the top
         }) {
        EXPECT_EQ(vyk::adjusted_chirp_level(r.current, r.measured, r.target), r.expected)
            << r.current << " " << r.measured;
    }
}

TEST(level_check, subwoofers_sum_up_to_four_and_more_count_as_four) {
    const double offsets[] = {0.0, 0.0, 6.0, 9.5, 12.0, 12.0, 12.0};
    for (std::size_t n = 0; n < std::size(offsets); ++n) {
        EXPECT_EQ(vyk::subwoofer_summation_offset(n), offsets[n]) << n;
    }
    // Mains 40 .. 90 dB: one subwoofer is expected at 65, two at 62, three at
    // 60.25, four (and five) at 59; the window of 5 dB decides.
    const double expected[] = {65.0, 65.0, 62.0, 60.25, 59.0, 59.0};
    for (std::size_t n = 1; n < std::size(expected); ++n) {
        const double e = expected[n];
        EXPECT_EQ(vyk::judge_subwoofer(e + 5.0, 40.0, 90.0, n).direction, 0) << n;
        EXPECT_EQ(vyk::judge_subwoofer(e - 5.0, 40.0, 90.0, n).direction, 0) << n;
        const auto high = vyk::judge_subwoofer(e + 5.6, 40.0, 90.0, n);
        EXPECT_EQ(high.direction, +1) << n;
        EXPECT_EQ(high.difference_db, 6.0) << n;
        const auto low = vyk::judge_subwoofer(e - 5.6, 40.0, 90.0, n);
        EXPECT_EQ(low.direction, -1) << n;
        EXPECT_EQ(low.difference_db, 6.0) << n;
    }
    // Outside the window, but within 15 dB of the quietest (loudest) main speaker.
    EXPECT_EQ(vyk::judge_subwoofer(70.6, 60.0, 70.0, 1).direction, 0);
    EXPECT_EQ(vyk::judge_subwoofer(59.4, 60.0, 70.0, 1).direction, 0);
}

TEST(distance_check, filters_are_unity_at_their_pass_ends_and_butterworth_poles) {
    const auto lp = vyk::distance_low_pass(rate, 3000.0);
    const auto hp = vyk::distance_high_pass(rate, 300.0);
    EXPECT_NEAR(std::abs(response(lp, 0.0)), 1.0, 1e-12);
    EXPECT_NEAR(std::abs(response(hp, rate / 2.0)), 1.0, 1e-12);
    const double r = std::exp(-std::sqrt(2.0) * 3.141592653589793 * 3000.0 / rate);
    EXPECT_NEAR(lp.a2, r * r, 1e-15);
    EXPECT_NEAR(lp.a1, -2.0 * r * std::cos(std::sqrt(2.0) * 3.141592653589793 * 3000.0 / rate), 1e-15);
    EXPECT_LT(std::abs(response(lp, 12000.0)), 0.1);
    EXPECT_LT(std::abs(response(hp, 30.0)), 0.1);
}

TEST(distance_check, a_synthetic_take_gives_the_known_relative_delays) {
    const auto p = device_sweep();
    const std::vector<double> sweep = vyk::generate_exponential_sweep(N, 48000, f1, f2).m_cvData.RealVect;
    const CCurve reference = vyk::to_frequency_domain(vyk::generate_exponential_sweep(N, 48000, f1, f2));
    // Speaker A's sweep arrives `a` samples into the first period, speaker B's
    // `a + d` into the second; the detector's positions p0 = p1 = N put the
    // periods at 0 and N.
    for (const std::int64_t d : {0, 48, 480, -24}) {
        // Pairs of one kind: the onset window (1/16 of the response, 1/10 for
        // a subwoofer) is the same for both sweeps.
        for (const auto& [a_speaker, b] :
             {std::pair<const vyk::speaker*, const vyk::speaker*>{speakers::front_left(), speakers::front_right()},
              std::pair<const vyk::speaker*, const vyk::speaker*>{speakers::subwoofer_1(), speakers::subwoofer_2()}}) {
            const std::int64_t a = 1000;
            std::vector<double> take(3 * N, 0.0);
            for (std::int64_t k = 0; k < static_cast<std::int64_t>(N); ++k) {
                take[static_cast<std::size_t>(k)] = sweep[static_cast<std::size_t>((k - a + 4 * N) % N)];
                take[static_cast<std::size_t>(k) + N] = sweep[static_cast<std::size_t>((k - a - d + 4 * N) % N)];
            }
            const CCurve y(take.size(), 48000, take.data());
            const double delay = vyk::extract_relative_delay(reference, y, N, N, a_speaker, b, p);
            EXPECT_NEAR(delay, static_cast<double>(d) * 1000.0 / rate, 1e-9) << d << " " << b->name();
        }
    }
}

TEST(distance_check, out_of_range_distances_are_listed_in_the_device_unit_rounded_to_its_step) {
    vyk::unit_format_table units;
    units.append(0, 0.0, 360.0, 2.0, 13.5, "{}' {}\"", 12.0);
    units.append(1, 0.0, 900.0, 5.0, 34.3, "{}.{:02} m", 100.0);
    const std::string head = "The following speaker distances exceed the maximum supported by the target.\n";
    const std::string tail = "\nVYKS will switch to relative delays";
    // 30 ms is 1029 cm, 1030 on the 5 cm grid.
    EXPECT_EQ(vyk::out_of_range_message({{speakers::front_left(), 30.0}}, units, 1),
              head + "Front Left:10.30 m" + tail);
    EXPECT_EQ(vyk::out_of_range_message({{speakers::front_left(), 30.0}, {speakers::center(), 28.0}}, units, 0),
              head + "Front Left:33' 10\"\nCenter:31' 6\"" + tail);
    // A speaker nearer than the reference: its magnitude after a minus sign,
    // not a wrapped-around unsigned number.
    EXPECT_EQ(vyk::out_of_range_message({{speakers::center(), -3.0}}, units, 1), head + "Center:-1.05 m" + tail);
    EXPECT_EQ(vyk::out_of_range_message({{speakers::center(), 5.0}}, units, 7), head + "Center:" + tail)
        << "an unknown unit shows nothing after the colon";
}
