#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "log_capture.h"
#include "reference/sweep_pair_reference.h"

using vyk::CDSPEngine;

namespace {

// Sweep parameters that make the in-band window W = 4 samples of a sweep of
// 100 samples: half-width a = 1 and exclusion distance D = 5. A single
// impulse at p then peaks the moving energy at p - 1.
constexpr std::uint64_t short_length = 100;
const double f1 = 1.0;
const double f2 = std::exp(25.0);
const double fa = 1.0;
const double fb = std::exp(1.01);

std::optional<CDSPEngine::chirp_pair> find_impulses(std::uint64_t n, std::uint64_t p1, std::uint64_t p2) {
    std::vector<double> s(n, 0.0);
    s[p1] = 2.0;  // the stronger one
    s[p2] = -1.0;
    return CDSPEngine::FindConsecutiveWindowedLogChirps(s.data(), n, short_length, f1, f2, fa, fb);
}

}  // namespace

TEST(find_consecutive_chirps, finds_two_logarithmic_sweeps_in_noise) {
    using namespace dsp_reference;
    const std::size_t n = std::size(sweep_recording);
    const std::vector<double> before(sweep_recording, sweep_recording + n);
    std::vector<double> samples = before;
    const auto pair = CDSPEngine::FindConsecutiveWindowedLogChirps(samples.data(), n, sweep_length, sweep_f1,
                                                                   sweep_f2, sweep_fa, sweep_fb);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(samples, before);
    // The energy window (about 0.7 of the in-band time) can sit anywhere inside the
    // sweep's in-band stretch, so each position is known to within that slack.
    const double slack = sweep_in_band / 2 + 10;
    EXPECT_NEAR(static_cast<double>(pair->first), sweep_centres[0], slack);
    EXPECT_NEAR(static_cast<double>(pair->second), sweep_centres[1], slack);
}

TEST(find_consecutive_chirps, distance_limit_is_two_sweeps) {
    struct row {
        std::uint64_t p1, p2;
        bool found;
    };
    for (const auto& r : {row{150, 350, true}, row{150, 351, false}, row{351, 150, false}, row{350, 150, true}}) {
        const auto pair = find_impulses(600, r.p1, r.p2);
        ASSERT_EQ(pair.has_value(), r.found) << r.p1 << " " << r.p2;
        if (r.found) {
            EXPECT_EQ(pair->first, std::min(r.p1, r.p2) - 1);
            EXPECT_EQ(pair->second, std::max(r.p1, r.p2) - 1);
        }
    }
}

TEST(find_consecutive_chirps, midpoint_must_leave_a_sweep_on_either_side) {
    struct row {
        std::uint64_t n, p1, p2;
        bool found;
    };
    // Peaks at p - 1; mid = (first + second) / 2.
    for (const auto& r : {row{600, 41, 161, true},    // mid = 100 = L
                          row{600, 41, 159, false},   // mid = 99
                          row{300, 141, 261, true},   // mid + L = 300 = n
                          row{299, 141, 261, false}}) {
        EXPECT_EQ(find_impulses(r.n, r.p1, r.p2).has_value(), r.found) << r.n << " " << r.p1 << " " << r.p2;
    }
}

TEST(find_consecutive_chirps, single_burst_pairs_with_the_loudest_other_window) {
    // One burst in the middle, nothing else: the second maximum is the first
    // window outside the exclusion zone (index 0), too far away to pass.
    std::vector<double> s(1000, 0.0);
    s[500] = 1.0;
    EXPECT_FALSE(CDSPEngine::FindConsecutiveWindowedLogChirps(s.data(), s.size(), short_length, f1, f2, fa, fb));
    // An empty recording gives nothing.
    EXPECT_FALSE(CDSPEngine::FindConsecutiveWindowedLogChirps(s.data(), 0, short_length, f1, f2, fa, fb));
}

TEST(find_consecutive_chirps, rejections_are_logged_as_errors_to_curve) {
    struct row {
        std::uint64_t n, p1, p2;
        std::vector<std::string> messages;
    };
    // Peaks at p - 1, D = 5: with n = 8 and one peak at 3 no second window lies
    // outside the exclusion zone, so the pair (0, 3) goes on to the bounds check.
    for (const auto& r : {row{600, 150, 351, {"distance exceeds 2 chirps"}},
                          row{600, 41, 159, {"chirps are out of bounds of signal: 99 100 600"}},
                          row{8, 4, 4,
                              {"failed to find the second max energy point",
                               "chirps are out of bounds of signal: 1 100 8"}}}) {
        vyk::testing::log_capture logs("CURVE");
        EXPECT_FALSE(find_impulses(r.n, r.p1, r.p2).has_value());
        const std::string text = logs.text();
        std::size_t from = 0;
        for (const auto& m : r.messages) {
            const std::size_t at = text.find(m, from);
            ASSERT_NE(at, std::string::npos) << m << " in " << text;
            const std::size_t line = text.rfind('\n', at);
            const std::string head = text.substr(line == std::string::npos ? 0 : line, at - line);
            EXPECT_NE(head.find("error"), std::string::npos) << text;
            from = at + m.size();
        }
        EXPECT_EQ(text.find("chirps are out of bounds", from), std::string::npos) << text;
    }
}
