/*
 * Finds two consecutive sweeps in a recording by their energy. The samples are squared and
 * smoothed with a moving sum sized from the sweep's in-band duration. The code takes the strongest
 * point, then the strongest point outside an exclusion zone around it. The pair must lie close
 * together and far enough from both ends, else the code logs an error and returns nullopt.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "dsp/window_scan.h"
#include "pals/common/logger.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constinit logger_handle find_consecutive_chirps_log{"CURVE"};


// Index of the largest entry in [begin, end), the first of equals.
std::uint64_t index_of_max(const std::vector<double>& e, std::uint64_t begin, std::uint64_t end) {
    // Offsets by begin and subtracts e.begin(), so the result indexes the whole vector, not the
    // range.
    return static_cast<std::uint64_t>(std::max_element(e.begin() + static_cast<std::ptrdiff_t>(begin),
                                                       e.begin() + static_cast<std::ptrdiff_t>(end)) -
                                      e.begin());
}

}  // namespace

std::optional<CDSPEngine::chirp_pair> CDSPEngine::FindConsecutiveWindowedLogChirps(
    const double* samples, std::uint64_t count, std::uint64_t length, double f1, double f2, double fa, double fb) {
    if (samples == nullptr || count == 0) {
        VYK_LOG_ERROR(find_consecutive_chirps_log, "chirps are out of bounds of signal: {} {} {}", 0, length, count);
        return std::nullopt;
    }
    std::vector<double> e(samples, samples + count);
    for (double& v : e) {
        v = v * v;
    }
    // Samples the sweep spends between fa and fb; a sweep description that gives no
    // sensible count (NaN, negative, beyond the recording) is held to [0, count].
    const double in_band = static_cast<double>(length) * std::log(fb / fa) / std::log(f2 / f1);
    std::uint64_t w = 0;
    if (in_band >= static_cast<double>(count)) {
        w = count;
    } else if (in_band > 0.0) {
        w = static_cast<std::uint64_t>(in_band);
    }
    const std::uint64_t half = w / 2;
    const auto a = static_cast<std::uint64_t>(static_cast<double>(half) * inv_sqrt2);
    const std::vector<double> energy = moving_sum(e, a);

    const std::uint64_t k1 = index_of_max(energy, 0, count);
    const auto exclusion = static_cast<std::uint64_t>(static_cast<double>(2 * half) * sqrt2);

    std::optional<std::uint64_t> before;
    std::optional<std::uint64_t> after;
    // The strict test keeps the range non-empty and stops k1 - exclusion from wrapping below zero.
    if (exclusion < k1) {
        before = index_of_max(energy, 0, k1 - exclusion);
    }
    if (k1 + exclusion < count) {
        after = index_of_max(energy, k1 + exclusion, count);
    }
    std::uint64_t k2 = 0;
    if (before && after) {
        // On equal energy the earlier peak wins, because the test is strict.
        k2 = energy[*before] < energy[*after] ? *after : *before;
    } else if (before) {
        k2 = *before;
    } else if (after) {
        k2 = *after;
    } else {
        // k2 stays 0 here, so the checks below judge the pair (0, k1).
        VYK_LOG_ERROR(find_consecutive_chirps_log, "failed to find the second max energy point");
    }

    const std::uint64_t first = std::min(k1, k2);
    const std::uint64_t second = std::max(k1, k2);
    // Peaks more than two sweep lengths apart are not taken as consecutive sweeps.
    if (second - first > 2 * length) {
        VYK_LOG_ERROR(find_consecutive_chirps_log, "distance exceeds 2 chirps");
        return std::nullopt;
    }
    const std::uint64_t mid = (first + second) / 2;
    // The midpoint needs a full sweep length on each side. With length 48000 and count 200000, mid
    // must lie in [48000, 152000].
    if (mid < length || count < mid + length) {
        VYK_LOG_ERROR(find_consecutive_chirps_log, "chirps are out of bounds of signal: {} {} {}", mid, length, count);
        return std::nullopt;
    }
    return chirp_pair{first, second};
}

}  // namespace vyk
