/*
 * Builds bass-managed curves and target curves. Per-speaker functions shape one curve. Step
 * classes turn a profile's curves into one pool task per speaker. The entry points run a step over
 * every profile. Each task reads is_subwoofer to pick the subwoofer path or the speaker path.
 * Speakers are evaluated at the design rate, which is the highest sampling frequency of the DSP
 * parameters.
 */
#include "calculation/bass_management.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calculation/auto_detector.h"
#include "calculation/profile_fan_out.h"
#include "model/sampling_frequency.h"
#include "runtime/math_constants.h"

namespace vyk::calculations {
namespace {

double design_rate(const profile_dsp_parameters& parameters) { return highest_sampling_frequency(parameters)->rate(); }

// Every target of a profile is drawn at the reference level's total_db.
double target_level(const levels_t& levels) {
    return levels.reference_level.total_db();
}

// A combination named Front, for example, gives "Front Target".
std::string target_name(const speaker_combination* combination) {
    return std::string(combination->name()) + " Target";
}

/// Runs a per-speaker step over every speaker of a profile on the pool and
/// pairs the results with the speakers in their order.
class speaker_fan_out : public calculator_base {
public:
    using calculator_base::calculator_base;

    // Step is the class whose per-speaker overload each task calls. The tasks are posted in the
    // order of `balanced`.
    template <class Step>
    speaker_curves run(const speaker_curves& balanced, const customization_info& customization,
                       const levels_t& levels) {
        // The waiter gathers results in posting order. get_all waits for every task before it
        // rethrows the first failure.
        worker_threadpool_waiter<CCurve> waiter(pool());
        for (const auto& [spkr, curve] : balanced) {
            // The curve goes by std::cref and the pair refers to the caller's customization and
            // levels, so all of them must outlive the get_all below.
            chain_on<Step>(waiter, std::cref(curve), customization_and_levels{customization, levels}, spkr);
        }
        std::vector<CCurve> results;
        waiter.get_all(results);
        speaker_curves out;
        auto result = results.begin();
        // Walks `balanced` again in the same order, so the i-th result belongs to the i-th
        // speaker.
        for (const auto& entry : balanced) {
            out.insert_or_assign(entry.first, std::move(*result++));
        }
        return out;
    }
};

}  // namespace

CCurve apply_bass_management_highpass(const CCurve& curve, const full_speaker_customization_info& customization,
                                      double fs) {
    CCurve out = curve;
    // Ordinal 0 selects the high-pass case. Any other ordinal returns the curve unchanged except
    // for its conversion to dB form.
    if (static_cast<std::int32_t>(customization.info.high_pass_order_ordinal) == 0) {
        const monic_section highpass = AutoDetector(fs).highpass_section(customization.info.fx);
        highpass.apply_magnitude(out);
        // Dividing by the section's magnitude at fs / 2 leaves the curve at its measured level at
        // the top of the band, so only the bass is cut.
        out.scale(1.0 / highpass.magnitude(fs / 2.0));
    }
    out.m_cvData.to_polar_db();
    return out;
}

CCurve raise_by_room_gain(const CCurve& curve, const room_curve_t& room) {
    CCurve out = curve;
    // scale takes a linear factor, so the room-gain level in dB is converted through exp(level ×
    // neper_per_db).
    out.scale(std::exp(room.room_gain_level * neper_per_db));
    out.m_cvData.to_polar_db();
    return out;
}

CCurve speaker_target_curve(const CCurve& curve, double level, const full_speaker_customization_info& customization,
                            double fs) {
    // The target is evaluated on the frequencies of `curve` up to fs / 2.
    CCurve out = AutoDetector(fs).SpeakerTarget(curve, customization.info, level, customization.room);
    // Replaces the curve's name with "<combination> Target".
    out.m_Text = target_name(customization.combination);
    return out;
}

CCurve subwoofer_target_curve(const CCurve& curve, double level,
                              const full_subwoofer_customization_info& customization, double fs) {
    CCurve out = AutoDetector(fs).SubwooferTarget(curve, customization.info, level, customization.room);
    out.m_Text = target_name(customization.combination);
    return out;
}

speaker_curves make_bass_managed::operator()(const speaker_curves& balanced, const customization_info& customization,
                                             const levels_t& levels, const speaker_profile* /*profile*/) {
    // A fresh speaker_fan_out shares this step's arguments and runs the per-speaker overload of
    // this class in each task.
    return speaker_fan_out(args()).run<make_bass_managed>(balanced, customization, levels);
}

CCurve make_bass_managed::operator()(const CCurve& balanced, customization_and_levels customization,
                                     const speaker* spkr) {
    // Only the customization is read here. The levels in the pair are not used.
    const customization_info& c = customization.first;
    if (spkr->is_subwoofer()) {
        // A combination without info in the customization throws std::out_of_range, which reaches
        // the caller through get_all.
        return raise_by_room_gain(balanced, subwoofer_customization(c, spkr->combination()).room);
    }
    return apply_bass_management_highpass(balanced, speaker_customization(c, spkr->combination()),
                                          design_rate(dsp_parameters()));
}

speaker_curves make_targets::operator()(const speaker_curves& balanced, const customization_info& customization,
                                        const levels_t& levels, const speaker_profile* /*profile*/) {
    return speaker_fan_out(args()).run<make_targets>(balanced, customization, levels);
}

CCurve make_targets::operator()(const CCurve& balanced, customization_and_levels customization,
                                const speaker* spkr) {
    const customization_info& c = customization.first;
    // Level and rate are the same for every speaker of the profile, but each task works them out
    // again.
    const double level = target_level(customization.second);
    const double fs = design_rate(dsp_parameters());
    if (spkr->is_subwoofer()) {
        return subwoofer_target_curve(balanced, level, subwoofer_customization(c, spkr->combination()), fs);
    }
    return speaker_target_curve(balanced, level, speaker_customization(c, spkr->combination()), fs);
}

profile_curves_t make_bass_managed_all_profiles(const calculator_base_args& args, const profile_curves_t& balanced,
                                                const profile_customizations_t& customizations,
                                                const profile_levels_t& levels) {
    // at() looks up each profile's customization and levels, so a profile missing from either
    // table throws std::out_of_range. std::cref passes references to the tasks, so both tables
    // must outlive the call.
    return profile_fan_out(args).run<make_bass_managed>(
        balanced, [&customizations](const speaker_profile* profile) { return std::cref(customizations.at(profile)); },
        [&levels](const speaker_profile* profile) { return std::cref(levels.at(profile)); });
}

profile_curves_t make_targets_all_profiles(const calculator_base_args& args, const profile_curves_t& balanced,
                                           const profile_customizations_t& customizations,
                                           const profile_levels_t& levels) {
    // The same fan-out as above, run with the target step.
    return profile_fan_out(args).run<make_targets>(
        balanced, [&customizations](const speaker_profile* profile) { return std::cref(customizations.at(profile)); },
        [&levels](const speaker_profile* profile) { return std::cref(levels.at(profile)); });
}

}  // namespace vyk::calculations
