/*
 * Holds the wireless speakers' measurement state and the commands that fill and use it.
 * hx_measurement_context stores the subwoofer and switch flags and a position count.
 * subchecker_command and lrchecker_command parse the "SUB" and "LSR" replies into it through
 * apply_subwoofer_reply and apply_switch_reply. Its speaker list, plan, customisation and speaker
 * ids all follow from those flags. sweep_commands maps a speaker to a "VYKCRP" code for both
 * context kinds, and vyken_target_property_boolean reads and sets "VYKEN", also accepting the
 * short "VYK0"/"VYK1" replies.
 */
#include "profiles/hx/hx_contexts.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/measurement_bindings.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/shared/positions_json.h"

namespace vyk {
namespace hx {
namespace {

// Lets callers pass null to mean no speaker.
const speaker* sweep_speaker_or_none(const speaker* spkr) { return spkr ? spkr : speakers::none(); }

// The one-character value of a configuration reply, or nothing.
bool single_character(std::string_view value, char& c) {
    if (value.size() != 1) {
        return false;
    }
    c = value.front();
    return true;
}

}  // namespace

// Until the SUB and LSR replies arrive, a regular model assumes no subwoofer and both fronts,
// while the single unit assumes its woofer and no fronts.
hx_measurement_context::hx_measurement_context(bool single)
    : single_unit(single), has_subwoofer(single), left(!single), right(!single) {}

// Delegates first so single_unit and the defaults are set; j.at throws for a missing "hassub",
// "left" or "right", and the stored "version" is never checked.
hx_measurement_context::hx_measurement_context(bool single, const nlohmann::json& j) : hx_measurement_context(single) {
    // The count keeps the rule every stored context keeps (positions_json.h).
    positions_ = read_positions(j, default_positions);
    has_subwoofer = j.at("hassub").get<bool>();
    left = j.at("left").get<bool>();
    right = j.at("right").get<bool>();
}

nlohmann::json hx_measurement_context::to_json() const {
    // Writes the keys the JSON constructor reads back, plus "version" 1.
    return nlohmann::json{
        {"version", 1}, {"num_pos", positions_}, {"hassub", has_subwoofer}, {"left", left}, {"right", right}};
}

std::unique_ptr<measurement_context> hx_measurement_context::clone() const {
    return std::make_unique<hx_measurement_context>(*this);
}

region_of_room hx_measurement_context::region_of(const speaker_profile* /*profile*/, const speaker* /*spkr*/) const {
    return region_of_room::AUDIO_DEVICE;
}

const crossover_option_set& hx_measurement_context::crossover_options(const speaker_profile* /*profile*/,
                                                                      const speaker_combination* /*combination*/) const {
    return hx::crossover_options(single_unit);
}

std::vector<const speaker*> hx_measurement_context::measured_speakers() const {
    // The single unit ignores the flags and always measures the bass tower alone.
    if (single_unit) {
        return {speakers::bass_tower()};
    }
    // The order is left, right, subwoofer; e.g. SUB "1" with LSR "1" gives front left, then
    // subwoofer.
    std::vector<const speaker*> list;
    if (left) list.push_back(speakers::front_left());
    if (right) list.push_back(speakers::front_right());
    if (has_subwoofer) list.push_back(speakers::subwoofer());
    return list;
}

dictionary<const speaker_profile*, std::vector<const speaker*>> hx_measurement_context::speakers() const {
    return {{speaker_profiles::profile_1(), measured_speakers()}};
}

std::vector<measurement_info> hx_measurement_context::measurements() const {
    return single_profile_plan(measured_speakers(), positions_);
}

// The single unit's bass tower is reported as FRONT_LEFT and a regular model's subwoofer as
// SUBWOOFER_LEFT; anything else is NONE.
SPEAKER_ID hx_measurement_context::speaker_id(const speaker* spkr, const speaker_profile* /*profile*/) const {
    if (single_unit) {
        return spkr == speakers::bass_tower() ? SPEAKER_ID::FRONT_LEFT : SPEAKER_ID::NONE;
    }
    if (spkr == speakers::front_left()) return SPEAKER_ID::FRONT_LEFT;
    if (spkr == speakers::front_right()) return SPEAKER_ID::FRONT_RIGHT;
    if (spkr == speakers::subwoofer()) return SPEAKER_ID::SUBWOOFER_LEFT;
    return SPEAKER_ID::NONE;
}

bool hx_measurement_context::equals(const measurement_context& other) const {
    // A context of another family is simply a different configuration.
    const auto* o = dynamic_cast<const hx_measurement_context*>(&other);
    // single_unit is not compared, only the three flags and the position count.
    return o != nullptr && has_subwoofer == o->has_subwoofer && left == o->left && right == o->right &&
           positions_ == o->positions_;
}

measurement_context::customize_results hx_measurement_context::customize() {
    customize_results results;
    clear(results);
    std::vector<const speaker*> room;
    if (left) room.push_back(speakers::front_left());
    if (right) room.push_back(speakers::front_right());
    // Unlike measured_speakers, this reads the flags on the single unit too; a freshly built
    // single-unit context yields just the bass tower.
    if (has_subwoofer) room.push_back(single_unit ? speakers::bass_tower() : speakers::subwoofer());
    results.device_speakers = std::make_unique<speaker_list>(std::move(room));
    results.general.push_back(make_number_of_positions_binding(positions_, true));
    return results;
}

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    return {speaker_profiles::profile_1()};
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(const speaker_profile* /*profile*/) const {
    if (single_unit_) {
        return {speakers::bass_tower()};
    }
    return {speakers::front_left(), speakers::front_right(), speakers::subwoofer()};
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(bool stop,
                                                                                           const speaker* spkr) const {
    return hx::sweep_commands(single_unit_, stop ? speakers::none() : spkr);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool /*correction*/, const speaker_profile* /*profile*/) const {
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, "exclusive control", "CTRL", "1");
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(bool /*flag*/) const {
    // With speakers::none(), sweep_commands always returns a generator carrying "VYKCRP" 0, so the
    // release is appended after the stop.
    auto generator = hx::sweep_commands(single_unit_, speakers::none());
    generator->add(0, "exclusive control", "CTRL", "0");
    return generator;
}

// Codes: none gives "0"; front left, or any speaker on the single unit, gives "1"; front right
// gives "2"; subwoofer gives "3"; any other speaker yields null. E.g. a regular model's subwoofer
// sends "VYKCRP" "3".
std::unique_ptr<basic_command_generator> sweep_commands(bool single_unit, const speaker* spkr) {
    spkr = sweep_speaker_or_none(spkr);
    const char* value = nullptr;
    if (spkr == speakers::none()) {
        value = "0";
    } else if (single_unit || spkr == speakers::front_left()) {
        value = "1";
    } else if (spkr == speakers::front_right()) {
        value = "2";
    } else if (spkr == speakers::subwoofer()) {
        value = "3";
    } else {
        return nullptr;
    }
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, fmt::format("Starting the VYK sweep for speaker '{}'", spkr->name()), "VYKCRP", value);
    return generator;
}

const crossover_option_set& crossover_options(bool single_unit) {
    // Both sets are built once; the single unit's ranges run 250 to 350 and the regular models'
    // run 20 to 200.
    static const crossover_option_set regular(1, make_int_range(20, 200), make_int_range(20, 200));
    static const crossover_option_set single(1, make_int_range(250, 350), make_int_range(250, 350));
    return single_unit ? single : regular;
}

bool apply_subwoofer_reply(std::string_view value, hx_measurement_context& context) {
    char c = 0;
    // Only the exact replies "0" and "1" are accepted; on anything else the context is left
    // unchanged.
    if (!single_character(value, c) || (c != '0' && c != '1')) {
        return false;
    }
    context.has_subwoofer = c == '1';
    return true;
}

bool apply_switch_reply(std::string_view value, hx_measurement_context& context) {
    char c = 0;
    if (!single_character(value, c)) {
        return false;
    }
    // Both "0" and "3" mean both fronts, "1" means left only and "2" right only; other characters
    // are rejected with the flags untouched.
    switch (c) {
        case '0':
        case '3':
            context.left = true;
            context.right = true;
            return true;
        case '1':
            context.left = true;
            context.right = false;
            return true;
        case '2':
            context.left = false;
            context.right = true;
            return true;
        default:
            return false;
    }
}

subchecker_command::subchecker_command(hx_measurement_context& context)
    : basic_command(pure_query, 0, "check if subwoofer is connected", "SUB"), context_(&context) {}

command::VGR subchecker_command::verify_getter(std::string_view message) {
    const VGR verdict = basic_command::verify_getter(message);
    if (verdict != VGR::verified) {
        return verdict;
    }
    // A reply the base check already failed keeps its verdict; a verified one whose value is not
    // "0" or "1" becomes rejected.
    return apply_subwoofer_reply(result(), *context_) ? VGR::verified : VGR::rejected;
}

lrchecker_command::lrchecker_command(hx_measurement_context& context)
    : basic_command(pure_query, 0, "check switch position", "LSR"), context_(&context) {}

command::VGR lrchecker_command::verify_getter(std::string_view message) {
    const VGR verdict = basic_command::verify_getter(message);
    if (verdict != VGR::verified) {
        return verdict;
    }
    // Same pattern as the subwoofer check, using the switch-position parser instead.
    return apply_switch_reply(result(), *context_) ? VGR::verified : VGR::rejected;
}

firmware_manager::setup update_setup() {
    auto before = std::make_unique<basic_command_generator>();
    before->add(0, "Acquiring exclusive control...", "CTRL", "1");
    // No after step: unlike the firmware-only family, this set-up does not release control.
    return {std::move(before), nullptr, std::make_unique<firmware_update_context>()};
}

}  // namespace hx

vyken_target_property_boolean::check_cur_value::check_cur_value(property_value& value)
    : basic_command(pure_query, 0, "Check VYKEN state", "VYKEN"), value_(&value) {}

// The setter form sends setter_value with "VYKEN"; the other constructor only queries.
vyken_target_property_boolean::check_cur_value::check_cur_value(property_value& value, std::string setter_value)
    : basic_command(0, "Check VYKEN state", "VYKEN", std::move(setter_value)), value_(&value) {}

command::VGR vyken_target_property_boolean::check_cur_value::verify_getter(std::string_view message) {
    const VGR verdict = basic_command::verify_getter(message);
    std::string_view captured;
    // A verified reply yields its result; failing that, the bare short forms "VYK0" and "VYK1" are
    // accepted as 0 and 1 and reported as verified.
    if (verdict == VGR::verified) {
        captured = result();
    } else if (message == "VYK0") {
        captured = "0";
    } else if (message == "VYK1") {
        captured = "1";
    } else {
        // Any other reply records false and passes the base verdict on.
        value_->emplace<bool>(false);
        return verdict;
    }
    // Only "1" reads as on; e.g. a verified result of "0" or "2" stores false.
    value_->emplace<bool>(captured == "1");
    return VGR::verified;
}

std::unique_ptr<command_generator> vyken_target_property_boolean::check_value() {
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(std::make_unique<check_cur_value>(value_));
    return generator;
}

std::unique_ptr<command_generator> vyken_target_property_boolean::set_value(property_value v) {
    // std::get throws std::bad_variant_access if v does not hold a bool.
    const bool on = std::get<bool>(v);
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(std::make_unique<set_cur_value>(value_, on));
    return generator;
}

}  // namespace vyk
