#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "audio/impulse_response.h"
#include "audio/sweep.h"
#include "model/curve_writer.h"
#include "reference/sweep_reference.h"
#include "runtime/math_constants.h"

namespace ref = audio_reference;
using vyk::CCurve;
using vyk::impulse_response_extractor;
using vyk::measurement_error;

namespace {

constexpr std::int64_t N = 65536;
constexpr std::int64_t rate = 48000;
using vyk::pi;

// A room the takes are recorded through: delay, gain and one biquad.
struct room {
    const char* name;
    double f2;
    bool subwoofer;
    const double* b;
    const double* a;
    std::int64_t delay;
    double gain;
    const double* take_at;
    const std::int64_t* bin;
    const double* magnitude;
    std::size_t bins;
};

const room delay_gain{"delay_gain", ref::f2_speaker, false, ref::delay_gain_b, ref::delay_gain_a,
                      ref::delay_gain_delay, ref::delay_gain_gain, ref::delay_gain_take_at,
                      ref::delay_gain_bin, ref::delay_gain_magnitude, std::size(ref::delay_gain_bin)};
const room peaking{"biquad", ref::f2_speaker, false, ref::biquad_b, ref::biquad_a,
                   ref::biquad_delay, ref::biquad_gain, ref::biquad_take_at,
                   ref::biquad_bin, ref::biquad_magnitude, std::size(ref::biquad_bin)};
const room subwoofer{"subwoofer", ref::f2_subwoofer, true, ref::subwoofer_b, ref::subwoofer_a,
                     ref::subwoofer_delay, ref::subwoofer_gain, ref::subwoofer_take_at,
                     ref::subwoofer_bin, ref::subwoofer_magnitude, std::size(ref::subwoofer_bin)};

std::vector<double> sweep_period(double f2) {
    return vyk::generate_exponential_sweep(N, rate, ref::f1, f2).m_cvData.RealVect;
}

// `periods` periods of the room's settled answer to the repeated sweep: one
// period more is filtered first, then the take starts `delay` samples before
// its end, so that every period is the sweep circularly convolved with the
// room's impulse response.
std::vector<double> record(const room& r, int periods) {
    const std::vector<double> s = sweep_period(r.f2);
    const auto total = static_cast<std::size_t>((periods + 1) * N);
    std::vector<double> y(total);
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (std::size_t t = 0; t < total; ++t) {
        const double x = s[t % N];
        const double out = r.b[0] * x + r.b[1] * x1 + r.b[2] * x2 - r.a[1] * y1 - r.a[2] * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = out;
        y[t] = r.gain * out;
    }
    const auto first = static_cast<std::ptrdiff_t>(N - r.delay);
    return std::vector<double>(y.begin() + first, y.begin() + first + periods * N);
}

std::string rejection(impulse_response_extractor& x) {
    try {
        x.extract_frequency_response();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

std::string text(measurement_error code, bool subwoofer = false) { return vyk::measurement_error_text(code, subwoofer); }

std::vector<double> noise(std::size_t n, unsigned seed, double amplitude = 1.0) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> d(0.0, amplitude);
    std::vector<double> v(n);
    for (double& x : v) {
        x = d(gen);
    }
    return v;
}

class capturing_writer : public vyk::CCurveWriter {
public:
    void write(CCurve& curve) override { written.push_back(curve); }
    bool enabled() const override { return true; }
    std::vector<CCurve> written;
};

}  // namespace

TEST(impulse_response_extractor, takes_are_circular_convolutions_as_lfilter_makes_them) {
    for (const room* r : {&delay_gain, &peaking, &subwoofer}) {
        const std::vector<double> take = record(*r, ref::max_periods);
        for (std::size_t j = 0; j < std::size(ref::take_index); ++j) {
            EXPECT_NEAR(take[static_cast<std::size_t>(ref::take_index[j])], r->take_at[j], 1e-9)
                << r->name << " sample " << ref::take_index[j];
        }
    }
}

// The extracted magnitude is the room's |H| times 4, the scaling of the
// transforms: the period spectrum and the sweep spectrum both carry 2/N, so
// their quotient is H unscaled; the backward transform (1/N, times N/2)
// turns it into N/2 times the impulse response; the first N/4 samples are
// kept and transformed forward with 2/(N/4). (N/2) x 2/(N/4) = 4, whatever N.
// The phase is not compared: the rotation removes the delay.
TEST(impulse_response_extractor, response_is_four_times_the_room_freqz_magnitude_inside_the_band) {
    constexpr double transform_factor = 4.0;
    for (const room* r : {&delay_gain, &peaking, &subwoofer}) {
        for (const int periods : {3, 4, 5}) {
            SCOPED_TRACE(std::string(r->name) + ", periods " + std::to_string(periods));
            impulse_response_extractor x({ref::f1, r->f2}, record(*r, periods), N, periods * N, rate,
                                         r->subwoofer, true);
            CCurve res = x.extract_frequency_response();
            EXPECT_EQ(res.m_Text, "Res");
            EXPECT_EQ(res.m_ivIndex.domain, 0);
            // Two periods are power-averaged in polar form; the averaged path
            // leaves the transform's rectangular form.
            EXPECT_EQ(res.m_cvData.format, periods == 3 ? vyk::cv_polar : vyk::cv_rectangular);
            ASSERT_EQ(res.size(), 8193u);
            EXPECT_DOUBLE_EQ(res.m_ivIndex.values[1], 2.9296875);
            if (r == &delay_gain) {
                // The DC removal leaves the delta on a floor of -g/N in every
                // sample: ((N - 1)^2 + Q - 1) / Q against 1, Q = N / 4.
                const double q = static_cast<double>(N / 4), n = static_cast<double>(N);
                EXPECT_NEAR(x.snr(), 10.0 * std::log10(((n - 1) * (n - 1) + q - 1) / q), 1e-6);
            } else {
                EXPECT_GT(x.snr(), 50.0);
            }
            res.m_cvData.to_polar();
            for (std::size_t j = 0; j < r->bins; ++j) {
                const auto k = static_cast<std::size_t>(r->bin[j]);
                EXPECT_NEAR(res.m_cvData.RealVect[k] / r->magnitude[j], transform_factor, 1e-9)
                    << res.m_ivIndex.values[k] << " Hz";
            }
        }
    }
}

TEST(impulse_response_extractor, narrow_sweeps_below_a_quarter_of_the_rate_are_low_passed) {
    // A pure gain: without the low-pass every bin reads 4 g; with it the
    // response falls toward the sweep's top.
    for (const double f2 : {12000.0, 11999.0}) {
        const std::vector<double> s = sweep_period(f2);
        std::vector<double> take(3 * N);
        for (std::size_t t = 0; t < take.size(); ++t) {
            take[t] = 0.5 * s[t % N];
        }
        impulse_response_extractor x({ref::f1, f2}, std::move(take), N, 3 * N, rate, false, false);
        CCurve res = x.extract_frequency_response();
        res.m_cvData.to_polar();
        const double at_5k = res.m_cvData.RealVect[1707];  // 5000.9765625 Hz
        if (f2 == 12000.0) {
            EXPECT_NEAR(at_5k, 2.0, 1e-9);
        } else {
            EXPECT_LT(at_5k, 2.0 * 0.99);
        }
    }
}

TEST(impulse_response_extractor, averaged_path_hands_the_averaged_period_to_the_debug_writer) {
    capturing_writer writer;
    vyk::CCurveWriter* const previous = vyk::debug_curve_writer;
    vyk::debug_curve_writer = &writer;
    impulse_response_extractor x({ref::f1, ref::f2_speaker}, record(delay_gain, 4), N, 4 * N, rate, false, true);
    x.extract_frequency_response();
    vyk::debug_curve_writer = previous;
    ASSERT_EQ(writer.written.size(), 1u);
    EXPECT_EQ(writer.written[0].m_Text, "Avg_time_at_" + std::to_string(x.offset()));
    EXPECT_EQ(writer.written[0].size(), static_cast<std::size_t>(N));
    EXPECT_EQ(x.take_samples().size(), static_cast<std::size_t>(4 * N));
}

TEST(impulse_response_extractor, rejects_arguments_other_than_the_devices_sweep_with_code_0x00) {
    struct row {
        std::int64_t period;
        std::int64_t rate;
        std::int64_t total;
        std::size_t samples;
    };
    for (const row r : {row{32768, 48000, 3 * 32768, 3 * 32768}, row{N, 44100, 3 * N, 3 * N},
                        row{N, 48000, 3 * N - 1, 3 * N},
                        // a total beyond the samples handed over
                        row{N, 48000, 4 * N, 3 * N}}) {
        impulse_response_extractor x({ref::f1, ref::f2_speaker}, std::vector<double>(r.samples, 0.25), r.period,
                                     r.total, r.rate, false, false);
        EXPECT_EQ(rejection(x), "Error: Invalid argument. (code 0x00)") << r.period << " " << r.rate << " " << r.total;
    }
}

TEST(impulse_response_extractor, periods_that_disagree_are_rejected_with_code_0x01) {
    // The take doubles its level over 256 samples a quarter period before the
    // end of period 1's first half, so period 1 reads 6 dB more than period 0
    // above a few hundred hertz, with both periods clean.
    std::vector<double> take = record(delay_gain, 3);
    const std::int64_t change = 2 * N - N / 4;
    for (std::int64_t t = change; t < 3 * N; ++t) {
        const double ramp = std::min(1.0, static_cast<double>(t - change) / 256.0);
        take[static_cast<std::size_t>(t)] *= 1.0 + ramp;
    }
    for (const bool checks : {true, false}) {
        impulse_response_extractor x({ref::f1, ref::f2_speaker}, std::vector<double>(take), N, 3 * N, rate, false,
                                     checks);
        EXPECT_EQ(rejection(x), checks ? text(measurement_error::background_noise) : "accepted");
        ASSERT_LT(x.offset(), change - N);  // period 0 lies before the change
        EXPECT_GT(x.snr(), 15.0);
    }
}

TEST(impulse_response_extractor, noise_and_silence_are_rejected_with_code_0x03_or_0x04) {
    for (const bool subwoofer : {false, true}) {
        const double f2 = subwoofer ? ref::f2_subwoofer : ref::f2_speaker;
        const std::string expected =
            text(subwoofer ? measurement_error::no_subwoofer_response : measurement_error::no_response, subwoofer);
        impulse_response_extractor noisy({ref::f1, f2}, noise(3 * N, 7), N, 3 * N, rate, subwoofer, true);
        EXPECT_EQ(rejection(noisy), expected) << subwoofer;
        // All zero: the speaker SNR is 0/0 (NaN), the subwoofer's -800 dB.
        impulse_response_extractor silent({ref::f1, f2}, std::vector<double>(3 * N, 0.0), N, 3 * N, rate,
                                          subwoofer, true);
        EXPECT_EQ(rejection(silent), expected) << subwoofer;
    }
}

TEST(impulse_response_extractor, without_checks_a_noisy_take_still_yields_a_response_and_its_snr) {
    impulse_response_extractor x({ref::f1, ref::f2_speaker}, noise(3 * N, 8), N, 3 * N, rate, false, false);
    const CCurve res = x.extract_frequency_response();
    EXPECT_EQ(res.size(), 8193u);
    EXPECT_LT(std::fabs(x.snr()), 3.0);  // noise: the first quarter is no louder than the rest
}

TEST(impulse_response_extractor, two_period_snr_is_the_larger_of_the_two_but_both_must_pass) {
    // Period 0 holds the room's answer, period 1 only noise.
    impulse_response_extractor probe({ref::f1, ref::f2_speaker}, record(delay_gain, 3), N, 3 * N, rate, false,
                                     false);
    probe.extract_frequency_response();
    const std::int64_t second = probe.offset() + N;
    std::vector<double> take = record(delay_gain, 3);
    const std::vector<double> n = noise(3 * N, 9);
    for (std::int64_t t = second; t < 3 * N; ++t) {
        take[static_cast<std::size_t>(t)] = n[static_cast<std::size_t>(t)];
    }
    for (const bool checks : {false, true}) {
        impulse_response_extractor x({ref::f1, ref::f2_speaker}, std::vector<double>(take), N, 3 * N, rate, false,
                                     checks);
        EXPECT_EQ(rejection(x), checks ? text(measurement_error::no_response) : "accepted");
        ASSERT_EQ(x.offset(), probe.offset());
        if (!checks) {
            EXPECT_GT(x.snr(), 50.0);  // period 0's; period 1 reads about 0 dB
        }
    }
}

TEST(impulse_response_extractor, period_offset_wraps_to_a_non_negative_sample_index) {
    // The quietest window of the first period ends at sample 99, less than
    // half a window (120) in: the period starts 21 samples before the end of
    // the first period, not 21 samples before the recording.
    std::vector<double> take(3 * N);
    for (std::size_t t = 0; t < take.size(); ++t) {
        take[t] = t % 2 == 0 ? 1.0 : -1.0;
    }
    std::fill(take.begin(), take.begin() + 100, 0.0);  // the sum stays 0, and so the mean
    impulse_response_extractor x({ref::f1, ref::f2_speaker}, std::move(take), N, 3 * N, rate, false, false);
    EXPECT_EQ(rejection(x), "accepted");
    EXPECT_EQ(x.offset(), N - 21);
}

TEST(impulse_response_extractor, averaged_periods_reaching_past_the_recording_are_rejected_with_code_0x07) {
    // Quiet noise whose quietest 5 ms centre on sample N - 100, and one click
    // per analysed period, each 100 samples later in its period than the one
    // before: period 2 would be read up to offset + 3N + 200 > 4N.
    std::vector<double> take = noise(4 * N, 11, 0.01);
    for (std::int64_t t = N - 2000; t < N; ++t) {
        take[static_cast<std::size_t>(t)] *= std::min(1.0, std::fabs(static_cast<double>(t - (N - 100))) / 500.0);
    }
    for (std::int64_t i = 0; i < 3; ++i) {
        take[static_cast<std::size_t>(N + 10000 + i * (N + 100))] = 1.0;
    }
    for (const bool checks : {false, true}) {
        impulse_response_extractor x({ref::f1, ref::f2_speaker}, std::vector<double>(take), N, 4 * N, rate, false,
                                     checks);
        EXPECT_EQ(rejection(x), text(measurement_error::periods_beyond_recording));
        ASSERT_GT(x.offset(), N - 200);
        ASSERT_LT(x.offset(), N);
    }
}

TEST(measurement_error_text, carries_the_code_and_the_subwoofer_advice) {
    const std::string advice =
        "If you receive this message several times or are unable to complete the subwoofer measurement you can try "
        "increasing the subwoofer level using its level control.\n\nIf a measurement from a previous microphone "
        "position has been completed and subwoofer level now needs to be changed, you must restart the measurement "
        "procedure (click 'Cancel').";
    struct row {
        measurement_error code;
        bool subwoofer;
        std::string expected;
    };
    const row rows[] = {
        {measurement_error::invalid_argument, false, "Error: Invalid argument. (code 0x00)"},
        {measurement_error::background_noise, false,
         "Error: measurement procedure detected excessive background noise. (code 0x01)"},
        {measurement_error::background_noise, true,
         "Error: measurement procedure detected excessive background noise. (code 0x01)\n\n" + advice},
        {measurement_error::impulse_length, false, "Error wrong impulse length. (code 0x02)"},
        {measurement_error::no_response, false,
         "Error: measurement was not able to acquire a proper response. (code 0x03)"},
        {measurement_error::no_subwoofer_response, true,
         "Error: subwoofer measurement was not able to acquire a proper response. (code 0x04)\n\n" + advice},
        {measurement_error::offset_beyond_period, false, "Offset was larger than buffer length. (code 0x06)"},
        {measurement_error::periods_beyond_recording, false, "Offset was larger than buffer length. (code 0x07)"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(vyk::measurement_error_text(r.code, r.subwoofer), r.expected);
    }
}

TEST(snr, speaker_snr_is_the_first_quarter_power_over_the_rest) {
    std::vector<double> h(64, 0.5);
    std::fill(h.begin(), h.begin() + 16, -2.0);
    EXPECT_NEAR(vyk::power_snr_db(h), 10.0 * std::log10(4.0 / 0.25), 1e-12);
    h.assign(64, 0.0);
    EXPECT_TRUE(std::isnan(vyk::power_snr_db(h)));
}

TEST(snr, subwoofer_snr_compares_band_rms_of_the_first_quarter_and_the_second_half) {
    // One sine on a bin of both spectra: of the 111 bins of the quarter's
    // spectrum from 25 to 350 Hz (2.9296875 Hz apart) one reads A, of the 221
    // bins of the half's (1.46484375 Hz apart) one reads B.
    const double a = 0.8, b = 0.02, f = 40 * 2.9296875;
    std::vector<double> h(N, 0.0);
    for (std::int64_t t = 0; t < N / 4; ++t) {
        h[static_cast<std::size_t>(t)] = a * std::sin(2.0 * pi * f * static_cast<double>(t) / rate);
    }
    for (std::int64_t t = 0; t < N / 2; ++t) {
        h[static_cast<std::size_t>(N / 2 + t)] = b * std::sin(2.0 * pi * f * static_cast<double>(t) / rate);
    }
    const double expected = 20.0 * std::log10((a / std::sqrt(111.0)) / (b / std::sqrt(221.0)));
    EXPECT_NEAR(vyk::subwoofer_snr_db(h, rate), expected, 1e-9);
    EXPECT_EQ(vyk::subwoofer_snr_db(std::vector<double>(N, 0.0), rate), -800.0);
}

TEST(find_correlation_window, starts_64_samples_per_index_of_the_loudest_later_stretch) {
    struct loud {
        int stretch;
        double amplitude;
    };
    struct row {
        std::vector<loud> stretches;
        std::int64_t expected;
    };
    for (const row& r : {row{{{0, 3.0}, {5, 2.0}, {9, 1.0}}, 320},  // stretch 0 never counts
                         row{{{3, 1.0}, {7, 1.0}}, 192},            // a tie keeps the first
                         row{{}, 64}, row{{{15, 0.5}}, 960}}) {
        std::vector<double> period(N, 0.0);
        for (const loud& l : r.stretches) {
            period[static_cast<std::size_t>(l.stretch * 4096 + 100)] = l.amplitude;
        }
        EXPECT_EQ(vyk::find_correlation_window(period), r.expected);
    }
}

TEST(period_lag, finds_the_shift_of_a_later_period_and_falls_back_to_minus_256) {
    const std::vector<double> base = noise(3 * N, 12);
    const std::int64_t s = 640;
    for (const std::int64_t shift : {0, 37, -100, 255, -256}) {
        // Period 1 starts at N and holds period 0 delayed by `shift`.
        std::vector<double> take = base;
        for (std::int64_t t = 0; t < N; ++t) {
            take[static_cast<std::size_t>(N + shift + t + 300)] = base[static_cast<std::size_t>(t + 300)];
        }
        EXPECT_EQ(vyk::period_lag(take.data(), take.data() + N, s), shift);
    }
    const std::vector<double> zeros(3 * N, 0.0);
    EXPECT_EQ(vyk::period_lag(base.data(), zeros.data() + N, s), -256);
}

TEST(check_lag_drift, rejects_a_step_far_from_the_mean_step) {
    struct row {
        std::vector<std::int64_t> lags;
        bool passes;
    };
    for (const row& r : {row{{0, 12, 24}, true}, row{{0, 12, 0}, false}, row{{0}, true}, row{{0, 10, 0}, true},
                         row{{0, 3, 20, 23}, false}, row{{0, -40, -80, -120}, true}}) {
        bool passed = true;
        try {
            vyk::check_lag_drift(r.lags);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Offsets deviate too much over time");
            passed = false;
        }
        EXPECT_EQ(passed, r.passes) << r.lags.size();
    }
}

TEST(responses_agree, compares_levels_within_3_db_except_where_both_are_20_db_down) {
    // 25 points per octave from 100 Hz; the first curve peaks at 0 dB at 1 kHz.
    auto grid_curve = [](double level) {
        CCurve c(300, 0, vyk::cv_polar_db, nullptr, nullptr, nullptr);
        for (std::size_t i = 0; i < c.size(); ++i) {
            c.m_ivIndex.values[i] = 100.0 * std::pow(2.0, static_cast<double>(i) / 25.0);
            c.m_cvData.RealVect[i] = level;
        }
        return c;
    };
    struct row {
        double first;   // level of point 100 (1.6 kHz) on the first curve
        double second;  // and on the second
        bool agree;
    };
    for (const row r : {row{-25.0, -35.0, true}, row{-15.0, -25.0, false}, row{-10.0, -13.0, true},
                        row{-10.0, -13.01, false}, row{-30.0, -15.0, false}}) {
        CCurve a = grid_curve(-30.0);
        CCurve b = grid_curve(-30.0);
        a.m_cvData.RealVect[83] = 0.0;  // 1 kHz
        b.m_cvData.RealVect[83] = 0.0;
        a.m_cvData.RealVect[100] = r.first;
        b.m_cvData.RealVect[100] = r.second;
        EXPECT_EQ(impulse_response_extractor::responses_agree(a, b, false), r.agree) << r.first << " " << r.second;
    }
    CCurve a = grid_curve(0.0);
    CCurve shorter = grid_curve(0.0);
    shorter.resize(299);
    EXPECT_FALSE(impulse_response_extractor::responses_agree(a, shorter, false));
    CCurve moved = grid_curve(0.0);
    moved.m_ivIndex.values[50] *= 1.001;
    EXPECT_FALSE(impulse_response_extractor::responses_agree(a, moved, false));
    // The subwoofer band (20-200 Hz) ignores a disagreement at 1.6 kHz.
    CCurve b = grid_curve(0.0);
    b.m_cvData.RealVect[100] = -10.0;
    EXPECT_TRUE(impulse_response_extractor::responses_agree(a, b, true));
    EXPECT_FALSE(impulse_response_extractor::responses_agree(a, b, false));
}

TEST(responses_agree, compares_the_speakers_band_from_160_hz_and_the_subwoofers_from_20_to_200_hz) {
    const std::vector<double> grid{10,  19.9, 20,   21,   100,  159,   160,   161,
                                   199, 200,  201,  1000, 19999, 20000, 20100, 22000};
    auto flat = [&grid] {
        CCurve c(grid.size(), 0, vyk::cv_polar_db, nullptr, nullptr, grid.data());
        std::fill(c.m_cvData.RealVect.begin(), c.m_cvData.RealVect.end(), 0.0);
        return c;
    };
    auto at = [&grid](double hz) {
        return static_cast<std::size_t>(std::find(grid.begin(), grid.end(), hz) - grid.begin());
    };
    struct row {
        bool subwoofer;
        double apart;  // where the second curve lies 10 dB below the first
        double loud;   // where both curves lie 30 dB above the rest (0: nowhere)
        bool agree;
    };
    for (const row r : {
             row{false, 159, 0, true},     row{false, 160, 0, false},   row{false, 20000, 0, false},
             row{false, 20100, 0, true},   row{true, 19.9, 0, true},    row{true, 20, 0, false},
             row{true, 200, 0, false},     row{true, 201, 0, true},
             // A loud point just outside the band does not set the peak that
             // the 20 dB rule counts from.
             row{false, 1000, 159, false}, row{true, 100, 19.9, false},
         }) {
        CCurve a = flat();
        CCurve b = flat();
        b.m_cvData.RealVect[at(r.apart)] = -10.0;
        if (r.loud != 0) {
            a.m_cvData.RealVect[at(r.loud)] = 30.0;
            b.m_cvData.RealVect[at(r.loud)] = 30.0;
        }
        EXPECT_EQ(impulse_response_extractor::responses_agree(a, b, r.subwoofer), r.agree)
            << (r.subwoofer ? "subwoofer, " : "speaker, ") << r.apart << " Hz apart, loud at " << r.loud;
    }
}
