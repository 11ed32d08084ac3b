/*
 * Chooses a speaker's crossover or roll-off frequency, its high-pass order ordinal and the Q of
 * its top-octave roll-off from measured curves. OptSpkr copies the curves to dB and bundles them
 * into a speaker_comparison with the target level, the room-gain and deep-bass shelves and one
 * trigonometry grid per curve. Full-range speakers then go through find_rolloff_points and
 * rolloff_ordinal, others through speaker_crossover, and every speaker through top_octave_q. The
 * last three build ideal target curves for each candidate, compare them with the measurements in
 * dB and keep the candidate with the smallest weighted error. A partner frequency, when given,
 * pulls the frequency to the geometric mean, snapped to a candidate.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "calculation/auto_detector.h"
#include "calculation/detection_support.h"
#include "dsp/curve_interpolation.h"
#include "dsp/curve_search.h"
#include "pals/common/logger.h"

namespace vyk {
namespace {

using detection::infinity;
constinit logger_handle speaker_detection_log{"OPTIMIZER"};

constexpr freq_t initial_fx = 80;
constexpr double initial_q = 30.0;
// The candidate at which a full-range speaker can count as playing flat to the bottom; that case
// arises only when this value is one of the candidates.
constexpr freq_t lowest_rolloff = 15;
constexpr int highest_rolloff_order = 6;
// Largest difference in dB an order may show in rolloff_ordinal and still be taken; it is also
// handed to the band walk.
constexpr double speaker_difference_clamp_db = 12.0;
// Ceiling on the boost one point adds to a crossover score, so a single deep notch cannot decide
// it alone.
constexpr double speaker_crossover_clamp_db = 12.0;
constexpr double top_band_bottom = 3000.0;
constexpr double top_band_top = 21000.0;
// A top-octave Q whose target asks for more boost than this at any point from 3 kHz up can only be
// the fallback.
constexpr double top_boost_limit_db = 6.0;

speaker_info_t::order_t speaker_order(std::int32_t k) { return static_cast<speaker_info_t::order_t>(k); }

double level_of(const CCurve& curve, double f) { return value_at(curve, f, 0).first; }

/// What the comparisons against a speaker's target share.
struct speaker_comparison {
    const AutoDetector& detector;
    const std::vector<CCurve>& curves;
    // Target level in dB, on the same scale as the dB copies in curves.
    double level;
    const room_curve_t& room;
    // Built from the room settings' room-gain and deep-bass values; their gain at Nyquist is
    // divided out when targets are scaled.
    monic_section room_gain;
    monic_section deep_bass;
    /// The curves' points' trigonometry at the detector's rate, one per curve.
    std::vector<section_grid> grids;
};

// The lowest candidates at which a curve reaches 3 dB (less the room gain)
// below the level and the level itself; the speaker is judged by its weakest curve.
void find_rolloff_points(const speaker_comparison& c, const std::vector<freq_t>& candidates, freq_t& m, freq_t& w) {
    // candidates must not be empty; OptSpkr checks this before calling.
    const freq_t fmax = *std::max_element(candidates.begin(), candidates.end());
    // Example: a room gain of 5 dB gives a margin of -2, so a point counts only when it is 2 dB
    // above the level rather than 3 dB below it.
    const double margin = 3.0 - c.room.room_gain_level;
    m = 0;
    w = 0;
    for (const CCurve& curve : c.curves) {
        // A curve that never qualifies reports the highest candidate, not 0.
        freq_t v = fmax;
        freq_t u = fmax;
        for (const freq_t s : candidates) {
            const double value = level_of(curve, s);
            if (value + margin > c.level && s < v) {
                v = s;
                VYK_LOG_INFO(speaker_detection_log, "Found {:.1f} dB point @ {:.1f} Hz", margin, static_cast<double>(s));
            }
            if (value > c.level && s < u) {
                u = s;
                VYK_LOG_INFO(speaker_detection_log, "Found {:.1f} dB point @ {:.1f} Hz", 0.0, static_cast<double>(s));
            }
        }
        // Taking the maximum over curves lets the weakest curve decide both frequencies.
        m = std::max(m, v);
        w = std::max(w, u);
    }
}

// The natural roll-off order (1 to 6) whose ideal Butterworth slope at fx
// fits the curves best below 1 kHz; returns the ordinal (order + 1).
std::int32_t rolloff_ordinal(const speaker_comparison& c, freq_t fx, freq_t m) {
    const double nyquist = c.detector.m_dFs / 2.0;
    // The linear level over both shelves' gain at Nyquist; multiplying each target by it cancels
    // the shelves' gain there.
    const double scale =
        std::pow(10.0, c.level / 20.0) / (c.deep_bass.magnitude(nyquist) * c.room_gain.magnitude(nyquist));
    const double f = static_cast<double>(fx);
    // The walk ends at the lowest of Nyquist, 1 kHz and twice fx (160 Hz for fx 80 Hz); the other
    // fields pass level - 5, level - 4, m / √2 and the 12 dB clamp as given.
    detection::band_walk_limits limits{std::min({nyquist, 1000.0, 2.0 * f}), c.level - 5.0, c.level - 4.0,
                                       static_cast<double>(m) / sqrt2, speaker_difference_clamp_db};

    // Ordinal 2 (order 1) stands when no order can be compared at all.
    std::int32_t ordinal = 2;
    bool taken = false;
    double best = infinity;
    double smallest = infinity;
    int smallest_order = 0;
    for (int k = 1; k <= highest_rolloff_order; ++k) {
        std::vector<CCurve> targets;
        for (std::size_t n = 0; n < c.curves.size(); ++n) {
            CCurve target = detection::unit_curve(c.curves[n]);
            highpass_rolloff{fx, static_cast<std::uint32_t>(k)}.apply_db(target);
            c.room_gain.apply_magnitude(target, c.grids[n]);
            c.deep_bass.apply_magnitude(target, c.grids[n]);
            AutoDetector::ApplyTilt(c.room.high_freq_tilt_freq, c.room.high_freq_tilt_level, target);
            target.scale(scale);
            target.m_cvData.to_polar_db();
            targets.push_back(std::move(target));
        }
        const detection::band_walk_totals totals =
            detection::walk_bands(targets, c.curves, std::max(f / sqrt2, 15.0), limits);
        if (totals.count == 0) {
            continue;  // nothing to compare: the order cannot rank
        }
        const double mean = totals.squares / static_cast<double>(totals.count);
        // Example: order 3 with mean 1.5 but a largest difference of 14 dB loses to order 4 with
        // mean 2.0 and 10 dB, which gives ordinal 5.
        if (mean < best && totals.largest <= speaker_difference_clamp_db) {
            best = mean;
            ordinal = k + 1;
            taken = true;
        }
        if (mean < smallest) {
            smallest = mean;
            smallest_order = k;
        }
    }
    // When every comparable order broke the 12 dB clamp, the one with the smallest mean is used
    // anyway.
    if (!taken && smallest_order != 0) {
        ordinal = smallest_order + 1;
    }
    return ordinal;
}

// The crossover candidate whose second-order high-pass target needs the least
// correction, with penalties for high candidates and for curves that would
// need much boost; 80 Hz when no candidate can be compared.
freq_t speaker_crossover(const speaker_comparison& c, const std::vector<freq_t>& candidates) {
    const double nyquist = c.detector.m_dFs / 2.0;

    // The loudest measured point over all curves, scanned from the last point at or below 20 Hz up
    // to 2 kHz, anchors the lower band edge.
    double z = -infinity;
    double fz = 20.0;
    for (const CCurve& curve : c.curves) {
        const auto& x = curve.m_ivIndex.values;
        const auto& a = curve.m_cvData.RealVect;
        std::size_t start = 0;
        for (std::size_t i = 0; i < x.size() && x[i] <= 20.0; ++i) {
            start = i;
        }
        for (std::size_t i = start; i < x.size() && x[i] < 2000.0; ++i) {
            if (a[i] > z) {
                z = a[i];
                fz = x[i];
            }
        }
    }
    double under = 20.0;
    for (const CCurve& curve : c.curves) {
        CCurve copy = curve;
        // under is at least 20 Hz and takes the highest value frequency_below_level gives across
        // curves for fz and 18 dB below that loudest point.
        under = std::max(under, frequency_below_level(copy, fz, z - 18.0));
    }

    double q = std::pow(10.0, c.level / 20.0) / (c.room_gain.magnitude(nyquist) * c.deep_bass.magnitude(nyquist));
    // Zero, negative or NaN ratios become 1e-40, so the logarithm stays finite (-800 dB).
    if (!(q > 0.0)) {
        q = 1e-40;
    }
    const double offset = 20.0 * std::log10(q);

    std::optional<freq_t> chosen;
    std::optional<freq_t> fallback;
    double best_score = infinity;
    double smallest_mean = infinity;
    for (const freq_t candidate : candidates) {
        const double fc = static_cast<double>(candidate);
        const monic_section highpass = c.detector.highpass_section(fc);
        // Example: fc 80 Hz with under 40 Hz compares 40 Hz to 400 Hz; fc 200 Hz compares from
        // max(min(100, under), 20) Hz to 800 Hz.
        const double band_lo = std::max(std::min(fc / 2.0, under), fc / 10.0);
        const double band_hi = std::max(4.0 * fc, 400.0);
        double peak = 0.0;      // F: the largest difference
        double weighted = 0.0;  // G: the largest weighted difference
        double sum_y = 0.0;
        double sum_n = 0.0;
        double run = 0.0;  // L: the largest mean over ten neighbouring points
        for (std::size_t n = 0; n < c.curves.size(); ++n) {
            const CCurve& curve = c.curves[n];
            CCurve target = detection::unit_curve(curve);
            highpass.response_into(target, c.grids[n]);
            c.room_gain.apply_magnitude(target, c.grids[n]);
            c.deep_bass.apply_magnitude(target, c.grids[n]);
            target.m_cvData.to_polar_db();
            AutoDetector::ApplyTilt(c.room.high_freq_tilt_freq, c.room.high_freq_tilt_level, target);

            const auto& x = curve.m_ivIndex.values;
            const auto& t = target.m_cvData.RealVect;
            const auto& meas = curve.m_cvData.RealVect;
            std::vector<double> raw;
            for (std::size_t i = 0; i < x.size(); ++i) {
                const double f = x[i];
                if (f < band_lo || f > band_hi) {
                    continue;
                }
                // d is the boost in dB the point needs to reach its target; n is d held to at most
                // 12 dB.
                const double d = offset + t[i] - meas[i];
                double n = std::min(d, speaker_crossover_clamp_db);
                // Points where the target lies far below 0 dB weigh less: a target at -20 dB gives
                // a weight of about 0.32.
                double y = std::pow(10.0, -std::abs(t[i]) / 40.0);
                peak = std::max(peak, n);
                // Below fc a needed boost beyond 3 dB adds to the point's weight; above fc, under
                // 200 Hz, a boost beyond 6 dB does, at a third per dB instead of a half.
                if (f < fc) {
                    if (n > 3.0) {
                        y += (n - 3.0) / 2.0;
                    }
                } else {
                    if (f < 200.0 && n > 6.0) {
                        y += (n - 6.0) / 3.0;
                    }
                    // The measurement's excess over the target counts at most 9 dB above fc and 18
                    // dB at or below it, so large excesses cannot swamp the mean.
                    if (f > fc && n < -9.0) {
                        n = -9.0;
                    }
                }
                if (f <= fc && n < -18.0) {
                    n = -18.0;
                }
                sum_y += y;
                sum_n += std::abs(n) * y;
                weighted = std::max(weighted, n * y);
                // raw keeps the unclamped differences in band order for the ten-point windows
                // below.
                raw.push_back(d);
            }
            // Windows start at kept points 0 .. e - 11, so the last point is in none.
            for (std::size_t j = 0; j + 11 <= raw.size(); ++j) {
                double window = 0.0;
                for (std::size_t k = j; k < j + 10; ++k) {
                    window += raw[k];
                }
                run = std::max(run, window / 10.0);
            }
        }
        if (!(sum_y > 0.0)) {
            continue;  // no point in the band: the candidate cannot rank
        }
        const double mean = sum_n / sum_y;
        // The lowest unpenalised mean is remembered in case no score can rank.
        if (mean < smallest_mean) {
            smallest_mean = mean;
            fallback = candidate;
        }
        // High candidates pay up to 20%: fc 180 Hz gives 0.1, and anything from 240 Hz up gives
        // 0.2.
        double penalty = fc > 120.0 ? std::min((fc - 120.0) / 120.0, 1.0) * 0.2 : 0.0;
        weighted /= 2.0;
        // When the halved weighted difference is large and some ten-point mean asks more than 7
        // dB, the penalty is replaced by (penalty + 0.4) times an excess of at most 1; peak 9 dB
        // and halved weighted 4 give excess max(1/6, -1.33) = 0.17, so a 120 Hz candidate gets
        // 0.067.
        if ((peak > 8.0 ? weighted > 3.0 : weighted > 10.0) && run > 7.0) {
            const double excess = std::max((peak - 8.0) / 6.0, weighted / 12.0 - 1.6666666666666665);
            penalty = (penalty + 0.4) * std::min(excess, 1.0);
        }
        const double score = mean * (1.0 + penalty);
        if (score < best_score) {
            best_score = score;
            chosen = candidate;
        }
    }
    // fallback, and then 80 Hz, matter only when no candidate produced a score below infinity.
    if (chosen) {
        return *chosen;
    }
    return fallback.value_or(initial_fx);
}

// The Q of the top-octave roll-off whose shape fits the curves best from
// 3 kHz up, weighting each point by its loudness, among the Qs that would
// boost no point by more than 6 dB; else the best fit of the rest.
double top_octave_q(const speaker_comparison& c, const std::vector<double>& q_table, double current) {
    // With an empty table the current Q (30 from OptSpkr) is kept.
    if (q_table.empty()) {
        return current;
    }
    const double nyquist = c.detector.m_dFs / 2.0;
    // Example: at 48 kHz the band ends at 21 kHz; at 32 kHz it ends at 15999 Hz.
    const double upper = std::min(nyquist - 1.0, top_band_top);
    double best_accepted = infinity;
    double best_rejected = infinity;
    double fallback = q_table.front();
    std::optional<double> accepted;
    for (const double q : q_table) {
        const monic_section lowpass = c.detector.top_octave_section(q);
        double at_dc = lowpass.magnitude(0.0);
        if (!(at_dc > 0.0)) {
            at_dc = 1e-40;
        }
        // The section's DC gain in dB is taken out of every target point, so each Q is compared as
        // if it passed DC at 0 dB; the 1e-40 floor keeps the logarithm finite.
        const double b = 20.0 * std::log10(at_dc);
        double t = 0.0;
        double s = 0.0;
        double boost = 0.0;
        for (std::size_t n = 0; n < c.curves.size(); ++n) {
            const CCurve& curve = c.curves[n];
            CCurve target = detection::unit_curve(curve);
            lowpass.response_into(target, c.grids[n]);
            target.m_cvData.to_polar_db();
            const auto& x = curve.m_ivIndex.values;
            const auto& tv = target.m_cvData.RealVect;
            const auto& meas = curve.m_cvData.RealVect;
            // r is the measured dB at the point peak_index_below picks under Nyquist - 1 Hz; every
            // point's weight is its level relative to r.
            const double r = meas[peak_index_below(curve, nyquist - 1.0)];
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (x[i] >= top_band_bottom && x[i] < upper) {
                    const double v = c.level - b + tv[i] - meas[i];
                    // A point 20 dB below r weighs 0.1, so quiet parts of the top band matter
                    // less.
                    const double w = std::pow(10.0, (meas[i] - r) / 20.0);
                    t += w * v * v;
                    s += w;
                    boost = std::max(boost, v);
                }
            }
        }
        // With no point in the band s is 0 and t NaN, which both comparisons below reject, so that
        // Q is never chosen.
        t /= s;
        // A better-fitting Q that asks for more than 6 dB of boost falls to the else branch, as
        // does any allowed Q that is not the best so far.
        if (t < best_accepted && boost <= top_boost_limit_db) {
            accepted = q;
            best_accepted = t;
        } else if (t < best_rejected) {
            fallback = q;
            best_rejected = t;
        }
    }
    // fallback starts as the table's first Q, so the result always comes from the non-empty table.
    return accepted.value_or(fallback);
}

}  // namespace

speaker_info_t& AutoDetector::OptSpkr(speaker_info_t& result, const std::vector<freq_t>& candidates,
                                      const std::vector<double>& q_table, const std::vector<const CCurve*>& curves,
                                      double level, bool full_range, const room_curve_t& room, freq_t max_eq_fs,
                                      std::optional<freq_t> partner) const {
    // These defaults (80 Hz, ordinal 0, Q 30) remain for fx and the ordinal when there are no
    // candidates or no curves.
    result.fx = initial_fx;
    result.high_pass_order_ordinal = speaker_order(0);
    result.low_pass_q = initial_q;
    result.max_eq_fs = max_eq_fs;

    const std::vector<CCurve> measured = detection::db_copies(curves);
    speaker_comparison c{*this,
                         measured,
                         level,
                         room,
                         shelf_section(room.room_gain_f_mid, room.room_gain_level),
                         shelf_section(room.deep_bass_boost_fmid, room.deep_bass_boost_level),
                         {}};
    // The grids are built in the same order as the curves, so c.grids[n] belongs to c.curves[n] in
    // every helper.
    for (const CCurve& curve : measured) {
        c.grids.emplace_back(curve, m_dFs);
    }

    // Without candidates or curves there is nothing to choose from or judge by.
    if (!candidates.empty() && !measured.empty()) {
        if (full_range) {
            freq_t m = 0;
            freq_t w = 0;
            find_rolloff_points(c, candidates, m, w);
            // Only when 15 Hz is a candidate chosen as m, and the weakest curve reaches the full
            // level below m times detection::quarter_octave_up, does the speaker count as flat to
            // the bottom.
            if (m == lowest_rolloff && static_cast<double>(w) < static_cast<double>(m) * detection::quarter_octave_up) {
                // Reaches the level at the lowest candidate: plays flat to the bottom.
                result.fx = candidates.front();
                result.high_pass_order_ordinal = speaker_order(1);
            } else {
                freq_t fx = m;
                if (partner) {
                    // Example: partner 60 Hz and m 120 Hz give about 84.9 Hz, which is then
                    // snapped to the nearest candidate.
                    fx = detection::nearest_candidate(
                        candidates, std::sqrt(static_cast<double>(*partner) * static_cast<double>(m)));
                }
                result.fx = fx;
                // The order is fitted at the pulled fx, while m still sets its m / √2 limit.
                result.high_pass_order_ordinal = speaker_order(rolloff_ordinal(c, fx, m));
            }
        } else {
            freq_t fx = speaker_crossover(c, candidates);
            if (partner) {
                fx = detection::nearest_candidate(candidates,
                                                  std::sqrt(static_cast<double>(*partner) * static_cast<double>(fx)));
            }
            result.fx = fx;
            // Speakers that are not full range always get ordinal 0.
            result.high_pass_order_ordinal = speaker_order(0);
        }
    }

    result.low_pass_q = top_octave_q(c, q_table, result.low_pass_q);
    return result;
}

}  // namespace vyk
