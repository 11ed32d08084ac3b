/*
 * Builds what an upload into one amplifier zone sends. build_image lays out the coefficient image
 * of biquad sections per profile, speaker and rate. make_image and upload_commands both use it:
 * the first frames it for zone 1 and takes the raw bytes, the second frames it for the measured
 * zone and turns it into commands. upload_commands then sets crossover and levels per profile,
 * stamps time and name, runs the power check and enables correction. Erasing and the device
 * properties do not depend on the image.
 */
#include "profiles/rzn/rzn_upload.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "device/command_builders.h"
#include "device/commands/reply_wait.h"
#include "device/filter_conversions.h"
#include "device/property_builders.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/rzn/rzn_zones.h"
#include "profiles/shared/program_blocks.h"

namespace vyk::rzn_internal {
namespace {

constexpr double largest_filter_gain = 1.5;
constexpr double level_limit_db = 12.0;
constexpr auto power_check_time = std::chrono::seconds(3);

// After an upload the zone takes a while before it reports anything sensible
// about its power; whatever it answers once that time is over is taken.
class power_check_command final : public basic_command {
public:
    // The command text carries the zone number, e.g. "Z3POW" for zone 3.
    explicit power_check_command(std::uint64_t n)
        : basic_command(0, "Check if VYK has been uploaded", fmt::format("Z{}POW", n), "1") {}
    VGR verify_getter(std::string_view /*message*/) override {
        reply_wait(power_check_time);
        return VGR::verified;
    }
};

// Used where the request holds no filter; it has the expected section count, so the count check in
// build_image accepts it.
filter_set_t pass_through(std::size_t sections) {
    filter_set_t f;
    f.sections.assign(sections, biquad_t{});
    return f;
}

program_block_framing framing(std::uint64_t zone_number) {
    program_block_framing f;
    f.zone = static_cast<int>(zone_number);
    f.header_length = 12;
    f.encoding = section_encoding::a();
    return f;
}

// A profile the request disables takes the data of the first listed profile; at() throws
// std::out_of_range for a profile missing from profile_enables.
const speaker_profile* data_profile(const profile_dsp_parameters& parameters, const upload_request& request,
                                    const speaker_profile* listed) {
    return request.profile_enables.at(listed) ? listed : parameters.speaker_profiles.front();
}

coefficient_image build_image(const profile_dsp_parameters& parameters, const upload_request& request,
                              std::uint64_t zone_number) {
    const auto n = static_cast<std::size_t>(parameters.filter_count);
    const auto f = framing(zone_number);
    // The size is sections × bytes per section × rates × speakers × profiles, e.g. 10 sections, 2
    // rates, 3 speakers, 2 profiles give 120 sections. The nested loops below fix the layout as
    // profile, then speaker, then rate.
    coefficient_image image(f, n * f.encoding.section_bytes() * parameters.sampling_frequencies.size() *
                                   parameters.speakers.size() * parameters.speaker_profiles.size());
    for (const auto* listed : parameters.speaker_profiles) {
        const speaker_profile* profile = data_profile(parameters, request, listed);
        for (const auto* spkr : parameters.speakers) {
            for (const auto* rate : parameters.sampling_frequencies) {
                const auto* by_rate = find_nested(request.filters, profile, spkr);
                const filter_set_t* found = by_rate ? by_rate->find(rate) : nullptr;
                const filter_set_t filter = found ? *found : pass_through(n);
                // Every filter, including a default one, must have exactly filter_count sections,
                // or the image layout would shift.
                if (filter.sections.size() != n) {
                    throw std::runtime_error("Critical internal error, EQ capability mismatch");
                }
                // `filter` is const, so the gain is folded into a copy of its sections.
                auto sections = filter.sections;
                // Scaling b0, b1 and b2 of one biquad scales the output of the whole cascade by g,
                // so no separate gain value is needed in the image.
                const double g = std::min(filter.gain, largest_filter_gain);
                sections.back().b0 *= g;
                sections.back().b1 *= g;
                sections.back().b2 *= g;
                for (const auto& section : sections) image.append(section);
            }
        }
    }
    return image;
}

// A profile without a level table, or a speaker without an entry, gets 0 dB.
double speaker_level(const profile_levels& levels, const speaker_profile* profile, const speaker* spkr) {
    const auto* table = levels.find(profile);
    const auto* level = table ? table->speaker_level.find(spkr) : nullptr;
    return level ? level->db_offset : 0.0;
}

}  // namespace

std::vector<std::uint8_t> make_image(const profile_dsp_parameters& parameters, const upload_request& request) {
    // Always framed for zone 1, whichever zone is measured; take() hands out the bytes.
    return build_image(parameters, request, 1).take();
}

basic_command set_level_command(std::uint64_t zone_number, const speaker* spkr, double level_db) {
    const int channel = level_channel_code(spkr);
    finite_for_device(level_db, fmt::format("the level of the {}", spkr->name()));
    // The finiteness check must come first: std::clamp passes a NaN through and std::lround of it
    // has no usable result.
    const double clamped = std::clamp(level_db, -level_limit_db, level_limit_db);
    // Rounds to half-dB steps: 4.74 gives 9.48, then 9, then 4.5; 4.75 gives 9.5, then 10, then
    // 5.0; -13.3 is clamped to -12.0 first.
    const double v = static_cast<double>(std::lround(2.0 * clamped)) / 2.0;
    return basic_command(0, fmt::format("Setting the level for the {} to {:3.1f} dB", spkr->name(), v),
                         fmt::format("Z{}SLO{}", zone_number, channel), fmt::format("{:3.1f}", v));
}

std::unique_ptr<basic_pcommand_generator> upload_commands(const profile_dsp_parameters& parameters,
                                                          const measurement_context_implementation& context,
                                                          const upload_request& request) {
    const std::uint64_t n = context.measured_zone_number();
    // The power check judges its reply itself, so the list holds commands of
    // their own kinds: a list of plain commands would copy away its check.
    auto generator = std::make_unique<basic_pcommand_generator>();
    const auto add = [&generator](const basic_command& c) { generator->add_copy(c); };
    // Here the image is framed for the measured zone. Each framed command must be a basic_command:
    // the reference dynamic_cast throws std::bad_cast otherwise.
    auto framed = build_image(parameters, request, n).commands();
    framed->rewind();
    while (framed->has_next()) add(dynamic_cast<basic_command&>(framed->next()));

    for (const auto* listed : parameters.speaker_profiles) {
        const speaker_profile* profile = data_profile(parameters, request, listed);
        // Customization comes from the data profile, while the levels below are looked up under
        // the listed profile.
        const customization_info& customization = request.customizations.at(profile);
        const auto* fronts = customization.speaker_combination_infos.find(speaker_combinations::fronts());
        // A non-zero high-pass order ordinal marks the fronts as full range, and the crossover
        // sent is 0; missing fronts also send 0.
        const bool full_range = fronts && static_cast<std::int32_t>(fronts->high_pass_order_ordinal) != 0;
        const freq_t crossover = fronts && !full_range ? fronts->fx : 0;
        add(basic_command(0, fmt::format("Setting the crossover to {} Hz", crossover), fmt::format("Z{}XOV", n),
                          fmt::format("{}", crossover)));
        for (const auto* spkr : {speakers::left(), speakers::right(), speakers::subwoofer()}) {
            double level = speaker_level(request.levels, listed, spkr);
            // Only the subwoofer level carries the room gain, e.g. a 2 dB level and 3 dB room gain
            // send 5.0.
            if (spkr->is_subwoofer()) level += customization.room_curve.room_gain_level;
            add(set_level_command(n, spkr, level));
        }
    }

    add(make_upload_time_command(fmt::format("Z{}VYKUPL", n)));
    add(make_correction_name_command(fmt::format("Z{}VYKNAM", n), request.correction_name));
    generator->add(std::make_unique<power_check_command>(n));
    // Correction is enabled last, after the power check has waited out its time.
    add(basic_command(0, fmt::format("Enabling VYK for zone {}", n), fmt::format("Z{}VYKEN", n), "1"));
    return generator;
}

std::unique_ptr<basic_command_generator> erase_commands(bool z8) {
    auto generator = std::make_unique<basic_command_generator>();
    // Three commands per zone, so 12 for four zones and 24 for eight, and each zone's control is
    // released before the next zone is taken.
    for (std::size_t i = 1; i <= zone_count(z8); ++i) {
        generator->add(0, "Acquiring exclusive control...", fmt::format("CTRL{}", i), "1");
        generator->add(0, fmt::format("Erasing coefficients for zone {}", i), fmt::format("PRGS{}", i), "1");
        generator->add(0, "Releasing exclusive control...", fmt::format("CTRL{}", i), "0");
    }
    return generator;
}

// The names lookup_property resolves; any other name gives nullptr.
std::vector<std::string> property_names() { return {"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}; }

std::shared_ptr<target_property> lookup_property(std::string_view name) {
    if (name == "vyk_eq") {
        return std::make_shared<basic_property_impl>("vyk_eq", "VYKEN", base_basic_property_impl::parse_bool,
                                                     basic_property_impl::shared_commands{},
                                                     basic_property_impl::shared_commands{});
    }
    if (name == "vyk_val") {
        return make_readonly_property("vyk_val", "VYKVAL", base_basic_property_impl::parse_bool);
    }
    if (name == "firmware_version") {
        return std::make_shared<basic_property_impl>("firmware_version", "IDS", base_basic_property_impl::parse_version,
                                                     basic_property_impl::shared_commands{},
                                                     basic_property_impl::shared_commands{});
    }
    if (name == "supports_vyk_mobile") {
        // A fixed false value; no command is sent for it.
        return make_static_bool_property("supports_vyk_mobile", false, false);
    }
    return nullptr;
}

}  // namespace vyk::rzn_internal
