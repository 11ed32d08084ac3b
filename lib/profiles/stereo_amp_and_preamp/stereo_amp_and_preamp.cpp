/*
 * Implements the stereo preamplifier and integrated amplifier profile. It builds a fixed parameter
 * block once per object, reads and writes the four-memory context as JSON, and assembles the
 * command lists for pre-measurement, quick measurement, sweeps, mode changes, upload, erase and
 * poke. Most of the list building is handed to the family's ven_amp_and_preamp helpers. The
 * pre-measurement list holds pointers into the context it returns, so that context must stay alive
 * until the list has run. The two model objects are built as function statics and shared.
 */
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/command_builders.h"
#include "device/commands/command_kinds.h"
#include "device/models/model_codes.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/shared/distance_steps.h"
#include "profiles/shared/identity_poke.h"
#include "profiles/shared/program_blocks.h"
#include "profiles/shared/reply_parsers.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_managers.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_properties.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_upload.h"
#include "runtime/json_number.h"

namespace vyk {
namespace {

// The brand number passed to base_target_profile for both models.
constexpr int family_brand = 3;
// Written into every saved context; files at this version or later carry the per-memory "profiles"
// array.
constexpr std::int64_t file_version = 3;

profile_dsp_parameters make_parameters() {
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    p.sweep_start_hz = 12.451171875;
    p.sweep_end_hz = 23121.826171875;
    p.level_mode = 1;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 2.0;
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 20000.0;
    // Adds the distance unit rows that customize and convert_raw_distances later convert and
    // quantize with.
    add_stereo_distance_units(p.distance_units);
    p.filter_count = 15;
    p.supports_correction = true;
    p.reserved_flag = false;
    p.supports_phase_filter = true;
    p.phase_filter_frequency = false;
    p.measures_distances = true;
    // Separate from name_length, the 16-character limit that the Name row in customize enforces.
    p.profile_name_limit = 9;
    p.sampling_frequencies = {sampling_frequencies::khz_192()};
    // The four memories, in the order the measurement context creates its entries.
    p.speaker_profiles = ven_amp_and_preamp::memory_profiles();
    p.speakers = ven_amp_and_preamp::family_speakers();
    // combination_index maps subwoofers and subwoofer_1 to the same index 1, so these four
    // combinations give three device indices.
    p.speaker_combinations = {speaker_combinations::fronts(), speaker_combinations::subwoofers(),
                              speaker_combinations::subwoofer_1(), speaker_combinations::subwoofer_2()};
    return p;
}

// A reference dynamic_cast, so a context of another family throws std::bad_cast instead of giving
// null.
const ven_amp_and_preamp::measurement_context_implementation& own_context(const measurement_context& context) {
    return dynamic_cast<const ven_amp_and_preamp::measurement_context_implementation&>(context);
}

// The memory's arrangement is one digit, "0" to "3"; anything else leaves it.
class subchecker_command final : public basic_command {
public:
    // Asks for one memory's subwoofer arrangement, for example "VYKSM2" for Profile 3, whose
    // profile_index is 2. It keeps the entry's address, so that entry must stay where it is until
    // the command has verified its reply.
    explicit subchecker_command(ven_amp_and_preamp::profile_entry& entry)
        : basic_command(pure_query, 0, "check if subwoofer is connected",
                        fmt::format("VYKSM{}", ven_amp_and_preamp::profile_index(entry.profile))),
          entry_(&entry) {}

    VGR verify_getter(std::string_view message) override {
        // The base decides whether the message answers this command at all; the arrangement is
        // only read from a verified reply.
        const VGR verdict = basic_command::verify_getter(message);
        if (verdict != VGR::verified) return verdict;
        const std::string_view text = result();
        // Any length other than 1, or any character outside '0' to '3', is rejected and leaves
        // subs unchanged.
        if (text.size() != 1 || text[0] < '0' || text[0] > '3') return VGR::rejected;
        // The digit becomes the arrangement value, so "2" stores sub_state 2.
        entry_->subs = static_cast<ven_amp_and_preamp::sub_state>(text[0] - '0');
        return VGR::verified;
    }

private:
    ven_amp_and_preamp::profile_entry* entry_;
};

}  // namespace

stereo_amp_and_preamp::stereo_amp_and_preamp(std::unique_ptr<firmware_manager> firmware, std::string model_code,
                                             std::string model_name)
    : parameter_block_profile(std::move(firmware), family_brand, std::move(model_code), std::move(model_name),
                              make_parameters()) {}

std::unique_ptr<measurement_context> stereo_amp_and_preamp::read_measurement_context(const nlohmann::json& j) const {
    // Starts from the defaults: only Profile 1 enabled, named "Measurement A" to "Measurement D";
    // a file below version 3 keeps these entries.
    auto context = std::make_unique<ven_amp_and_preamp::measurement_context_implementation>(dsp_parameters());
    const auto version = json_number<std::int64_t>(j.at("version"));
    if (version >= file_version) {
        auto read = ven_amp_and_preamp::read_profile_array(j.at("profiles"));
        // Every default memory must be in the file (std::out_of_range otherwise); a memory saved
        // with an empty name takes its default name, so Profile 2 becomes "Measurement B".
        for (const auto& fresh : context->entries) {
            auto it = std::find_if(read.begin(), read.end(),
                                   [&fresh](const ven_amp_and_preamp::profile_entry& e) { return e.profile == fresh.profile; });
            if (it == read.end()) throw std::out_of_range("container does not have an element with the specified key");
            if (it->name.empty()) it->name = fresh.name;
        }
        // The entries read from the file replace the defaults, so their order becomes the file's
        // order.
        context->entries = std::move(read);
    }
    // The chirp level offset is required at every version; a missing key throws from the JSON
    // library.
    context->chirp_offset_db = json_number<double>(j.at("chirp_level_offset"));
    // Files without "units" keep the context's default units.
    if (j.contains("units")) {
        // The units reach the device ("VYKSUMS") and pick the distance rows.
        const auto units = json_number<std::int64_t>(j.at("units"));
        if (units < 0 || units > 1) throw std::invalid_argument("invalid value");
        context->units = static_cast<distance_units>(units);
    }
    return context;
}

void stereo_amp_and_preamp::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    const auto& c = own_context(context);
    // Replaces everything in j and always writes file_version, so a saved context reads back
    // through the "profiles" branch.
    j = {{"version", file_version},
         {"profiles", ven_amp_and_preamp::write_profile_array(c.entries)},
         {"chirp_level_offset", c.chirp_offset_db},
         {"units", static_cast<std::int32_t>(c.units)}};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
stereo_amp_and_preamp::pre_measurement_commands() const {
    auto context = std::make_unique<ven_amp_and_preamp::measurement_context_implementation>(dsp_parameters());
    // This raw pointer stays valid after the unique_ptr is moved into the returned pair, because
    // moving the pointer does not move the context; the parsers and the units lambda rely on that.
    auto* c = context.get();
    auto generator = std::make_unique<basic_pcommand_generator>();
    // Power-on with reply mode 0 and a 15 s wait, then exclusive control before any query.
    generator->add(make_power_on_command(0, 15));
    generator->add(std::make_unique<basic_command>(0, "exclusive control", "CTRL", "1", ven_amp_and_preamp::control_timeout_ms));
    // Per memory, the arrangement query and then the raw front-left distance, for example
    // "VYKSDS10" for Profile 2 and channel 0, which is front left.
    for (auto& entry : c->entries) {
        generator->add(std::make_unique<subchecker_command>(entry));
        generator->add(std::make_unique<command_parser_impl>(
            make_number_reply_parser(entry.front_left_distance), 0, "Units",
            fmt::format("VYKSDS{}{}", ven_amp_and_preamp::profile_index(entry.profile), ven_amp_and_preamp::speaker_channel(speakers::front_left()))));
    }
    // The distances above arrive in device steps; only the units say which.
    generator->add(std::make_unique<command_parser_impl>(
        [c](std::string_view text) {
            // A units reply that does not read fails the command and leaves the distances raw.
            if (!parse_distance_units_reply(text, c->units)) return false;
            // The conversion happens only here, after every VYKSDS reply has come in; it converts
            // in place, so a second call would convert values that were already converted.
            c->convert_raw_distances();
            return true;
        },
        0, "Units", "VYKSUMS"));
    // The reference level reply becomes the context's chirp offset.
    generator->add(make_reference_level_check_command(make_number_reply_parser(c->chirp_offset_db), 0));
    // Control is released only after all queries have run.
    generator->add(std::make_unique<basic_command>(0, "exclusive control", "CTRL", "0", ven_amp_and_preamp::control_timeout_ms));
    return {std::move(generator), std::move(context)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
stereo_amp_and_preamp::pre_quick_measurement_commands() const {
    auto context = std::make_unique<ven_amp_and_preamp::quick_measurement_context_implementation>();
    // Unlike the full pre-measurement list, this one also sends "0" to VYKMEN and VYKPRC before
    // the level is read; the level goes into the quick context.
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(make_power_on_command(0, 15));
    generator->add(std::make_unique<basic_command>(0, "exclusive control", "CTRL", "1", ven_amp_and_preamp::control_timeout_ms));
    generator->add(std::make_unique<basic_command>(0, "Preparing for measurement...", "VYKMEN", "0"));
    generator->add(std::make_unique<basic_command>(0, "Preparing for measurement...", "VYKPRC", "0"));
    generator->add(make_reference_level_check_command(make_number_reply_parser(context->level_offset_db), 0));
    generator->add(std::make_unique<basic_command>(0, "release exclusive control", "CTRL", "0", ven_amp_and_preamp::control_timeout_ms));
    return {std::move(generator), std::move(context)};
}

std::unique_ptr<command_generator> stereo_amp_and_preamp::sweep_commands(const measurement_context& /*context*/,
                                                                         const speaker* spkr, bool /*stop*/) const {
    // The context and stop flag are ignored; the speaker alone picks the sweep mask.
    return ven_amp_and_preamp::make_sweep_commands(spkr);
}

std::unique_ptr<command_generator> stereo_amp_and_preamp::measurement_mode_commands(
    bool enter, bool switch_correction, const measurement_context* /*context*/) const {
    auto generator = std::make_unique<basic_command_generator>();
    // Leaving only releases control, with the command's default timeout instead of
    // control_timeout_ms.
    if (!enter) {
        generator->add(0, "Releasing exclusive control...", "CTRL", "0");
        return generator;
    }
    generator->add(basic_command(0, "Powering on...", "Z1POW", "1", ven_amp_and_preamp::control_timeout_ms));
    generator->add(basic_command(0, "Acquiring exclusive control...", "CTRL", "1", ven_amp_and_preamp::control_timeout_ms));
    // VYKMEN and VYKPRC are set to "0" only when the caller asks for a correction switch.
    if (switch_correction) {
        generator->add(0, "Preparing for measurement...", "VYKMEN", "0");
        generator->add(0, "Preparing for measurement...", "VYKPRC", "0");
    }
    return generator;
}

std::unique_ptr<command_generator> stereo_amp_and_preamp::upload_commands(const measurement_context& context,
                                                                          const upload_request& request) const {
    // Throws std::bad_cast through own_context when the context belongs to another family.
    return ven_amp_and_preamp::upload_commands(dsp_parameters(), own_context(context), request);
}

std::unique_ptr<command_generator> stereo_amp_and_preamp::erase_commands() const {
    return make_prgs1_erase_commands("Erasing VYK");
}

std::vector<std::string> stereo_amp_and_preamp::property_names() const { return ven_amp_and_preamp::property_names(); }

std::shared_ptr<target_property> stereo_amp_and_preamp::lookup_property(std::string_view name) const {
    return ven_amp_and_preamp::lookup_property(name);
}

const auto_phase_manager* stereo_amp_and_preamp::get_auto_phase_manager() const {
    // One manager, built on first use and kept until exit, is shared by both models.
    static const ven_amp_and_preamp::stereo_amp_and_preamp_auto_phase_manager manager;
    return &manager;
}

std::unique_ptr<auto_level_manager> stereo_amp_and_preamp::make_auto_level_manager(
    const measurement_context* /*context*/) const {
    // Each call gets a new manager; the context is not used.
    return std::make_unique<ven_amp_and_preamp::ven_auto_level_manager>();
}

std::unique_ptr<command_generator> stereo_amp_and_preamp::poke_commands() const {
    return make_identity_poke_commands();
}

const std::vector<const target_profile*>& stereo_amp_and_preamp_profiles() {
    namespace codes = model_codes;
    // Each model gets its own firmware manager and model code; the list keeps the preamplifier
    // first and the integrated amplifier second.
    static const stereo_amp_and_preamp pre(ven_amp_and_preamp::make_fw_manager(codes::venpre01, 9), codes::venpre01,
                                           "Velqor Pre One");
    static const stereo_amp_and_preamp integrated(ven_amp_and_preamp::make_fw_manager(codes::venint01, 10), codes::venint01,
                                                  "Velqor Integrated One");
    static const std::vector<const target_profile*> list{&pre, &integrated};
    return list;
}

}  // namespace vyk
