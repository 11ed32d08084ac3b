#include "calculation/speaker_levels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dsp/curve_search.h"
#include "model/curve_writer.h"
#include "pals/common/logger.h"

namespace vyk::calculations {
namespace {

constexpr double db_per_neper = 8.685889638065035;  // 20 / ln 10
constexpr double silent_rms = 1e-40;
// A point of a measured curve holds signal above -120 dB: a take's level lies
// near 75 dB SPL once the microphone's correction is divided out, and even an
// uncorrected one far above this, which is 70 dB below what the level step
// already calls a weird level (-50 dB); silence is -800 dB in a curve and
// -400 dB once smoothed.
constexpr double signal_magnitude = 1e-6;
// Nine in ten points of the level band must hold signal: a take with signal
// in one bin, or only in 500 Hz to 2 kHz of the speakers' 300 Hz to 3 kHz
// (some two in three points of the smoothed curve), gives a level that no
// speaker has.
constexpr std::size_t signal_tenths = 9;

/// `db` rounded to a multiple of 1 / steps dB, halves away from zero.
double round_to_steps(double db, double steps) { return std::round(db * steps) / steps; }

/// Measures the levels of some curves in parallel, each into its own place.
class level_measurements : public calculator_base {
public:
    using calculator_base::calculator_base;

    void add(CCurve& curve, const speaker_profile* profile, const speaker* spkr, double& level) {
        chain_helper<speaker_level_helper>(std::ref(curve), profile, spkr, std::ref(level));
    }
};

}  // namespace

void speaker_level_helper::operator()(CCurve& curve, const speaker_profile* profile, const speaker* spkr,
                                      double& level) {
    const auto [low, high] = spkr->level_band();
    double rms = band_rms(curve, low, high);
    if (!(rms > 0.0)) {  // also an empty band (NaN)
        rms = silent_rms;
    }
    const double measured = db_per_neper * std::log(rms);
    if (measured < -50.0 || measured > 140.0) {
        VYK_LOG_ERROR(log(), "got weird level in sensitivty meas for {}[{}] level = {}", profile->name(),
                      spkr->name(), measured);
        curve.m_Text = "bad level";
        if (debug_curve_writer != nullptr) {
            debug_curve_writer->write(curve);
        }
    }
    VYK_LOG_INFO(log(), "{}[{}] level = {}", profile->name(), spkr->name(), measured);
    level = measured;
}

no_signal_error::no_signal_error(const speaker* spkr)
    : std::runtime_error("the measurements of " + std::string(spkr->name()) + " hold no signal"), speaker_(spkr) {}

void require_signal(const speaker_curves& curves) {
    for (const auto& [spkr, curve] : curves) {
        const auto [low, high] = spkr->level_band();
        const auto& x = curve.m_ivIndex.values;
        std::size_t in_band = 0;
        std::size_t loud = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i] >= low && x[i] <= high) {
                ++in_band;
                double magnitude = 0.0;
                double phase = 0.0;
                curve.m_cvData.polar_at(i, magnitude, phase);
                if (magnitude > signal_magnitude) {
                    ++loud;
                }
            }
        }
        if (in_band == 0 || 10 * loud < signal_tenths * in_band) {
            throw no_signal_error(spkr);
        }
    }
}

level_t get_reference_level(logger_handle& log, const profile_dsp_parameters& parameters,
                            const speaker_level_list& levels, const speaker_profile* profile) {
    const auto& chosen = parameters.reference_speakers;
    const auto is_chosen = [&chosen](const speaker* s) {
        return std::find(chosen.begin(), chosen.end(), s) != chosen.end();
    };
    // A reference list naming none of the measured speakers would leave the
    // reference undefined; every speaker decides it then.
    const bool use_list = std::any_of(levels.begin(), levels.end(), [&](const auto& e) { return is_chosen(e.first); });
    double min = 1e300;
    double max = -1e300;
    bool any = false;
    for (const auto& [spkr, level] : levels) {
        if (use_list && !is_chosen(spkr)) {
            continue;
        }
        any = true;
        min = std::min(min, level.db_spl);
        max = std::max(max, level.db_spl);
        VYK_LOG_INFO(log, "{} min = {}, max = {}", profile->name(), min, max);
    }
    if (!any) {
        return {parameters.level_mode == 1 ? parameters.nominal_reference_level : 0.0, 0.0};
    }
    VYK_LOG_INFO(log, "Final {} min = {}, max = {}", profile->name(), min, max);
    if (parameters.level_mode != 1) {
        return {min, 0.0};
    }
    const double nominal = parameters.nominal_reference_level;
    const double mid = (min + max) * 0.5;
    if (std::fabs(mid - nominal) + 1.0 + std::fabs(max - min) * 0.5 >= parameters.level_range * 0.5) {
        const double reference = round_to_steps(mid, parameters.level_steps_per_db);
        VYK_LOG_INFO(log,
                     "{} has been calibrated to {} dB SPL because 75 dB reference could not be set with your "
                     "amp/speaker/room combination.",
                     profile->name(), reference);
        return {reference, 0.0};
    }
    return {nominal, 0.0};
}

levels_t compute_levels(const calculator_base_args& args, speaker_curves& curves, const speaker_profile* profile) {
    levels_t out;
    for (const auto& entry : curves) {
        out.speaker_level.insert_or_assign(entry.first, level_t{});
    }
    // The entries are complete before any task writes into one.
    level_measurements measurements(args);
    auto level = out.speaker_level.begin();
    for (auto& [spkr, curve] : curves) {
        measurements.add(curve, profile, spkr, (level++)->second.db_spl);
    }
    measurements.wait_for_tasks();

    const auto& parameters = *args.dsp_parameters;
    const double reference = get_reference_level(*args.log, parameters, out.speaker_level, profile).db_spl;
    const double range = parameters.level_range;
    for (auto& [spkr, entry] : out.speaker_level) {
        entry.db_offset =
            std::clamp(round_to_steps(reference - entry.db_spl, parameters.level_steps_per_db), -range, range);
    }
    out.reference_level = {reference, 0.0};
    return out;
}

levels_t fill_missing_levels::operator()(const levels_t& existing, speaker_curves& curves,
                                         const speaker_profile* profile) {
    levels_t out;
    for (const auto& entry : curves) {
        const level_t* known = existing.speaker_level.find(entry.first);
        out.speaker_level.insert_or_assign(entry.first, known != nullptr ? *known : level_t{});
    }
    level_measurements measurements(args());
    auto level = out.speaker_level.begin();
    for (auto& [spkr, curve] : curves) {
        auto& entry = (level++)->second;
        if (!existing.speaker_level.contains(spkr)) {
            measurements.add(curve, profile, spkr, entry.db_spl);
        }
    }
    measurements.wait_for_tasks();

    const auto& parameters = dsp_parameters();
    const double steps = parameters.level_steps_per_db;
    const double reference = get_reference_level(log(), parameters, out.speaker_level, profile).db_spl;
    out.reference_level = {reference, existing.reference_level.db_offset};
    for (auto& [spkr, entry] : out.speaker_level) {
        entry.db_offset = round_to_steps(reference - entry.db_spl, steps);
    }
    // Keep how far the user moved each known trim away from what the
    // automatic choice was at the time.
    for (const auto& [spkr, old] : existing.speaker_level) {
        level_t* entry = out.speaker_level.find(spkr);
        if (entry == nullptr) {
            continue;
        }
        const double would = round_to_steps(existing.reference_level.db_spl - old.db_spl, steps);
        VYK_LOG_INFO(log(), "would_have_chosen: {}", would);
        const double adjustment = old.db_offset - would;
        VYK_LOG_INFO(log(), "adjustment: {}", adjustment);
        entry->db_offset += adjustment;
    }
    return out;
}

profile_levels_t fill_missing_levels_for_profiles(const calculator_base_args& args, const profile_levels_t& levels,
                                                  profile_curves_t& curves) {
    profile_levels_t out;
    const levels_t none;
    for (auto& [profile, profile_curves] : curves) {
        const levels_t* existing = levels.find(profile);
        fill_missing_levels step(args);
        out.insert_or_assign(profile, step(existing != nullptr ? *existing : none, profile_curves, profile));
    }
    return out;
}

}  // namespace vyk::calculations
