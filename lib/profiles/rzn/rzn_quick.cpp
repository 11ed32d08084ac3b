/*
 * Builds the quick measurement flow, in which every zone the device reports becomes a speaker
 * profile of its own. zone_checks queues one set of queries per zone, and the replies are written
 * into read_zones_. Its final step, validate_zones, copies those replies into zones, folds bridged
 * neighbours away and names one profile object per remaining zone. For each profile, zone_of finds
 * the zone that the prepare, sweep and cleanup commands address. rzn_auto_phase_manager and
 * rzn_auto_level_manager instead build their phase, sweep and chirp level commands for the
 * measured zone of a full measurement context.
 */
#include "profiles/rzn/rzn_quick.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "device/command_builders.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/rzn/rzn_commands.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::rzn_internal {
namespace {

// The phase step size passed with the subwoofer alignment step.
constexpr double finest_phase_step = 5.0;

}  // namespace

quick_measurement_context_implementation::quick_measurement_context_implementation(bool z8_model)
    : z8(z8_model), zones(default_zones<quick_zone_t>(z8_model)), read_zones_(zones) {}

std::unique_ptr<basic_pcommand_generator> quick_measurement_context_implementation::zone_checks() {
    auto generator = std::make_unique<basic_pcommand_generator>();
    // Each zone gets the queries from add_zone_checks plus "Z{n}VYKVAL", all writing into
    // read_zones_ rather than zones.
    for (auto& zone : read_zones_) {
        add_zone_checks(*generator, zone);
        const std::uint64_t n = zone.zone_index + 1;
        generator->add(std::make_unique<rzn_value_checker_command<bool, basic_validator<bool>>>(
            fmt::format("zone {}: checking vyk valid setting", n), fmt::format("Z{}VYKVAL", n), zone.vyk_valid,
            basic_validator<bool>{}));
    }
    // Added after every query. It holds `this`, so the context must outlive the generator.
    generator->add(std::make_unique<action_command>("Validating zones", [this](std::string_view) {
        validate_zones();
        return true;
    }));
    return generator;
}

void quick_measurement_context_implementation::validate_zones() {
    // Starts again from the raw replies each time, so compacting twice never folds the list again.
    zones = read_zones_;
    compact_bridged(zones);
    // Existing profile objects are renamed and reused, and new ones are added only for extra
    // zones. The vector never shrinks, so pointers handed out earlier stay valid.
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (i < zone_profiles_.size()) {
            zone_profiles_[i]->rename(zones[i].name);
        } else {
            zone_profiles_.push_back(std::make_unique<rzn_zone_prentending_to_be_a_speaker_profile>(zones[i].name));
        }
    }
    // Only the first offered_ profiles are exposed. Profiles past that count from an earlier,
    // longer list are kept but hidden.
    offered_ = zones.size();
}

const quick_zone_t& quick_measurement_context_implementation::zone_of(const speaker_profile* profile) const {
    // A profile that is not offered, or not found, falls back to the first zone. The lookup throws
    // only when there are no zones at all.
    for (std::size_t i = 0; i < offered_ && i < zones.size(); ++i) {
        if (zone_profiles_[i].get() == profile) return zones[i];
    }
    if (zones.empty()) throw std::out_of_range("invalid vector subscript");
    return zones.front();
}

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    std::vector<const speaker_profile*> list;
    for (std::size_t i = 0; i < offered_; ++i) list.push_back(zone_profiles_[i].get());
    return list;
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(const speaker_profile* profile) const {
    const auto& zone = zone_of(profile);
    std::vector<const speaker*> list;
    // A bridged mono zone is measured as one speaker, and every other zone as left and right. A
    // subwoofer is appended when the zone has one.
    if (zone.bridged && zone.mode == audio_mode_t::mono) {
        list.push_back(speakers::speaker());
    } else {
        list.push_back(speakers::left());
        list.push_back(speakers::right());
    }
    if (zone.sub) list.push_back(speakers::subwoofer());
    return list;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(
    bool /*with_correction*/, const speaker_profile* profile, const speaker* spkr) const {
    // A null speaker is measured as speakers::none().
    if (spkr == nullptr) spkr = speakers::none();
    return measure_impl(zone_of(profile).zone_index + 1, sweep_channel_code(spkr), spkr->name());
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool correction, const speaker_profile* profile) const {
    const std::uint64_t n = zone_of(profile).zone_index + 1;
    // The same value switches correction ("VYKMEN") and processing ("VYKPRC"), either both on or
    // both off.
    const char* value = correction ? "1" : "0";
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, "Powering on the zone ...", fmt::format("Z{}POW", n), "1");
    generator->add(0, "Acquiring exclusive control...", fmt::format("CTRL{}", n), "1");
    generator->add(0, "Preparing for measurement...", fmt::format("Z{}VYKMEN", n), value);
    generator->add(0, "Preparing for measurement...", fmt::format("Z{}VYKPRC", n), value);
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(
    bool /*with_correction*/, const speaker_profile* profile) const {
    const std::uint64_t n = zone_of(profile).zone_index + 1;
    // Stops the sweep with code 0, including its wait for the tone to end, before releasing
    // exclusive control.
    auto generator = measure_impl(n, 0, "none");
    generator->add(std::make_unique<basic_command>(0, "Releasing exclusive control...", fmt::format("CTRL{}", n), "0"));
    return generator;
}

std::vector<auto_phase::alignment_step> rzn_auto_phase_manager::measurements(
    const measurement_context& context,
    const dictionary<const speaker_profile*, customization_info>& customizations) const {
    const auto& c = rzn_context(context);
    // A zone without a subwoofer has nothing to align, so the result is empty.
    if (!c.measured_zone().sub) return {};
    const auto& customization = customizations.at(speaker_profiles::profile_1());
    const auto* fronts = customization.speaker_combination_infos.find(speaker_combinations::fronts());
    // If the customization has no fronts entry, 0 is used as the crossover.
    const double crossover = fronts ? static_cast<double>(fronts->fx) : 0.0;
    // right_only measures the right speaker against the subwoofer. Every other mode uses the left
    // speaker.
    const speaker* main =
        c.user_measured_mode == user_measured_mode_t::right_only ? speakers::right() : speakers::left();
    return {{speaker_profiles::profile_1(), {main}, speakers::subwoofer(), finest_phase_step, crossover}};
}

std::unique_ptr<command_generator> rzn_auto_phase_manager::measurement_commands(
    const auto_phase::measurement& trial) const {
    const std::uint64_t n = rzn_context(*trial.context).measured_zone_number();
    unsigned bits = 0;
    // The channel codes of the main speakers and the subwoofer are ORed into one value for the
    // sweep.
    for (const auto* spkr : trial.speakers) bits |= sweep_channel_code(spkr);
    bits |= sweep_channel_code(trial.subwoofer);

    auto generator = std::make_unique<basic_command_generator>();
    if (bits != 0) {
        // Phases of 180 degrees or more are sent as polarity inversion plus the remainder. For
        // example, 225 sends "Z{n}SPH" "45" and "Z{n}SPO" "1", while 90 sends "90" and "0".
        const bool inverted = trial.phase >= 180.0;
        const double phase = inverted ? trial.phase - 180.0 : trial.phase;
        const std::string phase_text = fmt::format("{}", phase);
        generator->add(0, fmt::format("Setting phase to {}", phase_text), fmt::format("Z{}SPH", n), phase_text);
        generator->add(0, fmt::format("Setting polarity to {}", inverted ? 1 : 0), fmt::format("Z{}SPO", n),
                       inverted ? "1" : "0");
        generator->add(0, "Preparing for measurement...", fmt::format("Z{}VYKMEN", n), "1");
        generator->add(0, "Preparing for measurement...", fmt::format("Z{}VYKPRC", n), "1");
        const auto main_name = trial.speakers.empty() ? std::string_view() : trial.speakers.front()->name();
        generator->add(0,
                       fmt::format("Starting the VYK sweep for zone {}, speakers '{}' and '{}'", n, main_name,
                                   trial.subwoofer->name()),
                       fmt::format("Z{}VYKCRP", n), fmt::format("{:X}", bits));
    } else {
        // With no channel bits, the same "VYKCRP" command is sent with value "0".
        generator->add(0, fmt::format("Stopping the VYK sweep for zone '{}'", n), fmt::format("Z{}VYKCRP", n),
                       fmt::format("{:X}", bits));
    }
    return generator;
}

std::unique_ptr<command_generator> rzn_auto_phase_manager::check_uploaded_commands(const measurement_context& context,
                                                                                  bool& uploaded) const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(std::make_unique<command_parser_impl>(
        [&uploaded](std::string_view text) {
            const auto n = read_hex_reply(text);
            if (!n) return false;
            uploaded = n->magnitude != 0;
            return true;
        },
        0, "Check if VYK has been uploaded", fmt::format("Z{}VYKVAL", rzn_context(context).measured_zone_number())));
    return generator;
}

std::unique_ptr<command_generator> rzn_auto_level_manager::set_chirp_level_commands(double& offset_db) const {
    auto generator = std::make_unique<basic_command_generator>();
    // The offset is sent with one decimal place, so -3.26 goes out as "-3.3".
    generator->add(0, "Setting chirp level", fmt::format("Z{}COFF", context_->measured_zone_number()),
                   fmt::format("{:.1f}", offset_db));
    return generator;
}

std::unique_ptr<command_generator> rzn_auto_level_manager::update_chirp_level_offset(double& offset_db) const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    // Queries "Z{n}COFF" and hands offset_db to make_number_reply_parser, so the caller's variable
    // must outlive the generator.
    generator->add(std::make_unique<command_parser_impl>(make_number_reply_parser(offset_db), 0,
                                                         "reference level check",
                                                         fmt::format("Z{}COFF", context_->measured_zone_number())));
    return generator;
}

}  // namespace vyk::rzn_internal
