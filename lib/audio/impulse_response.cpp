/*
 * Turns a recording of a repeated 65536-sample sweep at 48 kHz into a frequency response by
 * deconvolution. prepare removes the DC mean, low-passes narrow sweeps, finds where the first
 * period starts and caches the sweep's spectrum. deconvolve_period then divides a period's
 * spectrum by that spectrum and returns the rotated impulse response, whose SNR checked_snr tests.
 * Short takes keep two periods and power-average their spectra; longer takes align the periods by
 * cross-correlation, average them in place and deconvolve once. Extraction overwrites samples_ and
 * shrinks period_ to the kept quarter, so a second extraction on the same object is rejected as
 * invalid_argument.
 */
#include "audio/impulse_response.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "audio/sweep.h"
#include "dsp/biquad.h"
#include "dsp/curve_arithmetic.h"
#include "dsp/curve_search.h"
#include "dsp/curve_smoothing.h"
#include "dsp/curve_transform.h"
#include "dsp/sample_block.h"
#include "dsp/window_scan.h"
#include "model/curve_writer.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {


// The only sweep the extraction is made for: the devices repeat 65536 samples
// at 48 kHz.
constexpr std::int64_t supported_period = 65536;
constexpr std::int64_t supported_rate = 48000;

// Each stretch is 4096 samples. Lags are searched over 512 values, each one a dot product over
// 32768 samples, half a period.
constexpr std::int64_t correlation_block = 64;
constexpr std::int64_t correlation_stretch = 64 * correlation_block;
constexpr std::int64_t correlation_length = 32768;
constexpr std::int64_t lag_min = -256;
constexpr std::int64_t lag_max = 255;

constexpr double subwoofer_band_low = 25.0;
constexpr double subwoofer_band_high = 350.0;
constexpr double smallest_ratio = 1e-40;

constexpr double agreement_db = 3.0;
constexpr double ignored_below_peak_db = 20.0;
constexpr double consistency_fraction = 6.0;     // 1/6 octave
constexpr double consistency_density = 25.0;     // points per octave

const char* const subwoofer_advice =
    "If you receive this message several times or are unable to complete the subwoofer measurement you can "
    "try increasing the subwoofer level using its level control.\n\n"
    "If a measurement from a previous microphone position has been completed and subwoofer level now needs to "
    "be changed, you must restart the measurement procedure (click 'Cancel').";

// A NaN SNR fails, because any comparison with NaN is false.
bool snr_acceptable(double snr) { return snr >= minimum_snr_db; }

double sum_of_squares(const double* x, std::size_t n) {
    double s = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        s += x[i] * x[i];
    }
    return s;
}

double band_rms_of(const double* x, std::size_t n, std::int64_t rate) {
    CCurve spectrum = to_frequency_domain(CCurve(n, static_cast<std::uint64_t>(rate), x));
    return band_rms(spectrum, subwoofer_band_low, subwoofer_band_high);
}

}  // namespace

// Codes 0x06 and 0x07 differ only in their number; a value outside the enum falls through to the
// code 0x00 text.
std::string measurement_error_text(measurement_error code, bool subwoofer) {
    switch (code) {
        case measurement_error::invalid_argument:
            return "Error: Invalid argument. (code 0x00)";
        case measurement_error::background_noise: {
            std::string text = "Error: measurement procedure detected excessive background noise. (code 0x01)";
            return subwoofer ? text + "\n\n" + subwoofer_advice : text;
        }
        case measurement_error::impulse_length:
            return "Error wrong impulse length. (code 0x02)";
        case measurement_error::no_response:
            return "Error: measurement was not able to acquire a proper response. (code 0x03)";
        case measurement_error::no_subwoofer_response:
            return std::string("Error: subwoofer measurement was not able to acquire a proper response. (code 0x04)") +
                   "\n\n" + subwoofer_advice;
        case measurement_error::offset_beyond_period:
            return "Offset was larger than buffer length. (code 0x06)";
        case measurement_error::periods_beyond_recording:
            return "Offset was larger than buffer length. (code 0x07)";
    }
    return "Error: Invalid argument. (code 0x00)";
}

double power_snr_db(std::span<const double> h) {
    const std::size_t n = h.size();
    // Example: n = 65536 gives Q = 16384, so head is the mean power of 16384 samples and rest is
    // that of the other 49152.
    const std::size_t q = n / 4;
    const double head = sum_of_squares(h.data(), q) / static_cast<double>(q);
    const double rest = sum_of_squares(h.data() + q, n - q) / static_cast<double>(n - q);
    return 10.0 * std::log10(head / rest);
}

double subwoofer_snr_db(std::span<const double> h, std::int64_t rate) {
    const std::size_t n = h.size();
    const double head = band_rms_of(h.data(), n / 4, rate);
    // The second quarter is left out, since the tail is the second half. A ratio of 0/0 is NaN
    // and, like 0, fails the test below and becomes -800 dB.
    const double tail = band_rms_of(h.data() + n / 2, n - n / 2, rate);
    double ratio = head / tail;
    if (!(ratio > 0.0)) {
        ratio = smallest_ratio;
    }
    return 20.0 * std::log10(ratio);
}

std::int64_t find_correlation_window(std::span<const double> period) {
    // A 65536-sample period holds 16 stretches. Stretch 0 is skipped, and on a tie the earlier
    // stretch is kept.
    const auto stretches = static_cast<std::int64_t>(period.size()) / correlation_stretch;
    double loudest = 0.0;
    std::int64_t j = 1;
    // Example: if stretch 3 is the loudest, the window starts at sample 192.
    for (std::int64_t k = 1; k < stretches; ++k) {
        const double e = sum_of_squares(period.data() + k * correlation_stretch, correlation_stretch);
        if (e > loudest) {
            loudest = e;
            j = k;
        }
    }
    // The window starts 64 samples per stretch index in, which is what the
    // measured periods were aligned with all along; keep it.
    return correlation_block * j;
}

std::int64_t period_lag(const double* p0, const double* other, std::int64_t s) {
    const double* a = p0 + s;
    double best = 0.0;
    std::int64_t lag = lag_min;
    // Only a strictly larger positive sum replaces the best, so ties keep the most negative lag.
    for (std::int64_t l = lag_min; l <= lag_max; ++l) {
        const double* b = other + s + l;
        double c = 0.0;
        for (std::int64_t k = 0; k < correlation_length; ++k) {
            c += a[k] * b[k];
        }
        if (c > best) {
            best = c;
            lag = l;
        }
    }
    return lag;
}

void check_lag_drift(std::span<const std::int64_t> lags) {
    // With fewer than two lags there is no step to test.
    if (lags.size() < 2) {
        return;
    }
    double sum = 0.0;
    for (std::size_t i = 1; i < lags.size(); ++i) {
        sum += static_cast<double>(lags[i] - lags[i - 1]);
    }
    const double mean = sum / static_cast<double>(lags.size() - 1);
    // Example: lags 0, 2, 4, 20 give steps 2, 2, 16 with a mean of 6.67; step 16 is above 10 and
    // 9.33 from the mean, so it throws. A steady drift of 12 per period passes, because every step
    // equals the mean.
    for (std::size_t i = 1; i < lags.size(); ++i) {
        const auto d = static_cast<double>(lags[i] - lags[i - 1]);
        if (std::fabs(d) > 10.0 && std::fabs(d - mean) > 5.0) {
            throw std::runtime_error("Offsets deviate too much over time");
        }
    }
}

// Only stores the arguments; nothing is checked until extract_frequency_response.
impulse_response_extractor::impulse_response_extractor(sweep_frequencies frequencies, std::vector<double>&& samples,
                                                       std::int64_t period, std::int64_t total, std::int64_t rate,
                                                       bool subwoofer, bool checks)
    : f1_(frequencies.f1),
      f2_(frequencies.f2),
      samples_(std::move(samples)),
      period_(period),
      total_(total),
      rate_(rate),
      subwoofer_(subwoofer),
      checks_(checks) {}

// Leaves samples_ empty, after which any extraction is rejected as invalid_argument because total
// exceeds its size.
std::vector<double> impulse_response_extractor::take_samples() noexcept { return std::exchange(samples_, {}); }

void impulse_response_extractor::reject(measurement_error code) const {
    throw std::runtime_error(measurement_error_text(code, subwoofer_));
}

CCurve impulse_response_extractor::extract_frequency_response() {
    // A total beyond the recording handed over would read past its end.
    if (period_ != supported_period || rate_ != supported_rate || total_ < 3 * period_ ||
        static_cast<std::uint64_t>(total_) > samples_.size()) {
        reject(measurement_error::invalid_argument);
    }
    // Example: total = 3.5 N gives 3 periods and takes the two-period path; total = 5 N gives 5
    // and averages 4, which leaves one period of room for the offset and the lags.
    const std::int64_t periods = total_ / period_;
    CCurve result;
    if (periods <= 3) {
        two_period_responses r = extract_two_periods();
        result = r.first;
        // Power average per bin: |H| = sqrt((|H0|^2 + |H1|^2) / 2), built in result before r.first
        // is smoothed for the test.
        result.square_magnitudes();
        add_power(result, static_cast<const CCurve&>(r.second));
        result.scale(0.5);
        result.sqrt_magnitudes();
        if (checks_) {
            // Smoothing both responses to 1/6 octave at 25 points per octave puts them on grids
            // that responses_agree compares point by point.
            smooth(r.first, consistency_fraction, consistency_density);
            smooth(r.second, consistency_fraction, consistency_density);
            if (!responses_agree(std::move(r.first), std::move(r.second), subwoofer_)) {
                reject(measurement_error::background_noise);
            }
        }
    } else {
        result = extract_averaged(periods - 1);
    }
    result.m_Text = "Res";
    return result;
}

void impulse_response_extractor::prepare() {
    double sum = 0.0;
    for (std::int64_t i = 0; i < total_; ++i) {
        sum += samples_[static_cast<std::size_t>(i)];
    }
    // The mean is taken over the first total samples, not over the whole vector.
    const double mean = sum / static_cast<double>(total_);
    for (std::int64_t i = 0; i < total_; ++i) {
        samples_[static_cast<std::size_t>(i)] -= mean;
    }

    // Narrow sweeps are low-passed at their stop frequency: two impulse-invariant
    // Butterworth sections, unity gain at DC.
    if (static_cast<double>(rate_ / 2) > 2.0 * f2_) {
        const double theta = std::sqrt(2.0) * pi * f2_ / static_cast<double>(rate_);
        const double r = std::exp(-theta);
        biquad_t section;
        section.a1 = -2.0 * r * std::cos(theta);
        section.a2 = r * r;
        const double g = (1.0 + section.a1 + section.a2) / 4.0;
        section.b0 = g;
        section.b1 = 2.0 * g;
        section.b2 = g;
        for (int pass = 0; pass < 2; ++pass) {
            biquad_df2_state state;
            biquad_filter_block(section, samples_.data(), static_cast<std::size_t>(total_), state);
        }
    }

    // The period starts in the middle of the quietest 5 ms of the first period.
    const auto window = static_cast<std::uint64_t>(std::trunc(0.005 * static_cast<double>(rate_)));
    std::vector<double> first(samples_.begin(), samples_.begin() + period_);
    offset_ = static_cast<std::int64_t>(
        window_variance_scan_tail(first.data(), static_cast<std::uint64_t>(period_), window));
    if (offset_ >= period_) {
        reject(measurement_error::offset_beyond_period);
    }
    // Two whole periods must fit after the offset, because extract_two_periods reads both of them.
    if (offset_ + 2 * period_ >= total_) {
        reject(measurement_error::periods_beyond_recording);
    }
    // Caches the sweep spectrum in polar form, so deconvolve_period must not run before prepare.
    sweep_spectrum_ = sweep_spectrum();
    sweep_spectrum_.m_cvData.to_polar();
}

CCurve impulse_response_extractor::sweep_spectrum() const {
    return to_frequency_domain(generate_exponential_sweep(period_, rate_, f1_, f2_));
}

CCurve impulse_response_extractor::period_spectrum(std::int64_t start) const {
    const CCurve t(static_cast<std::size_t>(period_), static_cast<std::uint64_t>(rate_),
                   samples_.data() + start);
    return to_frequency_domain(t);
}

std::vector<double> impulse_response_extractor::deconvolve_period(std::int64_t start) const {
    CCurve spectrum = period_spectrum(start);
    // A copy is passed so that nothing divide does to its second argument reaches the cached
    // spectrum used for the next period.
    CCurve sweep = sweep_spectrum_;
    divide(spectrum, sweep);
    CCurve h = to_time_domain(spectrum);
    // Rejects the take if the inverse transform returns a length other than the period.
    if (static_cast<std::int64_t>(h.size()) != period_) {
        reject(measurement_error::impulse_length);
    }
    // The loudest eighth of the response moves to the front.
    window_variance_scan(h.m_cvData.RealVect.data(), h.size(), h.size() / 8);
    return std::move(h.m_cvData.RealVect);
}

double impulse_response_extractor::checked_snr(const std::vector<double>& h) const {
    // The SNR is measured on the full-length rotated response, before truncation.
    const double snr = subwoofer_ ? subwoofer_snr_db(h, rate_) : power_snr_db(h);
    if (checks_ && !snr_acceptable(snr)) {
        reject(subwoofer_ ? measurement_error::no_subwoofer_response : measurement_error::no_response);
    }
    return snr;
}

two_period_responses impulse_response_extractor::extract_two_periods() {
    prepare();
    // Each period's own mean is removed here, separately from prepare's mean over the whole take.
    remove_mean(static_cast<int>(period_), samples_.data() + offset_);
    remove_mean(static_cast<int>(period_), samples_.data() + offset_ + period_);
    std::vector<double> h0 = deconvolve_period(offset_);
    std::vector<double> h1 = deconvolve_period(offset_ + period_);
    const double s0 = checked_snr(h0);
    const double s1 = checked_snr(h1);
    // The better of the two periods becomes the take's SNR; with checks, each period must still
    // pass on its own.
    snr_ = std::max(s0, s1);

    // Only the first quarter of each rotated response, which holds the loudest eighth moved to the
    // front, is transformed. period_ shrinks with it, so later reads of period_ see the quarter.
    const std::int64_t kept = truncate_ ? period_ / 4 : period_;
    period_ = kept;
    const auto n = static_cast<std::size_t>(kept);
    const auto rate = static_cast<std::uint64_t>(rate_);
    return {to_frequency_domain(CCurve(n, rate, h0.data())), to_frequency_domain(CCurve(n, rate, h1.data()))};
}

CCurve impulse_response_extractor::extract_averaged(std::int64_t periods) {
    prepare();
    double* p0 = samples_.data() + offset_;
    // The window is chosen on period 0, which starts at offset_.
    const std::int64_t s = find_correlation_window(std::span<const double>(p0, static_cast<std::size_t>(period_)));
    std::vector<std::int64_t> lags(static_cast<std::size_t>(periods), 0);
    for (std::int64_t i = 1; i < periods; ++i) {
        // Period 0 keeps lag 0, and each later period is lagged relative to it.
        lags[static_cast<std::size_t>(i)] = period_lag(p0, p0 + i * period_, s);
    }
    if (checks_) {
        check_lag_drift(lags);
    }
    // A late start plus a positive lag would put the last period past the end
    // of the recording.
    std::vector<std::int64_t> starts(lags.size());
    for (std::int64_t i = 0; i < periods; ++i) {
        const std::int64_t start = offset_ + i * period_ + lags[static_cast<std::size_t>(i)];
        if (start < 0 || start + period_ > total_) {
            reject(measurement_error::periods_beyond_recording);
        }
        starts[static_cast<std::size_t>(i)] = start;
    }

    const auto n = static_cast<std::size_t>(period_);
    for (const std::int64_t start : starts) {
        // Each period is mean-removed before summing, period 0 included.
        remove_mean(static_cast<int>(period_), samples_.data() + start);
    }
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double* period = samples_.data() + starts[i];
        for (std::size_t k = 0; k < n; ++k) {
            // The sum accumulates into period 0's own samples, so the average replaces it in
            // samples_; starts[0] equals offset_ because its lag is 0.
            p0[k] += period[k];
        }
    }
    const double scale = 1.0 / static_cast<double>(periods);
    for (std::size_t k = 0; k < n; ++k) {
        p0[k] *= scale;
    }

    if (debug_curve_writer != nullptr) {
        CCurve averaged(n, static_cast<std::uint64_t>(rate_), p0);
        averaged.m_Text = "Avg_time_at_" + std::to_string(offset_);
        debug_curve_writer->write(averaged);
    }

    // Deconvolves the averaged period, which now sits at offset_.
    std::vector<double> h = deconvolve_period(offset_);
    snr_ = checked_snr(h);
    const std::int64_t kept = truncate_ ? period_ / 4 : period_;
    period_ = kept;
    return to_frequency_domain(CCurve(static_cast<std::size_t>(kept), static_cast<std::uint64_t>(rate_), h.data()));
}

bool impulse_response_extractor::responses_agree(CCurve first, CCurve second, bool subwoofer) {
    const double low = subwoofer ? 20.0 : 160.0;
    const double high = subwoofer ? 200.0 : 20000.0;
    first.m_cvData.to_polar_db();
    second.m_cvData.to_polar_db();
    const std::size_t n = first.size();
    if (second.size() != n) {
        return false;
    }
    const std::size_t i_lo = axis_index_at_or_below(first, low);
    const std::size_t i_hi = axis_index_at_or_below(first, high);
    if (i_lo > i_hi || i_hi > n) {
        throw std::runtime_error("unexpected index");
    }
    const auto& x = first.m_ivIndex.values;
    const auto& a = first.m_cvData.RealVect;
    const auto& b = second.m_cvData.RealVect;
    double peak = -std::numeric_limits<double>::infinity();
    // The peak is sought only over indices from i_lo up to, but not including, i_hi of the first
    // curve.
    for (std::size_t i = i_lo; i < i_hi; ++i) {
        peak = std::max(peak, a[i]);
    }
    // Example: a peak of 90 dB sets the floor at 70. A point at 68 and 72 dB is still compared,
    // and its 4 dB gap fails; a point at 65 and 69 is skipped.
    const double floor = peak - ignored_below_peak_db;
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] < low || x[i] > high) {
            continue;
        }
        // The two grids must coincide point by point within the band; any differing frequency
        // fails.
        if (second.m_ivIndex.values[i] != x[i]) {
            return false;
        }
        if (a[i] < floor && b[i] < floor) {
            continue;
        }
        if (std::fabs(a[i] - b[i]) > agreement_db) {
            return false;
        }
    }
    return true;
}

}  // namespace vyk
