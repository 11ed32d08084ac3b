/*
 * Builds the wireless speakers' coefficient image from one upload request and returns it either as
 * raw bytes or as framed upload commands. For each listed profile, rate and upload speaker it
 * takes the requested filter, or default sections when there is none, and folds the filter gain
 * and the speaker level into the last section. Off the single unit it then appends crossover
 * sections per combination and rate. make_image and upload_commands run the same build.
 */
#include "profiles/hx/hx_upload.h"

#include <cmath>
#include <stdexcept>

#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "profiles/shared/program_blocks.h"

namespace vyk::hx {
namespace {

// 10^(dB / 20) as e^(dB * ln(10) / 20).
constexpr double db_to_exponent = 0.1151292546497023;
constexpr double default_crossover_hz = 120.0;
constexpr double subwoofer_crossover_hz = 500.0;

// Used when the request has no filter for a speaker and rate; its size always equals n, so it
// always passes the section-count check.
filter_set_t pass_through(std::size_t sections) {
    filter_set_t f;
    f.sections.assign(sections, biquad_t{});
    return f;
}

double speaker_level(const levels_t& levels, const speaker* spkr) {
    const auto* level = levels.speaker_level.find(spkr);
    return level ? level->db_offset : 0.0;
}

// The family's commands and section encoding; only the header differs between
// the single unit and the others.
program_block_framing framing(bool single_unit) {
    program_block_framing f;
    f.header_length = single_unit ? 8 : 12;
    f.encoding = section_encoding::a();
    return f;
}

// The image size is fixed before anything is appended. Example: n=10, three speakers, two rates
// and two combinations give 60+8=68 sections per profile.
coefficient_image build_image(const profile_dsp_parameters& parameters, bool single_unit,
                              const upload_request& request) {
    const auto n = static_cast<std::size_t>(parameters.filter_count);
    const std::size_t rates = parameters.sampling_frequencies.size();
    std::size_t sections = n * parameters.speakers.size() * rates;
    if (!single_unit) {
        sections += 2 * parameters.speaker_combinations.size() * rates;
    }
    const auto f = framing(single_unit);
    coefficient_image image(f, sections * f.encoding.section_bytes() * parameters.speaker_profiles.size());

    // A disabled profile repeats the first listed profile's data, so every slot is still filled.
    // The tables throw std::out_of_range for a profile they lack.
    for (const auto* listed : parameters.speaker_profiles) {
        const speaker_profile* profile = listed;
        if (!request.profile_enables.at(profile)) {
            profile = parameters.speaker_profiles.front();
        }
        const customization_info& customization = request.customizations.at(profile);
        // Set by any subwoofer speaker. The speaker loop finishes first, so the flag is settled
        // before the crossover loop reads it.
        bool subwoofer_mark = false;

        for (const auto* rate : parameters.sampling_frequencies) {
            for (const auto* spkr : parameters.speakers) {
                const auto* by_rate = find_nested(request.filters, profile, spkr);
                const filter_set_t* found = by_rate ? by_rate->find(rate) : nullptr;
                const filter_set_t filter = found ? *found : pass_through(n);
                if (spkr->is_subwoofer()) {
                    subwoofer_mark = true;
                }
                double level = speaker_level(request.levels.at(profile), spkr);
                if (filter.sections.size() != n) {
                    throw std::runtime_error("Critical internal error, EQ capability mismatch");
                }
                if (spkr->is_subwoofer()) {
                    level += customization.room_curve.room_gain_level;
                }
                // Example: level -6 dB with gain 1 gives g = e^(-6 × 0.1151) ≈ 0.501 on b0..b2.
                // With zero sections nothing is scaled or appended.
                auto copy = filter.sections;
                if (!copy.empty()) {
                    const double g = filter.gain * std::exp(level * db_to_exponent);
                    copy.back().b0 *= g;
                    copy.back().b1 *= g;
                    copy.back().b2 *= g;
                }
                for (const auto& section : copy) {
                    image.append(section);
                }
            }
        }

        if (single_unit) {
            continue;
        }
        for (const auto* combination : parameters.speaker_combinations) {
            for (const auto* rate : parameters.sampling_frequencies) {
                // The stored fx applies only when the profile has a subwoofer; otherwise a main
                // combination stays at 120 Hz, and a subwoofer combination always gets 500 Hz.
                double fc = default_crossover_hz;
                if (combination->is_subwoofer()) {
                    fc = subwoofer_crossover_hz;
                } else if (const auto* info = customization.speaker_combination_infos.find(combination);
                           info && subwoofer_mark) {
                    fc = static_cast<double>(info->fx);
                }
                for (const auto& section : crossover_sections(combination->is_subwoofer(), fc, rate->rate())) {
                    image.append(section);
                }
            }
        }
    }
    return image;
}

}  // namespace

std::vector<std::uint8_t> make_image(const profile_dsp_parameters& parameters, bool single_unit,
                                     const upload_request& request) {
    return build_image(parameters, single_unit, request).take();
}

std::unique_ptr<basic_command_generator> upload_commands(const profile_dsp_parameters& parameters, bool single_unit,
                                                         const upload_request& request) {
    return build_image(parameters, single_unit, request).commands();
}

}  // namespace vyk::hx
