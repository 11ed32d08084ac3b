// A small project calculated from its measurements to the filter sets the
// device receives, step by step as the wizard runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calculation/bass_management.h"
#include "calculation/combine_positions.h"
#include "calculation/correction_curves.h"
#include "calculation/correction_optimisation.h"
#include "calculation/customization_detection.h"
#include "calculation/filter_coefficients.h"
#include "calculation/profile_mapping.h"
#include "calculation/speaker_levels.h"
#include "calculation_fixture.h"
#include "model/sampling_frequency.h"
#include "synthetic_room.h"

using vyk::CCurve;
using vyk::calculations::speaker_curves;

namespace {

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
namespace f = vyk::sampling_frequencies;

/// The fronts may play full range; every combination crosses over at 40 to
/// 200 Hz in 10 Hz steps.
class chain_context : public calculation_fixture::offering_context {
public:
    const vyk::crossover_option_set& crossover_options(const vyk::speaker_profile*,
                                                       const vyk::speaker_combination* combination) const override {
        // The combination pointer is compared with c::fronts(), so only the fronts get fronts_ and
        // every other combination gets others_.
        return combination == c::fronts() ? fronts_ : others_;
    }

private:
    // Both sets cross over from 40 to 200 Hz in 10 Hz steps. fronts_ also carries a 15 to 100 Hz
    // range in 5 Hz steps, while others_ has a different first argument and an empty third range.
    vyk::crossover_option_set fronts_{1, vyk::make_stepped_int_range(40, 200, 10, {}),
                                      vyk::make_stepped_int_range(15, 100, 5, {})};
    vyk::crossover_option_set others_{0, vyk::make_stepped_int_range(40, 200, 10, {}), {}};
};

struct chain_environment : calculation_fixture::environment {
    chain_environment() {
        // Designed at 96 kHz, moved down to the other two rates.
        parameters.sampling_frequencies = {f::khz_44_1(), f::khz_96(), f::khz_48()};
        parameters.min_eq_hz = 15.0;
        parameters.max_eq_hz = 20000.0;
        // With eight filters, the test expects eight biquad sections per speaker and rate.
        parameters.filter_count = 8;
    }
    // The argument bundle holds addresses of this environment's members, so it stays valid only
    // while the environment lives.
    vyk::calculations::calculator_base_args args() { return {&pool, &log, &parameters, &context}; }

    chain_context context;
};

/// dB RMS of a - b over the points of `axis` inside [low, high]; the curves
/// share the axis's points from its first one.
double rms_difference_db(const CCurve& a, const CCurve& b, const CCurve& axis, std::pair<double, double> band) {
    double sum = 0.0;
    std::size_t count = 0;
    // Points are matched by index, so a and b must have at least as many points as the axis, all
    // aligned from its first point.
    for (std::size_t i = 0; i < axis.size(); ++i) {
        const double f = axis.m_ivIndex.values[i];
        if (f >= band.first && f <= band.second) {
            const double d = a.m_cvData.RealVect[i] - b.m_cvData.RealVect[i];
            sum += d * d;
            ++count;
        }
    }
    // This flags a band that covers too few points for the RMS to mean anything.
    EXPECT_GT(count, 20u);
    return std::sqrt(sum / static_cast<double>(count));
}

// This is the stability triangle for 1 + a1 z^-1 + a2 z^-2. Because it is symmetric in a1, the
// sign convention does not matter. Worked example: a double pole at 0.9 gives a1 = -1.8 and a2 =
// 0.81, and 1.8 < 1.81 passes.
bool stable(const vyk::biquad_t& b) { return std::abs(b.a2) < 1.0 && std::abs(b.a1) < 1.0 + b.a2; }

}  // namespace

TEST(whole_calculation, corrects_every_speaker_toward_its_target_with_a_stable_filter_per_rate) {
    chain_environment env;
    const auto args = env.args();
    const vyk::speaker_profile* profile = vyk::speaker_profiles::profile_1();
    const std::pair<double, double> microphone{10.0, 22000.0};
    vyk::calculations::measurements_t measured;
    measured.insert_or_assign(profile, synthetic_room::measurements(
                                           {s::front_left(), s::front_right(), s::center(), s::subwoofer()}, 3,
                                           synthetic_room::bins{48000.0 / 8192.0, 2, 3900}));

    // Opening the measurements: combined positions and the speaker mapping.
    const auto combined = vyk::calculations::combine_all_profiles(args, measured);
    const auto mapping = vyk::calculations::make_speaker_mapping(args, measured);
    // The levels stage.
    auto curves = vyk::calculations::filter_measurements_to_configuration(combined, mapping);
    const vyk::levels_t levels = vyk::calculations::compute_levels(args, curves.at(profile), profile);
    // The targets stage.
    const speaker_curves balanced = vyk::calculations::balance_all(args)(curves.at(profile), levels, profile);
    const vyk::customization_info customization = vyk::calculations::auto_detect_with_existing(
        args, nullptr, balanced, levels.reference_level, profile);
    // The calculation.
    const speaker_curves bass_managed =
        vyk::calculations::make_bass_managed(args)(balanced, customization, levels, profile);
    const speaker_curves targets = vyk::calculations::make_targets(args)(balanced, customization, levels, profile);
    const vyk::calculations::optimization_result optimisation =
        vyk::calculations::optimize(args)(balanced, microphone, levels.reference_level, customization, profile);
    const auto coefficients = vyk::calculations::make_filter_coefficients(args, optimisation);
    const speaker_curves eq = vyk::calculations::eq_curves(args, optimisation);
    // The corrected curves are the bass-managed ones with the optimised EQ applied, so they are
    // compared with the same bass-managed baseline below.
    const speaker_curves corrected = vyk::calculations::corrected_curves(args, bass_managed, optimisation);

    ASSERT_EQ(balanced.size(), 4u);
    // The four speakers include exactly one subwoofer, so there is one subwoofer combination.
    ASSERT_EQ(customization.subwoofer_combination_infos.size(), 1u);
    EXPECT_LT(optimisation.error_after, optimisation.error_before);
    EXPECT_EQ(eq.size(), balanced.size());
    ASSERT_EQ(coefficients.size(), balanced.size());
    for (const auto& [spkr, curve] : balanced) {
        SCOPED_TRACE(std::string(spkr->name()));
        const CCurve& target = targets.at(spkr);
        // Subwoofers look up their band in the subwoofer combination infos, and other speakers in
        // the speaker combination infos. `.at` throws if a combination is missing.
        const auto band =
            spkr->is_subwoofer()
                ? vyk::calculations::correction_band(
                      customization.subwoofer_combination_infos.at(spkr->combination()), microphone, env.parameters)
                : vyk::calculations::correction_band(customization.speaker_combination_infos.at(spkr->combination()),
                                                     microphone, env.parameters);
        // The target doubles as the axis, so points are compared from its first one, and only
        // inside the correction band.
        const double before = rms_difference_db(bass_managed.at(spkr), target, target, band);
        const double after = rms_difference_db(corrected.at(spkr), target, target, band);
        EXPECT_LT(after, before) << "band " << band.first << " to " << band.second << " Hz";

        const auto& per_rate = coefficients.at(spkr);
        ASSERT_EQ(per_rate.size(), env.parameters.sampling_frequencies.size());
        auto rate = env.parameters.sampling_frequencies.begin();
        for (const auto& [sf, set] : per_rate) {
            // Iteration order must match the configured rate order, with 44.1 and 48 kHz derived
            // from the 96 kHz design.
            EXPECT_EQ(sf, *rate++);
            EXPECT_EQ(set.sections.size(), 8u) << sf->name();
            for (const auto& section : set.sections) {
                EXPECT_TRUE(stable(section)) << sf->name() << ": a1 " << section.a1 << ", a2 " << section.a2;
            }
        }
    }
}
