/*
 * Converts curves between time (domain 1) and frequency (domain 0) with a radix-2 FFT. The forward
 * path zero-pads to a power of two and keeps bins 0 to N/2, scaled by 2/N. The inverse path first
 * gets a uniform grid from to_fft_grid, then mirrors it into a conjugate-symmetric spectrum,
 * transforms it and scales the result by N/2. A nonzero transform result yields an empty curve.
 */
#include "dsp/curve_transform.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dsp/curve_arithmetic.h"
#include "dsp/fft_radix2.h"
#include "model/curve.h"

namespace vyk {
namespace {

constexpr double uniform_tolerance = 1e-12;
constexpr std::size_t default_fft_size = 65536;
constexpr double default_bin_width = 0.732421875;  // 48 kHz / 65536

// Returns the smallest power of two not below v: 1000 gives 1024, and both 0 and 1 give 1.
std::size_t power_of_two_at_least(std::uint64_t v) {
    std::size_t n = 1;
    while (n < v) {
        n *= 2;
    }
    return n;
}

}  // namespace

CCurve to_frequency_domain(const CCurve& curve) {
    if (curve.m_ivIndex.domain == 0) {
        return curve;
    }
    const auto& x = curve.m_ivIndex.values;
    const std::size_t n = x.size();
    const std::size_t fft_size = power_of_two_at_least(n);
    // Samples are held in rectangular form; a block in another form is read
    // through a converted copy.
    CComplexVect samples = curve.m_cvData;
    samples.to_rectangular();
    std::vector<double> re(fft_size, 0.0);
    std::vector<double> im(fft_size, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        re[i] = samples.RealVect[i];
        im[i] = samples.ImagVect[i];
    }
    CCurve out(fft_size / 2 + 1, 0, cv_rectangular, nullptr, nullptr, nullptr);
    if (n < 2 || fft_radix2(0, static_cast<int>(fft_size), re.data(), im.data()) != 0) {
        out.resize(0);
        return out;
    }
    // A sample spacing of 1/48000 s with 65536 points gives 0.732421875 Hz per bin.
    const double bin_width = 1.0 / ((x[1] - x[0]) * static_cast<double>(fft_size));
    const double scale = 1.0 / static_cast<double>(fft_size) * 2.0;
    for (std::size_t i = 0; i <= fft_size / 2; ++i) {
        out.m_ivIndex.values[i] = static_cast<double>(i) * bin_width;
        out.m_cvData.RealVect[i] = scale * re[i];
        out.m_cvData.ImagVect[i] = scale * im[i];
    }
    return out;
}

CCurve to_fft_grid(CCurve& curve) {
    const auto& x = curve.m_ivIndex.values;
    const std::size_t n = x.size();
    double step = n >= 2 ? x[1] - x[0] : 0.0;
    bool uniform = n >= 2 && step > 0.0;
    for (std::size_t i = 2; uniform && i < n; ++i) {
        // Every later point must equal i times the first step to within an absolute 1e-12.
        uniform = std::fabs(x[i] - static_cast<double>(i) * step) <= uniform_tolerance;
    }
    std::size_t fft_size = default_fft_size;
    if (uniform) {
        // A 1 Hz step up to 24000 Hz needs 48000 points, rounded up to 65536. The curve is reused
        // only if it already has 32769 points.
        fft_size = power_of_two_at_least(static_cast<std::uint64_t>(x[n - 1] * 2.0 / step));
        if (n == fft_size / 2 + 1) {
            return curve;
        }
    } else {
        step = default_bin_width;
    }
    const std::size_t m = fft_size / 2 + 1;
    std::vector<double> points(m);
    for (std::size_t j = 0; j < m; ++j) {
        points[j] = static_cast<double>(j) * step;
    }
    const std::vector<double> ones(m, 1.0);
    CCurve grid(m, 0, cv_polar, ones.data(), nullptr, points.data());
    // Multiplying unit magnitudes by the curve copies its values onto the grid. When the points
    // differ, this resamples and so rewrites the curve.
    multiply(grid, curve);
    return grid;
}

CCurve to_time_domain(CCurve& curve) {
    if (curve.m_ivIndex.domain == 1) {
        return curve;
    }
    CCurve g = to_fft_grid(curve);
    const std::size_t m = g.size();
    if (m < 2) {
        return CCurve(0, 1, cv_rectangular, nullptr, nullptr, nullptr);
    }
    const double df = g.m_ivIndex.values[1] - g.m_ivIndex.values[0];
    const std::size_t size = 2 * m - 2;
    g.m_cvData.to_rectangular();
    std::vector<double> re(size, 0.0);
    std::vector<double> im(size, 0.0);
    for (std::size_t k = 0; k < m; ++k) {
        re[k] = g.m_cvData.RealVect[k];
        im[k] = g.m_cvData.ImagVect[k];
    }
    // Bins above Nyquist are conjugates of their mirrors. For example, with size 8, bin 5 takes
    // bin 3 conjugated.
    for (std::size_t k = m; k < size; ++k) {
        re[k] = re[size - k];
        im[k] = -im[size - k];
    }
    CCurve out(size, 1, cv_rectangular, nullptr, nullptr, nullptr);
    if (fft_radix2(-1, static_cast<int>(size), re.data(), im.data()) != 0) {
        out.resize(0);
        return out;
    }
    // With df = 0.732421875 Hz and size 65536, dt = 1/48000 s. The factor size/2 is the reciprocal
    // of the forward path's 2/N.
    const double dt = 1.0 / (static_cast<double>(size) * df);
    const double scale = static_cast<double>(size) / 2.0;
    for (std::size_t j = 0; j < size; ++j) {
        out.m_ivIndex.values[j] = dt * static_cast<double>(j);
        out.m_cvData.RealVect[j] = scale * re[j];
        out.m_cvData.ImagVect[j] = scale * im[j];
    }
    return out;
}

}  // namespace vyk
