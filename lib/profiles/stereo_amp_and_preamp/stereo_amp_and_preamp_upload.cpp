/*
 * Builds the command sequence that writes a room correction to a stereo amplifier or preamplifier.
 * build_image lays out, for each memory and each sampling rate, the filters of the front left,
 * front right and two subwoofer outputs, folding each filter's capped gain into its last section;
 * the commands of that image start the generator. upload_commands then adds, for each memory, its
 * name, sub mode and crossovers, and for each of the four outputs the level, distance, and
 * subwoofer phase and polarity. It closes with the upload time, the correction name, the enable
 * command and the save. A memory whose enable is false takes its filters, subwoofers,
 * customization and context entry from the first memory in parameters.speaker_profiles.
 */
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_upload.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "device/command_builders.h"
#include "device/filter_conversions.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/shared/distance_steps.h"
#include "profiles/shared/program_blocks.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"

namespace vyk::ven_amp_and_preamp {
namespace {

// The gain folded into the coefficients is capped: a gain of 2.0 scales the last section by 1.5,
// and a gain of 0.8 scales it by 0.8.
constexpr double largest_filter_gain = 1.5;
// Levels are clamped to the range from -12 to +12 dB before they are sent.
constexpr double level_limit_db = 12.0;
// Added to both subwoofer levels when the sub mode is two_mono.
constexpr double two_mono_level_db = -4.0;
// Section counts per filter: 15 for each front and 10 for each subwoofer, so each rate takes 2*15
// + 2*10 = 50 sections.
constexpr std::size_t front_sections = 15;
constexpr std::size_t subwoofer_sections = 10;

// The section count a filter must have is chosen only by whether its speaker is a subwoofer.
std::size_t sections_of(const speaker* spkr) { return spkr->is_subwoofer() ? subwoofer_sections : front_sections; }

program_block_framing framing() {
    program_block_framing f;
    f.zone = 1;
    f.header_length = 12;
    f.placeholder = true;
    f.encoding = section_encoding::a();
    return f;
}

// at() throws std::out_of_range for a memory missing from the enables. A disabled memory reads its
// data from the first memory instead.
const speaker_profile* source_of(const profile_dsp_parameters& parameters, const upload_request& request,
                                 const speaker_profile* memory) {
    return request.profile_enables.at(memory) ? memory : parameters.speaker_profiles.front();
}

// The first and last measured subwoofer of a memory feed the two subwoofer
// outputs; "Subwoofer 1" for both when none was measured.
std::pair<const speaker*, const speaker*> subwoofers_of(const profile_dsp_parameters& parameters,
                                                        const upload_request& request, const speaker_profile* profile) {
    // A subwoofer counts as measured only if the profile has a level entry for it. For example,
    // with subwoofers 1, 2 and 3 and levels for 1 and 3, the pair is (1, 3); with a level only for
    // 2, the pair is (2, 2).
    const auto* levels = request.levels.find(profile);
    const speaker* first = nullptr;
    const speaker* last = nullptr;
    for (const auto* spkr : parameters.speakers) {
        if (!spkr->is_subwoofer() || levels == nullptr || levels->speaker_level.find(spkr) == nullptr) continue;
        if (first == nullptr) first = spkr;
        last = spkr;
    }
    if (first == nullptr) return {speakers::subwoofer_1(), speakers::subwoofer_1()};
    return {first, last};
}

// A missing filter becomes n default-constructed sections. A filter found with any other section
// count throws; for example, a 15-section filter stored for a subwoofer fails here.
filter_set_t filter_for(const upload_request& request, const speaker_profile* profile, const speaker* spkr,
                        const sampling_frequency* rate) {
    const std::size_t n = sections_of(spkr);
    const auto* by_rate = find_nested(request.filters, profile, spkr);
    const filter_set_t* found = by_rate ? by_rate->find(rate) : nullptr;
    filter_set_t filter;
    if (found) {
        filter = *found;
    } else {
        filter.sections.assign(n, biquad_t{});
    }
    if (filter.sections.size() != n) throw std::runtime_error("Critical internal error, EQ capability mismatch");
    return filter;
}

// The image is sized for 50 sections per rate per memory; with 2 rates and 4 memories that is 400
// sections. Sections are appended with the memory in the outer loop, then the rate, then front
// left, front right, first subwoofer and last subwoofer. When only one subwoofer was measured, its
// filter is written twice.
coefficient_image build_image(const profile_dsp_parameters& parameters, const upload_request& request) {
    const auto f = framing();
    const std::size_t per_rate = 2 * front_sections + 2 * subwoofer_sections;
    coefficient_image image(f, per_rate * f.encoding.section_bytes() * parameters.sampling_frequencies.size() *
                                   parameters.speaker_profiles.size());
    for (const auto* memory : parameters.speaker_profiles) {
        const speaker_profile* source = source_of(parameters, request, memory);
        const auto [first_sub, last_sub] = subwoofers_of(parameters, request, source);
        for (const auto* rate : parameters.sampling_frequencies) {
            for (const auto* spkr : {static_cast<const speaker*>(speakers::front_left()),
                                     static_cast<const speaker*>(speakers::front_right()), first_sub, last_sub}) {
                auto filter = filter_for(request, source, spkr, rate);
                // Only the numerator of the last section carries the gain. The filter is a copy,
                // so the request keeps its own coefficients.
                const double g = std::min(filter.gain, largest_filter_gain);
                auto& tail = filter.sections.back();
                tail.b0 *= g;
                tail.b1 *= g;
                tail.b2 *= g;
                for (const auto& section : filter.sections) image.append(section);
            }
        }
    }
    return image;
}

// A missing table or a missing speaker entry both read as 0 dB.
double level_of(const upload_request& request, const speaker_profile* profile, const speaker* spkr) {
    const auto* table = request.levels.find(profile);
    const auto* level = table ? table->speaker_level.find(spkr) : nullptr;
    return level ? level->db_offset : 0.0;
}

// True as soon as any profile has a non-empty distance list, whatever the profile.
bool has_distances(const upload_request& request) {
    for (const auto& [profile, list] : request.distances) {
        if (!list.empty()) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<basic_command_generator> upload_commands(const profile_dsp_parameters& parameters,
                                                         const measurement_context_implementation& context,
                                                         const upload_request& request) {
    // The coefficient blocks are sent before any setting command.
    auto generator = build_image(parameters, request).commands();
    const unit_format_table& units_table = parameters.distance_units;
    const auto units = static_cast<distance_units>(request.distance_unit_key);

    // The units are sent only when at least one distance will follow.
    if (has_distances(request)) {
        generator->add(0, fmt::format("Setting units to {}", request.distance_unit_key), "VYKSUMS",
                       fmt::format("{}", request.distance_unit_key));
    }

    const auto width = static_cast<std::size_t>(parameters.profile_name_limit);
    for (const auto* memory : parameters.speaker_profiles) {
        // m is the memory number embedded in every per-memory mnemonic.
        const int m = profile_index(memory);
        const std::string_view shown = memory->name();
        const speaker_profile* source = source_of(parameters, request, memory);
        // Both at() and entry() use the source, so a disabled memory takes the sub mode and
        // crossovers of the first memory. at() throws std::out_of_range when the source is
        // missing.
        const customization_info& customization = request.customizations.at(source);
        const profile_entry& source_entry = context.entry(source);

        // The name always comes from the memory itself, cut to the device's limit.
        const std::string name = fit_to_width(request.profile_names.at(memory), width);
        generator->add(0, fmt::format("{}: Setting the profile name to '{}'", shown, name),
                       fmt::format("VYKPNM{}", m), name);
        const auto subs = static_cast<std::int32_t>(source_entry.subs);
        generator->add(0, fmt::format("{}: Setting sub mode to {}", shown, subs), fmt::format("VYKSM{}", m),
                       fmt::format("{}", subs));
        for (const auto* combination : parameters.speaker_combinations) {
            if (combination->is_subwoofer()) continue;
            const auto* info = customization.speaker_combination_infos.find(combination);
            // The frequency fx is sent only when an entry exists and its high-pass order ordinal
            // is 0. In every other case the crossover is sent as 0 Hz.
            const freq_t frequency =
                info && static_cast<std::int32_t>(info->high_pass_order_ordinal) == 0 ? info->fx : freq_t{0};
            generator->add(0,
                           fmt::format("{}: Setting the crossover for the {} to {} Hz", shown, combination->name(),
                                       frequency),
                           fmt::format("VYKXOS{}{}", m, combination_index(combination)), fmt::format("{}", frequency));
        }

        const auto [first_sub, last_sub] = subwoofers_of(parameters, request, source);
        const double extra = source_entry.subs == sub_state::two_mono ? two_mono_level_db : 0.0;
        // The output fixes the channel, and data is the speaker whose level, distance and phase
        // are looked up. With a single measured subwoofer, first_sub equals last_sub, so the
        // second output reads the entries of subwoofer_2 itself; most often these are missing,
        // which gives a level of 0 dB and no distance or phase.
        const struct {
            const speaker* output;
            const speaker* data;
            double extra;
        } groups[] = {{speakers::front_left(), speakers::front_left(), 0.0},
                      {speakers::front_right(), speakers::front_right(), 0.0},
                      {speakers::subwoofer_1(), first_sub, extra},
                      {speakers::subwoofer_2(), last_sub == first_sub ? speakers::subwoofer_2() : last_sub, extra}};
        for (const auto& g : groups) {
            const int channel = speaker_channel(g.output);
            const std::string_view spkr_name = g.data->name();
            // The level comes from the memory's own table, while the room gain comes from the
            // source's customization. Example: 2.0 dB, a room gain of 1.5 and two_mono give 2.0 +
            // 1.5 - 4.0 = -0.5 dB.
            double level = g.extra + level_of(request, memory, g.data);
            if (g.data->is_subwoofer()) level += customization.room_curve.room_gain_level;
            finite_for_device(level, fmt::format("{}: the level of the {}", shown, spkr_name));
            const double clamped = std::clamp(level, -level_limit_db, level_limit_db);
            // The level is rounded to half-dB steps, with ties away from zero: 3.3 becomes 3.5,
            // 13.3 is clamped to 12.0, and -0.25 becomes -0.5.
            const double sent = static_cast<double>(std::lround(2.0 * clamped)) / 2.0;
            generator->add(0, fmt::format("{}: Setting the level for the {} to {:3.1f} dB", shown, spkr_name, sent),
                           fmt::format("VYKSLS{}{}", m, channel), fmt::format("{:3.1f}", sent));

            if (const double* d = find_nested(request.distances, memory, g.data)) {
                // The distance is converted from the displayed units to milliseconds, then
                // quantized to the device's distance step.
                const double ms = units_table.to_milliseconds(*d, display_distance_key(units));
                const double steps = quantize_to_device_step(units_table, ms, device_distance_key(units));
                // The level wording is what the device's log has always shown here.
                generator->add(0, fmt::format("{}: Setting the level for the {} to {}", shown, spkr_name, steps),
                               fmt::format("VYKSDS{}{}", m, channel), fmt::format("{}", steps));
            }

            if (const auto* phase = find_nested(request.subwoofer_phase, memory, g.data->combination())) {
                finite_for_device(phase->phase, fmt::format("{}: the phase of the {}", shown, spkr_name));
                // A phase strictly above 180 degrees is sent less 180 with the polarity inverted:
                // 200 is sent as 20 with polarity 1, and exactly 180 is sent as 180 with polarity
                // 0.
                const bool inverted = phase->phase > 180.0;
                const double value = inverted ? phase->phase - 180.0 : phase->phase;
                const int polarity = inverted ? 1 : 0;
                // The phase and polarity mnemonics use the channel number less 2.
                generator->add(0, fmt::format("Setting phase to {}", value), fmt::format("VYKSPH{}{}", m, channel - 2),
                               fmt::format("{}", value));
                generator->add(0, fmt::format("Setting polarity to {}", polarity),
                               fmt::format("VYKSPO{}{}", m, channel - 2), fmt::format("{}", polarity));
            }
        }
    }

    // The closing commands run in this order, after every memory's settings.
    generator->add(make_upload_time_command("VYKUPL"));
    generator->add(make_correction_name_command("VYKNAM", request.correction_name));
    generator->add(basic_command(raw_setter, 0, "Enabling VYK for all inputs", "VYKENS991"));
    generator->add(basic_command(raw_setter, 0, "Saving the settings", "VYKSAV1"));
    return generator;
}

}  // namespace vyk::ven_amp_and_preamp
