#include "calculation/combine_positions.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calculation/profile_fan_out.h"
#include "dsp/curve_arithmetic.h"
#include "dsp/curve_smoothing.h"
#include "runtime/math_constants.h"

namespace vyk::calculations {
namespace {

constexpr double smoothing_fraction = 6.0;   // 1/6 octave
constexpr double points_per_octave = 50.0;

/// Where every position has magnitude 0 at a point (the microphone correction
/// leaves such a point at 0 Hz) the power-weighted phase is 0 / 0. Such a
/// point gets phase 0, as a zero magnitude gets it everywhere else (the
/// curve's own conversions, a single position): NaN would spread through the
/// smoothing's phase spline over the lowest octaves and into the detection
/// and the filter. Every other point is left exactly as it is.
void settle_silent_points(CCurve& power_sum) {
    auto& power = power_sum.m_cvData.RealVect;
    auto& phase = power_sum.m_cvData.ImagVect;
    for (std::size_t i = 0; i < phase.size(); ++i) {
        if (power[i] == 0.0 && std::isnan(phase[i])) {
            phase[i] = 0.0;
        }
    }
}

}  // namespace

speaker_curves combine_all::operator()(const speaker_measurements& measured, const speaker_profile* /*profile*/) {
    // Everything the tasks touch is in place before the first one starts: the
    // output is never resized while they run.
    std::vector<std::vector<const CCurve*>> groups;
    speaker_curves out;
    for (const auto& [spkr, positions] : measured) {
        if (positions.empty()) {
            throw std::out_of_range("container does not have an element with the specified key");
        }
        auto& group = groups.emplace_back();
        for (const auto& entry : positions) {
            group.push_back(&entry.second);
        }
        out.insert_or_assign(spkr, CCurve{});
    }

    auto group = groups.begin();
    for (auto& entry : out) {
        post_task([&curve = entry.second, first = group->front()] {
            curve = *first;
            curve.square_magnitudes();
        });
        ++group;
    }
    wait_for_tasks();

    group = groups.begin();
    for (auto& [spkr, curve] : out) {
        post_task([&curve = curve, spkr = spkr, &positions = *group] {
            for (std::size_t i = 1; i < positions.size(); ++i) {
                add_power(curve, *positions[i]);
            }
            settle_silent_points(curve);
            if (positions.size() >= 2) {
                curve.scale(1.0 / static_cast<double>(positions.size()));
            }
            curve.sqrt_magnitudes();
            smooth(curve, smoothing_fraction, points_per_octave);  // leaves it polar, phases wrapped
            curve.m_Text = std::string(spkr->name());
        });
        ++group;
    }
    wait_for_tasks();
    return out;
}

profile_curves_t combine_all_profiles(const calculator_base_args& args, const measurements_t& measurements) {
    return profile_fan_out(args).run<combine_all>(measurements);
}

CCurve balance_one::operator()(const CCurve& curve, double trim_db) {
    CCurve out = curve;
    out.scale(std::exp(trim_db * neper_per_db));
    out.m_cvData.to_polar_db();
    return out;
}

speaker_curves balance_all::operator()(const speaker_curves& curves, const levels_t& levels,
                                       const speaker_profile* /*profile*/) {
    worker_threadpool_waiter<CCurve> waiter(pool());
    for (const auto& [spkr, curve] : curves) {
        chain_on<balance_one>(waiter, std::cref(curve), levels.speaker_level.at(spkr).db_offset);
    }
    std::vector<CCurve> results;
    waiter.get_all(results);
    speaker_curves out;
    auto result = results.begin();
    for (const auto& entry : curves) {
        out.insert_or_assign(entry.first, std::move(*result++));
    }
    return out;
}

profile_curves_t balance_all_profiles(const calculator_base_args& args, const profile_curves_t& curves,
                                      const profile_levels_t& levels) {
    return profile_fan_out(args).run<balance_all>(
        curves, [&levels](const speaker_profile* profile) { return std::cref(levels.at(profile)); });
}

}  // namespace vyk::calculations
