/*
 * Builds the command lists for this family's managers: the chirp level, auto phase alignment, the
 * check for stored corrections, the host firmware minimum check and the firmware manager with its
 * pre-update steps. Auto phase runs in two stages: measurements turns each enabled memory's
 * subwoofer arrangement into alignment steps, and measurement_commands turns one trial into device
 * commands. The version checker can report through an optional flag, and
 * host_minimum_version_commands clears that flag before the check runs.
 */
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_managers.h"

#include <utility>

#include <fmt/format.h>

#include "device/command_builders.h"
#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "pals/common/logger.h"
#include "profiles/shared/reply_parsers.h"
#include "profiles/shared/subwoofer_contexts.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"

namespace vyk::ven_amp_and_preamp {
namespace {

constinit logger_handle stereo_amp_and_preamp_managers_log{"VEN"};

constexpr double finest_phase_step = 5.0;

// Where the too-old line says it comes from, whichever translation unit
// builds it. The line must not be 0: the logger takes a location at line 0
// for none and prints neither file nor function.
spdlog::source_loc version_check_location(int line) {
    return {"profiles/stereo_amp_and_preamp", line,
            "vyk::ven_amp_and_preamp::stereo_amp_and_preamp_version_minimum::operator ()"};
}

// Prints the three parts separated by dots, so version 1.8.30 prints as "1.8.30".
std::string version_text(const version_t& v) { return fmt::format("{}.{}.{}", v.major, v.minor, v.build); }

// Before an update, the device is powered on and then exclusive control is taken, each step with
// the 15 s control timeout; no list is given for after.
firmware_manager::setup update_setup() {
    auto before = std::make_unique<basic_command_generator>();
    before->add(basic_command(0, "Powering on...", "Z1POW", "1", control_timeout_ms));
    before->add(basic_command(0, "Acquiring exclusive control...", "CTRL", "1", control_timeout_ms));
    return {std::move(before), nullptr, std::make_unique<firmware_update_context>()};
}

}  // namespace

// offset_db is only read here and is sent with one decimal, so -3.14 goes out as "-3.1".
std::unique_ptr<command_generator> ven_auto_level_manager::set_chirp_level_commands(double& offset_db) const {
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, "Setting chirp level", "VYKCLS", fmt::format("{:.1f}", offset_db));
    return generator;
}

// offset_db is passed by reference to make_level_read_back.
std::unique_ptr<command_generator> ven_auto_level_manager::update_chirp_level_offset(double& offset_db) const {
    return make_level_read_back(offset_db);
}

std::vector<auto_phase::alignment_step> stereo_amp_and_preamp_auto_phase_manager::measurements(
    const measurement_context& context,
    const dictionary<const speaker_profile*, customization_info>& customizations) const {
    // The reference cast throws std::bad_cast for a context of another class.
    const auto& c = dynamic_cast<const measurement_context_implementation&>(context);
    namespace s = speakers;
    std::vector<auto_phase::alignment_step> steps;
    for (const auto& [profile, customization] : customizations) {
        // entry throws std::out_of_range for a customized profile that has no entry; disabled
        // memories yield no steps.
        const profile_entry& e = c.entry(profile);
        if (!e.enabled) continue;
        const auto* fronts = customization.speaker_combination_infos.find(speaker_combinations::fronts());
        // The fronts' fx is passed on as x for every step of the memory; x is 0 when the
        // customization has no fronts combination.
        const double x = fronts ? static_cast<double>(fronts->fx) : 0.0;
        const std::vector<const speaker*> both{s::front_left(), s::front_right()};
        const auto step = [&, p = profile](std::vector<const speaker*> mains, const speaker* sub) {
            steps.push_back({p, std::move(mains), sub, finest_phase_step, x});
        };
        // A one_sub memory gives one step with both fronts, two_mono gives two steps each with
        // both fronts, two_stereo pairs each front with the subwoofer on its side, and none gives
        // no step.
        switch (e.subs) {
            case sub_state::none:
                break;
            case sub_state::one_sub:
                step(both, s::subwoofer());
                break;
            case sub_state::two_mono:
                step(both, s::subwoofer_1());
                step(both, s::subwoofer_2());
                break;
            case sub_state::two_stereo:
                step({s::front_left()}, s::subwoofer_left());
                step({s::front_right()}, s::subwoofer_right());
                break;
        }
    }
    return steps;
}

std::unique_ptr<command_generator> stereo_amp_and_preamp_auto_phase_manager::measurement_commands(
    const auto_phase::measurement& trial) const {
    int bits = 0;
    // The main speakers' mask bits are ORed together and then combined with the subwoofer's bit
    // for the sweep.
    for (const auto* spkr : trial.speakers) bits |= speaker_sweep_mask(spkr);
    const int sub = speaker_sweep_mask(trial.subwoofer);
    auto generator = std::make_unique<basic_command_generator>();
    const int m = profile_index(trial.profile);
    // Phase and polarity are sent only when the sweep mask is nonzero.
    if ((bits | sub) != 0) {
        // A phase of 180 or more is sent as an inverted polarity plus the remainder, so 225
        // becomes phase 45 with polarity 1.
        const bool inverted = trial.phase >= 180.0;
        const double phase = inverted ? trial.phase - 180.0 : trial.phase;
        const int polarity = inverted ? 1 : 0;
        // Subwoofer outputs 2 and 3 become 0 and 1, so memory 1 with channel 3 is addressed as
        // "VYKSPH11".
        const int k = speaker_channel(trial.subwoofer) - 2;
        generator->add(0, fmt::format("Setting phase to {}", phase), fmt::format("VYKSPH{}{}", m, k),
                       fmt::format("{}", phase));
        generator->add(0, fmt::format("Setting polarity to {}", polarity), fmt::format("VYKSPO{}{}", m, k),
                       fmt::format("{}", polarity));
    }
    generator->add(0, "Enabling VYK EQ...", "VYKMEN", "1");
    // Processing numbers memories from 1, so memory index 0 sends "1".
    generator->add(0, fmt::format("Enabling processing from {}...", trial.profile->name()), "VYKPRC",
                   fmt::format("{}", m + 1));
    generator->add(0, "set volume", "VYKCLS", fmt::format("{:.1f}", -5.0));
    // With no main speakers, the message shows an empty name.
    const std::string_view main_name = trial.speakers.empty() ? std::string_view() : trial.speakers.front()->name();
    generator->add(0,
                   fmt::format("Starting the VYK sweep for speakers '{}' and '{}'", main_name, trial.subwoofer->name()),
                   "VYKCRP", fmt::format("{:04X}", bits | sub));
    return generator;
}

std::unique_ptr<command_generator> stereo_amp_and_preamp_auto_phase_manager::check_uploaded_commands(
    const measurement_context& /*context*/, bool& uploaded) const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(std::make_unique<command_parser_impl>(
        [&uploaded](std::string_view text) {
            const auto n = read_hex_reply(text);
            // A signed reply is no count of stored corrections.
            if (!n || n->negative) return false;
            uploaded = n->magnitude != 0;
            return true;
        },
        0, "Check if VYK has been uploaded", "VYKVAL"));
    return generator;
}

// An unparsable reply is logged and returns nullopt. A version at or above the minimum sets the
// flag when one is given and is returned. A lower version is logged with a fixed location and is
// returned only when a flag pointer exists.
std::optional<version_t> stereo_amp_and_preamp_version_minimum::operator()(std::string_view text) const {
    version_t detected;
    if (!make_version_reply_parser(detected)(text)) {
        stereo_amp_and_preamp_managers_log.get()->log(spdlog::level::err,
                        "version check failed. invalid version version: {}, minimum: {}", text,
                        version_text(minimum_));
        return std::nullopt;
    }
    if (detected >= minimum_) {
        if (supported_ != nullptr) *supported_ = true;
        return detected;
    }
    stereo_amp_and_preamp_managers_log.get()->log(version_check_location(__LINE__), spdlog::level::err,
                    "version check failed. version: {} detected: {}, minimum: {}", text, version_text(detected),
                    version_text(minimum_));
    // With a flag the caller learns it from the flag; without one the reply fails.
    if (supported_ != nullptr) return detected;
    return std::nullopt;
}

// "IDS" is sent as a pure query, and its reply is checked against host_minimum_version.
host_minimum_command::host_minimum_command(bool* supported)
    : contained_value_checker_command<version_t>(
          pure_query, 0, "checking host fw minimum", "IDS",
          stereo_amp_and_preamp_version_minimum(host_minimum_version, supported)) {}

std::unique_ptr<command_generator> stereo_amp_and_preamp__firmware_manager::host_minimum_version_commands(
    bool& supported) const {
    // The flag starts false, so it ends true only when a reply meets the minimum; the command
    // keeps its address, so supported must outlive the generator.
    supported = false;
    auto generator = std::make_unique<shared_command_generator>();
    generator->add(std::make_shared<host_minimum_command>(&supported));
    return generator;
}

std::unique_ptr<stereo_amp_and_preamp__firmware_manager> make_fw_manager(std::string model_code,
                                                                         std::uint32_t product_id) {
    const version_t file_version = version_t::parse("1.8.30");
    // A model code such as "ABC" gives the file name "ABC v1.8.30.upd".
    std::string file_name = fmt::format("{} v{}", model_code, version_text(file_version)) + ".upd";
    return std::make_unique<stereo_amp_and_preamp__firmware_manager>(
        version_t::parse("999.999.999"), std::move(file_name), file_version, 2, product_id, 128, update_setup,
        batching_options{});
}

}  // namespace vyk::ven_amp_and_preamp
