/*
 * Finds, in a block treated as circular, the window of w samples whose squared deviation from the
 * block mean is largest or smallest, and rotates the block around it; also builds a clamped
 * running sum. Both scans share one pass that keeps a ring of the last w squared deviations, so
 * each window's sum is updated in constant time.
 */
#include "dsp/window_scan.h"

#include <algorithm>

namespace vyk {
namespace {

enum class pick { loudest, quietest };

// Index b of the end of the chosen window (see the header); 0 when no window
// beats the one made of the last w samples.
std::uint64_t scan(const double* block, std::uint64_t n, std::uint64_t w, pick which) {
    double sum = 0.0;
    for (std::uint64_t i = 0; i < n; ++i) {
        sum += block[i];
    }
    const double mean = sum / static_cast<double>(n);

    // Seeded with the last w samples, so the first step already gives the window that wraps from
    // the end round to index 0.
    std::vector<double> ring(w);
    double s = 0.0;
    for (std::uint64_t j = 0; j < w; ++j) {
        const double dev = block[n - w + j] - mean;
        ring[j] = dev * dev;
        s += ring[j];
    }
    double best = s;
    std::uint64_t b = 0;
    // After step i, s is the energy of the window ending at i (indices i-w+1..i, wrapping), and
    // ring[i % w] holds sample i-w, the one leaving it; the strict comparison keeps the earliest
    // best.
    for (std::uint64_t i = 0; i < n; ++i) {
        const double dev = block[i] - mean;
        const double d = dev * dev;
        double& slot = ring[i % w];
        s = s + d - slot;
        slot = d;
        if (which == pick::loudest ? s > best : s < best) {
            best = s;
            b = i;
        }
    }
    return b;
}

}  // namespace

std::int64_t window_variance_scan(double* block, std::uint64_t n, std::uint64_t w) {
    if (block == nullptr || w == 0 || w >= n) {
        return 0;
    }
    const std::uint64_t b = scan(block, n, w, pick::loudest);
    // Starts one sample before the window: n = 10, w = 3, b = 1 gives r = 8, so the block then
    // begins with old sample 8, just ahead of the window 9, 0, 1.
    const std::uint64_t r = b >= w ? b - w : b + n - w;
    if (r != 0 && r != n) {
        std::rotate(block, block + r, block + n);
    }
    return static_cast<std::int64_t>(r);
}

std::uint64_t window_variance_scan_tail(double* block, std::uint64_t n, std::uint64_t w) {
    if (block == nullptr || w == 0 || w >= n) {
        return 0;
    }
    const std::uint64_t b = scan(block, n, w, pick::quietest);
    const std::uint64_t half = w / 2;
    // Wraps the same way: n = 10, w = 3 (half 1), b = 0 gives r = 9.
    const std::uint64_t r = b >= half ? b - half : b + n - half;
    std::rotate(block, block + r, block + n);
    return r;
}

std::vector<double> moving_sum(const std::vector<double>& x, std::uint64_t a) {
    const std::uint64_t n = x.size();
    std::vector<double> y(n, 0.0);
    if (n == 0) {
        return y;
    }
    // With a equal to n, neither update below fires, so every output is the total sum.
    a = std::min(a, n);
    double running = 0.0;
    for (std::uint64_t i = 0; i < a; ++i) {
        running += x[i];
    }
    y[0] = running;
    for (std::uint64_t i = 1; i < n; ++i) {
        if (i + a < n) {
            running += x[i + a];
        }
        if (i > a) {
            running -= x[i - a];
        }
        y[i] = running;
    }
    return y;
}

}  // namespace vyk
