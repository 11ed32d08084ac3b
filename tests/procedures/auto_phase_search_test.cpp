/*
 * Parameterized tests of auto_phase::search_phases with a search_state, plus a check of
 * filter_frequency's rounding. Each case supplies a score function of phase, a minimum step, the
 * expected order of captured phases, the phases passed to the skip callback, and the best phase.
 * The capture callback records each phase and feeds state.take the score and its negation. The
 * skip callback only records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "procedures/auto_phase_search.h"

namespace {

using phases = std::vector<double>;

struct search_case {
    std::string name;
    double (*score)(double phase);
    double minimum_step;
    phases captured;
    phases skipped;
    double best;

    friend void PrintTo(const search_case& c, std::ostream* os) { *os << c.name; }
};

// Peaks at 50 with score 0; for example 60 scores -10 and 45 scores -5.
double peak_at_50(double phase) { return -std::abs(phase - 50.0); }
double rising(double phase) { return phase; }
double falling(double phase) { return -phase; }
double flat(double) { return 0.0; }
// Only 60 and 120 score 1, so the tie case checks which of two equal maxima is kept.
double equal_at_60_and_120(double phase) { return phase == 60.0 || phase == 120.0 ? 1.0 : 0.0; }

class phase_search : public ::testing::TestWithParam<search_case> {};

}  // namespace

TEST_P(phase_search, captures_each_phase_once_and_keeps_the_best) {
    const search_case& c = GetParam();
    vyk::auto_phase::search_state state;
    // reset must replace this stale 99 for the best-phase check to pass.
    state.best_phase = 99.0;  // a stale value of an earlier speaker
    state.reset();
    phases captured;
    phases skipped;
    int firsts = 0;
    vyk::auto_phase::search_phases(
        state, c.minimum_step,
        [&](double phase) {
            captured.push_back(phase);
            // take reports a first best exactly once per search; firsts must end at 1.
            if (state.take(phase, c.score(phase), -c.score(phase))) ++firsts;
        },
        [&](double phase) { skipped.push_back(phase); });
    EXPECT_EQ(captured, c.captured);
    EXPECT_EQ(skipped, c.skipped);
    EXPECT_EQ(state.best_phase, c.best);
    // best_weighted is checked against the score of the expected best phase.
    EXPECT_EQ(state.best_weighted, c.score(c.best));
    EXPECT_EQ(firsts, 1);
    // One dip_cache entry per captured phase.
    EXPECT_EQ(state.dip_cache.size(), captured.size());
}

INSTANTIATE_TEST_SUITE_P(
    cases, phase_search,
    ::testing::Values(
        // 60 wins the coarse round; 15-degree steps over 0..120 find 45, and
        // 5-degree steps over 30..60 find 50.
        search_case{"coarse_60_refined_to_50", peak_at_50, 1.0,
                    {0, 60, 120, 180, 15, 30, 45, 75, 90, 105, 35, 40, 50, 55}, {0, 60, 30, 45}, 50},
        search_case{"minimum_step_5_takes_both_fine_steps", peak_at_50, 5.0,
                    {0, 60, 120, 180, 15, 30, 45, 75, 90, 105, 35, 40, 50, 55}, {0, 60, 30, 45}, 50},
        search_case{"best_coarse_0_searches_upwards_from_0", falling, 1.0, {0, 60, 120, 180, 15, 30, 45, 5, 10},
                    {0, 0}, 0},
        search_case{"best_coarse_180_leaves_out_the_upper_end", rising, 1.0,
                    {0, 60, 120, 180, 135, 150, 165, 170, 175}, {120, 165}, 180},
        search_case{"equal_scores_everywhere_keep_phase_0", flat, 1.0, {0, 60, 120, 180, 15, 30, 45, 5, 10}, {0, 0},
                    0},
        search_case{"a_tie_keeps_the_earlier_phase", equal_at_60_and_120, 20.0, {0, 60, 120, 180}, {}, 60},
        search_case{"minimum_step_15_searches_with_15_only", peak_at_50, 15.0,
                    {0, 60, 120, 180, 15, 30, 45, 75, 90, 105}, {0, 60}, 45},
        search_case{"minimum_step_above_15_keeps_the_best_coarse_phase", peak_at_50, 15.5, {0, 60, 120, 180}, {},
                    60}),
    [](const ::testing::TestParamInfo<search_case>& info) { return info.param.name; });

// Halves round up (80.5 gives 81, 79.5 gives 80), and negative crossovers give 0.
TEST(phase_filter_frequency, rounds_the_crossover_to_whole_hertz_halves_up) {
    struct row {
        double crossover;
        vyk::freq_t stored;
    };
    for (const row r : {row{79.5, 80}, row{80.4, 80}, row{80.5, 81}, row{80.0, 80}, row{119.99, 120}, row{0.0, 0},
                        row{-5.0, 0}}) {
        EXPECT_EQ(vyk::auto_phase::filter_frequency(r.crossover), r.stored) << r.crossover;
    }
}
