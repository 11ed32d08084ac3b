/*
 * Defines the receiver profiles of the kvr q2 family and their shared behaviour. make_parameters
 * derives each model's DSP parameters from its model type, and kvr_q2_base passes them to its
 * parameter-block base. The same class builds the command lists for power, measurement mode,
 * sweeps, upload, erase and the pre-measurement checks. Measurement contexts are made by
 * pre_measurement_commands, written by write_measurement_context and read back by
 * read_measurement_context, which requires the same model type. kvr_q2_profiles holds one static
 * instance per model for the whole run.
 */
#include "profiles/kvr_q2/kvr_q2.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "device/commands/command_kinds.h"
#include "device/models/model_codes.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/kvr_q2/kvr_q2_commands.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "profiles/kvr_q2/kvr_q2_properties.h"
#include "profiles/kvr_q2/kvr_q2_upload.h"
#include "profiles/shared/identity_poke.h"
#include "profiles/shared/receiver_tables.h"
#include "profiles/shared/reply_parsers.h"
#include "runtime/json_number.h"

namespace vyk {
namespace {

using kvr_q2::kvr_measurement_context;

// Written into every stored context; a stored version of 1 or lower is read back with its values
// ignored.
constexpr int file_version = 2;
// The reply mode of both quick-measurement checks.
constexpr int check_reply_mode = 0;

}  // namespace

namespace kvr_q2 {

profile_dsp_parameters make_parameters(int model_type) {
    namespace f = sampling_frequencies;
    namespace s = speakers;
    namespace c = speaker_combinations;
    const bool compact = is_compact(model_type);
    const bool backs = !has_no_backs(model_type);
    // Heights depend on backs, so a model without backs never gets heights.
    const bool heights = backs && !is_first_series(model_type);
    // The lists only grow with the flags. A non-compact model with backs and heights gets 9 rates,
    // 12 speakers and 7 combinations; compact flags with no backs would give 2 rates, 6 speakers
    // and 4 combinations.
    profile_dsp_parameters p;
    p.filter_count = 8;
    p.reserved_flag = false;
    p.supports_phase_filter = false;
    p.sampling_frequencies = {f::khz_48(), f::khz_44_1()};
    if (!compact) {
        p.sampling_frequencies.insert(p.sampling_frequencies.end(), {f::khz_32(), f::khz_96(), f::khz_88_2(),
                                                                     f::khz_64(), f::khz_192(), f::khz_176_4(),
                                                                     f::khz_128()});
    }
    p.speaker_profiles = offered_profiles(model_type);
    p.speakers = {s::front_left(), s::center(), s::front_right(), s::surround_left(), s::surround_right()};
    // The back pair goes in before the subwoofer, which keeps the subwoofer between the bed
    // speakers and the heights.
    if (backs) p.speakers.insert(p.speakers.end(), {s::back_left(), s::back_right()});
    p.speakers.push_back(s::subwoofer());
    if (heights) {
        p.speakers.insert(p.speakers.end(),
                          {s::height_1_left(), s::height_1_right(), s::height_2_left(), s::height_2_right()});
    }
    p.speaker_combinations = {c::fronts(), c::centers(), c::surrounds()};
    if (backs) p.speaker_combinations.push_back(c::backs());
    p.speaker_combinations.push_back(c::subwoofers());
    if (heights) p.speaker_combinations.insert(p.speaker_combinations.end(), {c::heights_1(), c::heights_2()});
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    p.sweep_start_hz = 12.451171875;
    p.sweep_end_hz = 23121.826171875;
    // Only compact models set reference speakers; the others keep the default list and get level
    // mode 1.
    if (compact) {
        p.level_mode = 0;
        p.reference_speakers = {s::front_left(), s::center(), s::front_right()};
    } else {
        p.level_mode = 1;
    }
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 1.0;
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 20000.0;
    return p;
}

std::vector<double> kvr_dolby_height_filter(const sampling_frequency* rate, bool wanted) {
    return elevation_sections_for(rate, wanted);
}

}  // namespace kvr_q2

// `name` fills both name arguments, and the parameters are computed once, at construction.
kvr_q2_base::kvr_q2_base(int model_type, int brand, std::string name)
    : parameter_block_profile(nullptr, brand, name, name, kvr_q2::make_parameters(model_type)),
      model_type_(model_type) {}

std::unique_ptr<measurement_context> kvr_q2_base::read_measurement_context(const nlohmann::json& j) const {
    // The fresh context is built first because its profiles provide the default names used below.
    auto context = std::make_unique<kvr_measurement_context>(model_type_);
    // Compared as JSON values: a cast would wrap a negative number or cut a
    // fraction into this profile's type.
    const auto& type = j.at("type");
    if (!type.is_number()) {
        json_number<std::int64_t>(type);  // raises the library's type error
    }
    // A mismatch, for example a file written for another model type, throws std::runtime_error.
    if (type != nlohmann::json(model_type_)) {
        throw std::runtime_error("Invalid kvr q2 model type");
    }
    // A version of 1 or lower returns the fresh defaults; a version that is not a number throws.
    if (json_number<std::int64_t>(j.at("version")) <= 1) {
        return context;
    }
    kvr_q2::kvr_context_values read = kvr_q2::read_context_values(j.at("values"));
    // Every profile of the fresh context must be present in the file, or std::out_of_range is
    // thrown; a matching entry with an empty name takes the fresh default name. Only the first
    // entry with a given key is matched.
    for (const auto& [profile, fresh] : context->values().profiles) {
        auto found = std::find_if(read.profiles.begin(), read.profiles.end(),
                                  [profile = profile](const auto& e) { return e.first == profile; });
        if (found == read.profiles.end()) {
            throw std::out_of_range("container does not have an element with the specified key");
        }
        if (found->second.name.empty()) {
            found->second.name = fresh.name;
        }
    }
    // The values read replace the defaults wholesale, so extra profiles in the file stay, and
    // normalise then runs on the result.
    context->values() = std::move(read);
    context->normalise();
    return context;
}

void kvr_q2_base::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    // A context of another type makes the reference cast throw std::bad_cast.
    const auto& q2 = dynamic_cast<const kvr_measurement_context&>(context);
    // `j` is replaced whole rather than merged.
    j = nlohmann::json{{"version", file_version},
                       {"type", q2.model_type()},
                       {"values", kvr_q2::write_context_values(q2.values())}};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
kvr_q2_base::pre_measurement_commands() const {
    auto context = std::make_unique<kvr_measurement_context>(model_type_);
    std::vector<std::shared_ptr<command>> list{kvr_q2::kvr_power_on_command(),
                                               kvr_q2::kvr_enter_vyk_mode_command()};
    // The context's checks go between entering and leaving VYK mode, so they run while the mode is
    // on and the list ends with the device out of it.
    context->make_checks(list);
    list.push_back(kvr_q2::kvr_exit_vyk_mode_command());
    return {std::make_unique<shared_command_generator>(std::move(list)), std::move(context)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
kvr_q2_base::pre_quick_measurement_commands() const {
    const auto& p = dsp_parameters();
    auto context = std::make_unique<kvr_q2::kvr_q2_quick_measurement_context_implementation>(
        model_type_, p.speaker_profiles, p.speakers);
    std::vector<std::shared_ptr<command>> list{kvr_q2::kvr_power_on_command(),
                                               kvr_q2::kvr_enter_vyk_mode_command()};
    // The parser writes into the context returned with this list, so the context has to outlive
    // the run.
    list.push_back(std::make_shared<command_parser_impl>(make_version_reply_parser(context->mcu_version), check_reply_mode,
                                                         "release version check", "IDS"));
    // The reply to "VYKCLS0" is parsed as a number into chirp_level_offset.
    list.push_back(std::make_shared<command_parser_impl>(make_number_reply_parser(context->chirp_level_offset),
                                                         check_reply_mode, "reference level check", "VYKCLS0"));
    return {std::make_unique<shared_command_generator>(std::move(list)), std::move(context)};
}

std::unique_ptr<command_generator> kvr_q2_base::sweep_commands(const measurement_context& /*context*/,
                                                               const speaker* spkr, bool stop) const {
    auto generator = std::make_unique<basic_command_generator>();
    // `stop` overrides `spkr` with "None".
    kvr_q2::append_chirp_commands(*generator, model_type_, stop ? speakers::none() : spkr);
    return generator;
}

std::unique_ptr<command_generator> kvr_q2_base::measurement_mode_commands(bool enter,
                                                                          bool /*switch_correction*/,
                                                                          const measurement_context* /*context*/) const {
    std::vector<std::shared_ptr<command>> list;
    if (enter) {
        // For first-series models the entry is wrapped: power on, mute, enter VYK mode, unmute;
        // other models skip the mute and the unmute.
        const bool first_series = kvr_q2::is_first_series(model_type_);
        list.push_back(kvr_q2::kvr_power_on_command());
        if (first_series) list.push_back(kvr_q2::kvr_mute_command());
        list.push_back(kvr_q2::kvr_enter_vyk_mode_command());
        if (first_series) list.push_back(kvr_q2::kvr_unmute_command());
    } else {
        // Leaving sends only the exit command and does not power the device down.
        list.push_back(kvr_q2::kvr_exit_vyk_mode_command());
    }
    return std::make_unique<shared_command_generator>(std::move(list));
}

std::unique_ptr<command_generator> kvr_q2_base::upload_commands(const measurement_context& context,
                                                                const upload_request& request) const {
    // A context of another type makes this cast throw std::bad_cast before any list is built.
    const auto& q2 = dynamic_cast<const kvr_measurement_context&>(context);
    return std::make_unique<shared_command_generator>(
        kvr_q2::build_upload_list(model_type_, dsp_parameters(), q2, request));
}

std::unique_ptr<command_generator> kvr_q2_base::erase_commands() const {
    return std::make_unique<shared_command_generator>(kvr_q2::build_erase_list());
}

std::vector<std::string> kvr_q2_base::property_names() const { return kvr_q2::kvr_q2_property_names(); }

std::shared_ptr<target_property> kvr_q2_base::lookup_property(std::string_view name) const {
    return kvr_q2::kvr_q2_lookup_property(model_type_, name);
}

std::unique_ptr<command_generator> kvr_q2_base::poke_commands() const { return make_identity_poke_commands(); }

const std::vector<const target_profile*>& kvr_q2_profiles() {
    // Our names for the models; the larger second-series receiver is the one
    // the demo receiver plays.
    static const kvr_q2_base a3(8, 3, model_codes::kvr_a3);
    // Each static is built once, on the first call, and lives until the program exits.
    static const kvr_q2_base a5(9, 3, model_codes::kvr_a5);
    static const kvr_q2_base a7(10, 3, model_codes::kvr_a7);
    static const kvr_q2_base b5(0, 3, model_codes::kvr_b5);
    static const kvr_q2_base b7(1, 3, model_codes::kvr_b7);
    static const kvr_q2_base c11b(2, 3, model_codes::kvr_c11b);
    static const kvr_q2_base processor(3, 3, model_codes::tvp_b9);
    static const kvr_q2_base soundbar(4, 2, model_codes::str_sb1);
    static const kvr_q2_base compact(5, 2, model_codes::str_cs1);
    static const kvr_q2_base compact_1(6, 1, model_codes::pwc_1);
    static const kvr_q2_base compact_2(7, 1, model_codes::pwc_2);
    // The list order differs from the model-type order: types 8, 9 and 10 come first, then 0
    // through 7.
    static const std::vector<const target_profile*> list{&a3,        &a5,      &a7,      &b5,        &b7,       &c11b,
                                                         &processor, &soundbar, &compact, &compact_1, &compact_2};
    return list;
}

}  // namespace vyk
