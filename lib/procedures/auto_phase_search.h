#pragma once

#include <functional>
#include <map>

#include "model/freq.h"

namespace vyk::auto_phase {

/// What the search over one speaker's phases knows so far.
struct search_state {
    /// The next scored capture is the first of the speaker.
    bool first_result = true;
    /// Degrees.
    double best_phase = 0.0;
    double best_weighted = -1e300;
    /// The dip of every phase captured so far, by phase.
    std::map<double, double> dip_cache;

    void reset() { *this = search_state{}; }
    /// Takes one scored capture. The first one becomes the best, later ones
    /// only when they score strictly higher (a tie keeps the earlier phase).
    /// True for the first.
    bool take(double phase, double weighted, double dip);
};

/// Searches 0 to 180 degrees: the coarse phases 0, 60, 120 and 180, then
/// steps of 15 and of 5 degrees (those not below `minimum_step`), each over
/// the best phase plus and minus the previous width (60, then 15), clamped
/// to 0 to 180, the upper end left out. `score` captures a phase and must
/// `take` its result into `state`; `skip` is called instead for a phase that
/// was captured before. Exceptions of either leave the search.
void search_phases(search_state& state, double minimum_step, const std::function<void(double)>& score,
                   const std::function<void(double)>& skip);

/// The crossover as a phase filter stores it: to the nearest whole Hz,
/// halves rounded up (79.5 Hz becomes 80).
freq_t filter_frequency(double crossover_hz);

}  // namespace vyk::auto_phase
