#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/curve.h"

namespace vyk {

/// Start and stop frequency of the measurement sweep, Hz.
struct sweep_frequencies {
    double f1 = 0.0;
    double f2 = 0.0;
};

/// The frequency responses of the first and the second period of a take.
struct two_period_responses {
    CCurve first;
    CCurve second;
};

/// Why a take was rejected; the number is the code its message carries.
enum class measurement_error : int {
    invalid_argument = 0x00,
    background_noise = 0x01,
    impulse_length = 0x02,
    no_response = 0x03,
    no_subwoofer_response = 0x04,
    offset_beyond_period = 0x06,
    periods_beyond_recording = 0x07,
};

/// The message a rejection carries, "(code 0x..)" included. The subwoofer
/// forms of codes 0x01 and 0x04 add the advice on the subwoofer's level.
std::string measurement_error_text(measurement_error code, bool subwoofer);

/// The lowest SNR (dB) a take may have when it is checked; NaN fails.
inline constexpr double minimum_snr_db = 15.0;

/// SNR of a rotated impulse response of n samples, Q = n / 4: the mean power
/// of the first quarter over that of the other three quarters, in dB.
double power_snr_db(std::span<const double> h);

/// SNR of a rotated subwoofer impulse response of n samples at `rate` Hz: the
/// RMS bin magnitude from 25 Hz to 350 Hz of the first quarter's spectrum
/// over that of the second half's, in dB; a ratio that is not above 0 counts
/// as 1e-40 (-800 dB).
double subwoofer_snr_db(std::span<const double> h, std::int64_t rate);

/// Start s of the stretch of period 0 that the periods are aligned on: the
/// period is cut into stretches of 4096 samples; j is the loudest stretch
/// after the first (first maximum), and s = 64 j. 64 when no stretch after
/// the first holds any energy.
std::int64_t find_correlation_window(std::span<const double> period);

/// Lag L in -256 .. 255 that maximises sum over k < 32768 of
/// p0[s + k] other[s + L + k] (the first such maximum); -256 when no sum is above
/// 0. `p0` and `other` point at the period starts; the caller guarantees that
/// p0[s .. s + 32767] and other[s - 256 .. s + 32767 + 255] can be read.
std::int64_t period_lag(const double* p0, const double* other, std::int64_t s);

/// Throws "Offsets deviate too much over time" when a step between the lags of
/// consecutive periods is above 10 samples and more than 5 samples away from
/// the mean step. `lags` starts with period 0's lag (0).
void check_lag_drift(std::span<const std::int64_t> lags);

/// Turns one recorded take of the periodically repeated measurement sweep into
/// a frequency response. One object per take; the recording is processed in
/// place and handed back by `take_samples`.
class impulse_response_extractor {
public:
    /// `samples` holds the take (`total` of them count); `period` is the sweep
    /// length N. `checks` enables the SNR threshold and the consistency and
    /// drift tests.
    impulse_response_extractor(sweep_frequencies frequencies, std::vector<double>&& samples, std::int64_t period,
                               std::int64_t total, std::int64_t rate, bool subwoofer, bool checks);

    /// The frequency response of the take, named "Res". Three to four periods
    /// give the power average of the first two, more give the response of the
    /// average of all but the last. Throws std::runtime_error with the
    /// message of the rejection.
    CCurve extract_frequency_response();

    /// SNR of the take in dB once extracted; 0 before.
    double snr() const noexcept { return snr_; }
    /// Sample index at which the first analysed period starts; 0 until prepared.
    std::int64_t offset() const noexcept { return offset_; }
    /// Hands the recording back (overwritten by the extraction) for reuse.
    std::vector<double> take_samples() noexcept;

    /// Whether two responses smoothed onto the same grid agree within 3 dB over
    /// the band (20-200 Hz for a subwoofer, else 160-20000 Hz), where either
    /// lies within 20 dB of the first curve's peak. Throws "unexpected index"
    /// when the band edges fall out of order on the grid.
    static bool responses_agree(CCurve first, CCurve second, bool subwoofer);

private:
    void prepare();
    CCurve sweep_spectrum() const;
    CCurve period_spectrum(std::int64_t start) const;
    std::vector<double> deconvolve_period(std::int64_t start) const;
    double checked_snr(const std::vector<double>& h) const;
    two_period_responses extract_two_periods();
    CCurve extract_averaged(std::int64_t periods);
    [[noreturn]] void reject(measurement_error code) const;

    std::int64_t offset_ = 0;
    CCurve sweep_spectrum_;
    double f1_;
    double f2_;
    std::vector<double> samples_;
    std::int64_t period_;
    std::int64_t total_;
    std::int64_t rate_;
    bool subwoofer_;
    bool checks_;
    bool truncate_ = true;
    double snr_ = 0.0;
};

}  // namespace vyk
