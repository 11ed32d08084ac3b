/*
 * Searches for the phase between 0 and 180 degrees with the best weighted score. A coarse pass
 * scores four fixed phases. Then each fine step no smaller than the minimum scans a narrowing
 * window around the best phase so far. Scores enter through search_state::take, which keeps the
 * best and remembers each phase scored.
 */
#include "procedures/auto_phase_search.h"

#include <algorithm>
#include <array>

#include "pals/common/logger.h"

namespace vyk::auto_phase {
namespace {

constinit logger_handle auto_phase_search_log{"AUTO_PHASE"};

constexpr std::array<double, 4> coarse_phases{0.0, 60.0, 120.0, 180.0};
constexpr std::array<double, 2> fine_steps{15.0, 5.0};
constexpr double first_half_width = 60.0;
constexpr double lowest_phase = 0.0;
constexpr double highest_phase = 180.0;

double clamped(double phase) { return std::clamp(phase, lowest_phase, highest_phase); }

}  // namespace

bool search_state::take(double phase, double weighted, double dip) {
    // Recorded before the first-result test, so search_phases later skips every phase taken, first
    // or not.
    dip_cache[phase] = dip;
    if (first_result) {
        first_result = false;
        best_phase = phase;
        best_weighted = weighted;
        return true;
    }
    // Strictly greater: a tie keeps the earlier phase.
    if (weighted > best_weighted) {
        best_phase = phase;
        best_weighted = weighted;
    }
    return false;
}

void search_phases(search_state& state, double minimum_step, const std::function<void(double)>& score,
                   const std::function<void(double)>& skip) {
    for (const double phase : coarse_phases) {
        score(phase);
    }
    double half_width = first_half_width;
    for (const double step : fine_steps) {
        // The negated test also stops on a NaN minimum; e.g. a minimum of 10 runs the 15 step and
        // stops before 5.
        if (!(step >= minimum_step)) {
            break;
        }
        // E.g. best 120 with half width 60 gives 60 to 180; the next pass uses half width 15
        // around the new best.
        const double low = clamped(state.best_phase - half_width);
        const double high = clamped(state.best_phase + half_width);
        half_width = step;
        VYK_LOG_INFO(auto_phase_search_log, "going from {} to {} via {}", low, high, step);
        // The clamp at 180 makes phase reach high and end the loop, so the high end itself is
        // never visited; e.g. 60 to 180 by 15 visits 60 to 165.
        for (double phase = low; phase < high; phase = clamped(phase + step)) {
            if (state.dip_cache.contains(phase)) {
                skip(phase);
            } else {
                score(phase);
            }
        }
    }
}

freq_t filter_frequency(double crossover_hz) {
    // Zero, negative and NaN crossovers give 0.
    if (!(crossover_hz > 0.0)) {
        return 0;
    }
    // Rounds half up, e.g. 79.5 gives 80.
    return static_cast<freq_t>(crossover_hz + 0.5);
}

}  // namespace vyk::auto_phase
