/*
 * Helpers for the measurement checks: correcting the sweep level, judging a subwoofer's level,
 * building second-order filters, and estimating one speaker's delay against another from a
 * recording of two consecutive sweeps. extract_relative_delay deconvolves each sweep period by the
 * reference, and find_onset locates each impulse's start and rotates it to sample zero.
 * out_of_range_message builds the text for distances beyond the target's range.
 */
#include "procedures/measurement_checks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp/biquad.h"
#include "dsp/curve_arithmetic.h"
#include "dsp/curve_search.h"
#include "dsp/curve_transform.h"
#include "dsp/window_scan.h"
#include "model/speaker.h"
#include "pals/common/logger.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constinit logger_handle measurement_checks_log{"MEASUREMENT"};
// Margin around the expected relative level inside which judge_subwoofer returns 0.
constexpr double subwoofer_window = 5.0;
// Both verdicts also need this distance: a low one needs rel more than this below hi, a high one
// more than this above lo.
constexpr double extreme_distance = 15.0;

struct section_terms {
    double a1;
    double a2;
};

// Maps the second-order Butterworth poles at fc, s = √2·π·fc·(−1 ± j), through z = e^(s/fs) into
// the denominator 1 + a1·z⁻¹ + a2·z⁻².
section_terms matched_z_poles(double fs, double fc) {
    const double r = std::exp(-std::sqrt(2.0) * pi * fc / fs);
    const double theta = std::sqrt(2.0) * pi * fc / fs;
    return {-2.0 * r * std::cos(theta), r * r};
}

}  // namespace

double subwoofer_summation_offset(std::size_t n) {
    // Indexed by speaker count, clamped to the last entry: n of 0 or 1 gives 0, 2 gives 6, and 7
    // gives 12.
    static constexpr std::array<double, 5> offsets{0.0, 0.0, 6.0, 9.5, 12.0};
    return offsets[std::min<std::size_t>(n, offsets.size() - 1)];
}

// Inside the inclusive tolerance band nothing changes; otherwise current moves by the rounded
// shortfall, e.g. current −10, measured 72.4, target 75 gives lround(2.6) = 3 and −7, then
// clamped.
std::optional<double> adjusted_chirp_level(double current, double measured, double target) {
    if (measured <= target + level_tolerance && measured >= target - level_tolerance) {
        return std::nullopt;
    }
    return std::clamp(current + static_cast<double>(std::lround(target - measured)), lowest_chirp_level,
                      highest_chirp_level);
}

subwoofer_verdict judge_subwoofer(double rel, double lo, double hi, std::size_t n) {
    // Example: lo 80, hi 90, n 2 gives 85 − 3 = 82; rel 70 is below 77 and below 75, so the
    // verdict is −1 with difference 12.
    const double expected = (lo + hi) / 2.0 - 0.5 * subwoofer_summation_offset(n);
    const double difference = std::fabs(std::round(rel - expected));
    if (rel < expected - subwoofer_window && rel < hi - extreme_distance) {
        return {-1, difference};
    }
    if (rel > expected + subwoofer_window && rel > lo + extreme_distance) {
        return {1, difference};
    }
    return {0, difference};
}

biquad_t distance_low_pass(double fs, double fc) {
    const auto [a1, a2] = matched_z_poles(fs, fc);
    // Zeros at z = −1 make the numerator 4g at DC, so this g gives unity gain at DC.
    const double g = (1.0 + a1 + a2) / 4.0;
    return {g, 2.0 * g, g, a1, a2};
}

biquad_t distance_high_pass(double fs, double fc) {
    const auto [a1, a2] = matched_z_poles(fs, fc);
    // Zeros at z = 1 make the numerator 4g at Nyquist, so this g gives unity gain there.
    const double g = (1.0 - a1 + a2) / 4.0;
    return {g, -2.0 * g, g, a1, a2};
}

void filter_block(std::vector<double>& samples, const biquad_t& section) {
    // A fresh state per call: each block is filtered in place from rest.
    biquad_df2_state state;
    biquad_filter_block(section, samples.data(), samples.size(), state);
}

std::uint64_t find_onset(CCurve& h, std::uint64_t window) {
    const std::uint64_t n = h.size();
    std::array<std::int64_t, 5> indices{};
    for (std::size_t k = 0; k < indices.size(); ++k) {
        std::vector<double> copy = h.m_cvData.RealVect;
        // Five scans with windows widened in 0.25 % steps; the median three results, averaged with
        // truncation, drop the extremes.
        const auto w = static_cast<std::uint64_t>((1.0 + 0.0025 * static_cast<double>(k)) * static_cast<double>(window));
        indices[k] = window_variance_scan(copy.data(), n, w);
    }
    std::sort(indices.begin(), indices.end());
    const auto onset = static_cast<std::uint64_t>((indices[1] + indices[2] + indices[3]) / 3);
    if (n > 0) {
        // Real and imaginary parts rotate left together so the onset becomes sample zero; an empty
        // curve is left alone.
        const auto shift = static_cast<std::ptrdiff_t>(onset % n);
        std::rotate(h.m_cvData.RealVect.begin(), h.m_cvData.RealVect.begin() + shift, h.m_cvData.RealVect.end());
        std::rotate(h.m_cvData.ImagVect.begin(), h.m_cvData.ImagVect.begin() + shift, h.m_cvData.ImagVect.end());
    }
    return onset;
}

double extract_relative_delay(const CCurve& reference, const CCurve& y, std::uint64_t p0, std::uint64_t p1,
                              const speaker* a, const speaker* b, const profile_dsp_parameters& parameters) {
    const auto n = static_cast<std::int64_t>(parameters.sweep_length);
    const double rate = static_cast<double>(parameters.sweep_rate);
    // The mean of the two detected positions, less one sweep: where the first
    // sweep's period starts; at 65536 samples and 48000 Hz this is the fixed
    // form (p0 + p1) / 96000 - 131072 / 96000.
    const double t = (static_cast<double>(p0) + static_cast<double>(p1)) / (2.0 * rate) - static_cast<double>(n) / rate;
    const auto s = static_cast<std::int64_t>(axis_index_at_or_below(y, t));
    CCurve reference_copy = reference;
    const auto impulse = [&](std::int64_t start) {
        CCurve spectrum = to_frequency_domain(y.splice(start, n));
        divide(spectrum, reference_copy);
        return to_time_domain(spectrum);
    };
    CCurve ha = impulse(s);
    CCurve hb = impulse(s + n);
    // Onset window: a tenth of the impulse length for a subwoofer, a sixteenth otherwise.
    const std::uint64_t oa = find_onset(ha, ha.size() / (a->is_subwoofer() ? 10 : 16));
    const std::uint64_t ob = find_onset(hb, hb.size() / (b->is_subwoofer() ? 10 : 16));
    // Positive when b starts later: 48 samples at 48000 Hz give 1 ms.
    const double delay = (static_cast<double>(ob) - static_cast<double>(oa)) * 1000.0 / rate;
    VYK_LOG_INFO(measurement_checks_log, "{} leads {} by {:0.2f} ms", a->name(), b->name(), delay);
    return delay;
}

std::string out_of_range_message(const std::vector<std::pair<const speaker*, double>>& delays,
                                 const unit_format_table& units, int unit_key) {
    // An unknown unit gives a negative row: the line then holds only the name and colon.
    const int row = units.row_of(unit_key);
    std::string lines;
    for (const auto& [spkr, delay] : delays) {
        std::string line = std::string(spkr->name()) + ":";
        if (row >= 0) {
            const auto r = static_cast<std::size_t>(row);
            // Rounds to the unit's step: a converted 3.37 with step 0.5 gives lround(6.74) = 7, so
            // 3.5.
            const double h = static_cast<double>(std::lround(delay * units.factor[r] / units.step[r])) * units.step[r];
            // A speaker nearer than the reference can give a negative
            // distance: shown as its magnitude after a minus sign.
            line += units.format(h, unit_key);
        }
        // Lines are joined with newlines, with none trailing.
        if (!lines.empty()) lines += "\n";
        lines += line;
    }
    return "The following speaker distances exceed the maximum supported by the target.\n" + lines +
           "\nVYKS will switch to relative delays";
}

}  // namespace vyk
