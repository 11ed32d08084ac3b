/*
 * Detects each profile's customization from balanced speaker curves, logging each choice: a
 * crossover or roll-off per speaker combination, a crossover per subwoofer combination, and a room
 * curve. auto_detect runs in three passes. First it detects subwoofers and a first speaker
 * proposal against a default room, then it fits the room gain over every speaker's curve. A second
 * speaker pass then runs against that room, pulled toward the first proposal, after which
 * crossovers are raised when subwoofers exist. auto_detect_with_existing runs that detection and
 * then restores the user's earlier choices where they still apply, and
 * auto_detect_after_reconfiguration does this for every profile. auto_detect_speaker and
 * auto_detect_system_wide redo a single combination or only the room curve.
 */
#include "calculation/customization_detection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calculation/auto_detector.h"
#include "model/sampling_frequency.h"
#include "pals/common/logger.h"

namespace vyk {
namespace {

// Indexed by roll-off order, with index 0 meaning flat; the twenty-one entries cover orders 0 to
// 20.
constexpr std::array<const char*, 21> order_texts{
    "high pass = flat",         "high pass = 1st order",  "high pass = 2nd order",  "high pass = 3rd order",
    "high pass = 4th order",    "high pass = 5th order",  "high pass = 6th order",  "high pass = 7th order",
    "high pass = 8th order",    "high pass = 9th order",  "high pass = 10th order", "high pass = 11th order",
    "high pass = 12th order",   "high pass = 13th order", "high pass = 14th order", "high pass = 15th order",
    "high pass = 16th order",   "high pass = 17th order", "high pass = 18th order", "high pass = 19th order",
    "high pass = 20th order",
};

// A customization read from a damaged file may hold any order; the log line
// must not be the thing that fails.
std::string order_text(std::int32_t order) {
    // Example: 3 gives the 3rd-order text, while 21 or -1 fall through to a built string.
    if (order >= 0 && order < static_cast<std::int32_t>(order_texts.size())) {
        return order_texts[static_cast<std::size_t>(order)];
    }
    return "high pass = order " + std::to_string(order);
}

}  // namespace

void log_cust_info(logger_handle& log, const speaker_profile* profile, const speaker_combination* combination,
                   const subwoofer_info_t& info) {
    const auto order = static_cast<std::int32_t>(info.high_pass_order_ordinal);
    // Subwoofer ordinal 0 is logged as flat without a high-pass frequency. Any other ordinal logs
    // that order's text together with high_pass_freq and fx.
    if (order == 0) {
        VYK_LOG_INFO(log, "{}:{} {}, fx = {} Hz", profile->name(), combination->name(), order_text(0), info.fx);
    } else {
        VYK_LOG_INFO(log, "{}:{} {} @ {} Hz, fx = {} Hz", profile->name(), combination->name(), order_text(order),
                     info.high_pass_freq, info.fx);
    }
}

void log_cust_info(logger_handle& log, const speaker_profile* profile, const speaker_combination* combination,
                   const speaker_info_t& info) {
    const auto order = static_cast<std::int32_t>(info.high_pass_order_ordinal);
    // Speaker ordinals are offset by one against the table. 0 logs a crossover at fx, 1 logs flat
    // full range, and ordinal n ≥ 2 logs full range with order n − 1 at fx, so ordinal 3 logs 2nd
    // order.
    if (order == 0) {
        VYK_LOG_INFO(log, "{}:{} xover @ {} Hz", profile->name(), combination->name(), info.fx);
    } else if (order == 1) {
        VYK_LOG_INFO(log, "{}:{} {} [full range]", profile->name(), combination->name(), order_text(0));
    } else {
        VYK_LOG_INFO(log, "{}:{} {} @ {} Hz [full range]", profile->name(), combination->name(),
                     order_text(order - 1), info.fx);
    }
}

// Logs the six room curve fields, one line each, under the profile's name.
void log_room_curve(logger_handle& log, const speaker_profile* profile, const customization_info& customization) {
    const auto name = profile->name();
    VYK_LOG_INFO(log, "{} room gain = {}", name, customization.room_curve.room_gain_level);
    VYK_LOG_INFO(log, "{} room_gain_f_mid = {}", name, customization.room_curve.room_gain_f_mid);
    VYK_LOG_INFO(log, "{} deep_bass_boost_level = {}", name, customization.room_curve.deep_bass_boost_level);
    VYK_LOG_INFO(log, "{} deep_bass_boost_fmid = {}", name, customization.room_curve.deep_bass_boost_fmid);
    VYK_LOG_INFO(log, "{} high_freq_tilt_level = {}", name, customization.room_curve.high_freq_tilt_level);
    VYK_LOG_INFO(log, "{} high_freq_tilt_freq = {}", name, customization.room_curve.high_freq_tilt_freq);
}

}  // namespace vyk

namespace vyk::calculations {
namespace {

// Top-octave Q values the speaker detector tries: the same values the
// targets step offers.
const std::vector<double> q_table(low_pass_q_table.begin(), low_pass_q_table.end());

// Caps the detection's maximum EQ frequency, whatever the device allows.
constexpr double max_eq_ceiling = 5000.0;

/// What every detection of a profile shares.
struct detection_setup {
    // Built once per call at the device's highest rate; level is the reference's total, and max_eq
    // is the capped EQ limit.
    AutoDetector detector;
    double level;
    freq_t max_eq;
};

detection_setup setup_of(const calculator_base_args& args, const level_t& reference) {
    const double fs = highest_sampling_frequency(*args.dsp_parameters)->rate();
    // Example: a max_eq_hz of 20000 is capped to 5000, and 0.5 is added before the conversion to
    // freq_t.
    const double max_eq = std::min(args.dsp_parameters->max_eq_hz, max_eq_ceiling) + 0.5;
    return {AutoDetector(fs), reference.total_db(), static_cast<freq_t>(max_eq)};
}

std::vector<freq_t> frequencies_of(const std::vector<int>& values) {
    return std::vector<freq_t>(values.begin(), values.end());
}

/// A speaker combination's detection: full range from the roll-off list, or
/// crossed over from the crossover list.
speaker_info_t detect_speaker(const detection_setup& setup, const crossover_option_set& options, bool full_range,
                              const std::vector<const CCurve*>& curves, const room_curve_t& room,
                              std::optional<freq_t> partner = std::nullopt) {
    speaker_info_t info;
    // A full-range detection chooses among options.extra_values, while a crossed-over one chooses
    // among options.frequencies. partner is forwarded unchanged, and it is empty unless a caller
    // passes it.
    setup.detector.OptSpkr(info, frequencies_of(full_range ? options.extra_values : options.frequencies), q_table,
                           curves, setup.level, full_range, room, setup.max_eq, partner);
    return info;
}

/// No speaker is crossed over below min(its combination's default, limit).
void raise_crossover(speaker_info_t& info, const crossover_option_set& options, freq_t limit) {
    // Example: default 80 Hz and limit 60 Hz give a floor of 60, so fx 50 becomes 60 and fx 100
    // stays. With a limit of 120 the floor is 80.
    info.fx = std::max(info.fx, std::min(static_cast<freq_t>(options.default_frequency), limit));
}

}  // namespace

std::vector<const CCurve*> curves_of_combination(const speaker_curves& curves,
                                                 const speaker_combination* combination) {
    // Holds pointers into curves, in its iteration order, so they stay valid only while that
    // container does. The vector is empty when no speaker belongs to the combination.
    std::vector<const CCurve*> out;
    for (const auto& [spkr, curve] : curves) {
        if (spkr->combination() == combination) {
            out.push_back(&curve);
        }
    }
    return out;
}

customization_info auto_detect::operator()(const speaker_curves& balanced, const level_t& reference,
                                           const speaker_profile* profile) {
    const detection_setup setup = setup_of(args(), reference);
    const room_curve_t default_room;
    customization_info out;
    const bool any_subwoofer =
        std::any_of(balanced.begin(), balanced.end(), [](const auto& e) { return e.first->is_subwoofer(); });
    // A combination plays full range only when the profile has no subwoofer at all and its option
    // set's id is not 0.
    const auto full_range_of = [any_subwoofer](const crossover_option_set& options) {
        return !any_subwoofer && options.id != 0;
    };
    // Largest subwoofer crossover found, used later as the limit for raising speaker crossovers.
    // It stays 0, and is not used, when there is no subwoofer.
    freq_t highest_subwoofer_fx = 0;

    std::vector<const CCurve*> room_curves;
    std::vector<speaker_info_t> room_infos;
    for (const auto& [spkr, curve] : balanced) {
        const speaker_combination* c = spkr->combination();
        const crossover_option_set& options = context().crossover_options(profile, c);
        if (spkr->is_subwoofer()) {
            // A subwoofer combination is detected once, from all of its curves together.
            if (out.subwoofer_combination_infos.contains(c)) {
                continue;
            }
            subwoofer_info_t info;
            setup.detector.OptSub(info, frequencies_of(options.frequencies), curves_of_combination(balanced, c),
                                  setup.level);
            log_cust_info(log(), profile, c, info);
            out.subwoofer_combination_infos.insert_or_assign(c, info);
            highest_subwoofer_fx = std::max(highest_subwoofer_fx, info.fx);
            continue;
        }
        // A later speaker of an already detected combination reuses that combination's info.
        if (out.speaker_combination_infos.contains(c)) {
            VYK_LOG_INFO(log(), "Info existed. {}:{} => {}", profile->name(), c->name(), spkr->name());
        } else {
            const speaker_info_t info = detect_speaker(setup, options, full_range_of(options),
                                                       curves_of_combination(balanced, c), default_room);
            log_cust_info(log(), profile, c, info);
            out.speaker_combination_infos.insert_or_assign(c, info);
            VYK_LOG_INFO(log(), "Info new. {}:{} => {}", profile->name(), c->name(), spkr->name());
        }
        // Every speaker adds its curve to the room fit, so a combination with several speakers
        // counts once per speaker.
        room_curves.push_back(&curve);
        room_infos.push_back(out.speaker_combination_infos.at(c));
    }

    room_curve_t room;
    // Fitted from the non-subwoofer curves with their first proposals; subwoofer curves are left
    // out.
    setup.detector.OptRoomGain(room, room_curves, room_infos, setup.level);
    out.room_curve = room;
    log_room_curve(log(), profile, out);

    // Again against the room curve just found, each combination pulled toward
    // its first proposal. Speakers of one combination share the same inputs
    // (the first proposal, not the refined one), so each combination is
    // detected once.
    const auto first_proposals = out.speaker_combination_infos;
    dictionary<const speaker_combination*, speaker_info_t> refined;
    for (const auto& [spkr, curve] : balanced) {
        if (spkr->is_subwoofer()) {
            continue;
        }
        const speaker_combination* c = spkr->combination();
        // Read from the copy because out's entry for this combination is overwritten with the
        // refined info below.
        const speaker_info_t& first = first_proposals.at(c);
        // refined keeps each combination's second detection, so later speakers of that combination
        // reuse it.
        const speaker_info_t* info = refined.find(c);
        if (info == nullptr) {
            const crossover_option_set& options = context().crossover_options(profile, c);
            info = &refined
                        .insert_or_assign(c, detect_speaker(setup, options, full_range_of(options),
                                                            curves_of_combination(balanced, c), room, first.fx))
                        .first->second;
        }
        // Every speaker of the combination writes the same refined info, and the log line repeats
        // once per speaker.
        out.speaker_combination_infos.at(c) = *info;
        log_cust_info(log(), profile, c, *info);
    }

    if (any_subwoofer) {
        // With a subwoofer present, full range was ruled out, so every combination here was
        // detected as crossed over before being raised.
        for (auto& [c, info] : out.speaker_combination_infos) {
            if (c->is_subwoofer()) {
                continue;
            }
            raise_crossover(info, context().crossover_options(profile, c), highest_subwoofer_fx);
            log_cust_info(log(), profile, c, info);
        }
    }
    return out;
}

customization_info auto_detect_with_existing(const calculator_base_args& args, const customization_info* existing,
                                             const speaker_curves& balanced, const level_t& reference,
                                             const speaker_profile* profile) {
    customization_info out;
    {
        // The step is scoped and waited on, so any tasks it started finish before its result is
        // merged.
        auto_detect step(args);
        out = step(balanced, reference, profile);
        step.wait_for_tasks();
    }
    // Without earlier choices, the fresh detection is returned unchanged.
    if (existing == nullptr) {
        return out;
    }
    // The user's room curve replaces the detected one.
    out.room_curve = existing->room_curve;
    // Loops over the fresh combinations only. Earlier infos of subwoofers that are gone are
    // dropped, and new subwoofers keep their detected info.
    for (auto& [c, info] : out.subwoofer_combination_infos) {
        if (const auto* kept = existing->subwoofer_combination_infos.find(c)) {
            info = *kept;
        }
    }
    // A speaker the user had crossed over to subwoofers that are gone now is
    // detected afresh when it may play full range; every other choice stays.
    const bool subwoofers_removed =
        !existing->subwoofer_combination_infos.empty() && out.subwoofer_combination_infos.empty();
    for (auto& [c, info] : out.speaker_combination_infos) {
        const auto* kept = existing->speaker_combination_infos.find(c);
        if (kept == nullptr) {
            continue;
        }
        const bool may_play_full_range = args.context->crossover_options(profile, c).id != 0;
        const bool crossed_over = static_cast<std::int32_t>(kept->high_pass_order_ordinal) == 0;
        if (!(subwoofers_removed && may_play_full_range && crossed_over)) {
            info = *kept;
        }
    }
    return out;
}

profile_customizations_t auto_detect_after_reconfiguration(const calculator_base_args& args,
                                                           const profile_customizations_t& existing,
                                                           const profile_curves_t& balanced,
                                                           const profile_levels_t& levels) {
    profile_customizations_t out;
    // Only profiles with balanced curves are detected. levels.at throws std::out_of_range for a
    // profile without levels, and a profile missing from existing gets a fresh detection.
    for (const auto& [profile, curves] : balanced) {
        const levels_t& profile_levels = levels.at(profile);
        out.insert_or_assign(profile, auto_detect_with_existing(args, existing.find(profile), curves,
                                                                profile_levels.reference_level, profile));
    }
    return out;
}

speaker_info_t auto_detect_speaker(const calculator_base_args& args, const speaker_curves& balanced,
                                   const dictionary<const speaker_combination*, subwoofer_info_t>& subwoofers,
                                   const level_t& reference, const room_curve_t& room, const speaker_profile* profile,
                                   const speaker_combination* combination) {
    const detection_setup setup = setup_of(args, reference);
    const crossover_option_set& options = args.context->crossover_options(profile, combination);
    // Any subwoofer forces a crossed-over detection; otherwise the option set's id decides, as in
    // auto_detect.
    const bool full_range = subwoofers.empty() && options.id != 0;
    speaker_info_t info =
        detect_speaker(setup, options, full_range, curves_of_combination(balanced, combination), room);
    log_cust_info(*args.log, profile, combination, info);
    if (!subwoofers.empty()) {
        // Here the limit is the lowest subwoofer fx, where auto_detect uses the highest. For
        // example, subwoofers at 60 and 80 Hz give a limit of 60.
        freq_t lowest = subwoofers.begin()->second.fx;
        for (const auto& entry : subwoofers) {
            lowest = std::min(lowest, entry.second.fx);
        }
        raise_crossover(info, options, lowest);
        log_cust_info(*args.log, profile, combination, info);
    }
    return info;
}

room_curve_t auto_detect_system_wide(const calculator_base_args& args, const speaker_curves& balanced,
                                     const level_t& reference,
                                     const dictionary<const speaker_combination*, speaker_info_t>& infos) {
    const detection_setup setup = setup_of(args, reference);
    std::vector<const CCurve*> curves;
    std::vector<speaker_info_t> speaker_infos;
    // Only non-subwoofer speakers feed the fit. infos.at throws std::out_of_range for a
    // combination that infos lacks.
    for (const auto& [spkr, curve] : balanced) {
        if (spkr->is_subwoofer()) {
            continue;
        }
        speaker_infos.push_back(infos.at(spkr->combination()));
        curves.push_back(&curve);
    }
    room_curve_t room;
    setup.detector.OptRoomGain(room, curves, speaker_infos, setup.level);
    return room;
}

}  // namespace vyk::calculations
