/*
 * Converts between a chirp offset in dB and the level sent to the device, and back from the
 * device's reply. For two models the offset itself is the level. For the others it is clamped
 * below at −18.5 and shifted by the −31.5 reference. Both functions read and write the caller's
 * offset through a reference.
 */
#include "profiles/q4/q4_auto_level_manager.h"

#include <fmt/format.h>

#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "profiles/q4/q4_model.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::q4_priv {
namespace {

constexpr const char* chirp_level_mnemonic = "Z1VYKCLO";
// The models that take the offset itself as the level.
bool sends_offset(int model_type) {
    return model_type == q4_model_types::compact_mni || model_type == q4_model_types::two_channel;
}
constexpr double lowest_offset = -18.5;
constexpr double reference_level = -31.5;
constexpr double loudest_reported_level = -10.0;
constexpr double offset_for_loud_level = -6.0;

}  // namespace

// For a receiver, −20 is raised to −18.5 and returns −50.0, and the caller's offset becomes −18.5.
// NaN also fails the >= test and is raised the same way.
double q4_chirp_level_for(int model_type, double& offset_db) {
    if (sends_offset(model_type)) {
        return offset_db;
    }
    if (!(offset_db >= lowest_offset)) {
        offset_db = lowest_offset;
    }
    return offset_db + reference_level;
}

// For a receiver, a reply of −40 gives an offset of −8.5. A reply of −5 gives −6 on any model. An
// unreadable reply returns false and leaves the offset untouched.
bool q4_parse_chirp_level_reply(int model_type, std::string_view text, double& offset_db) {
    const auto level = read_decimal_reply(text);
    if (!level) {
        return false;
    }
    if (*level > loudest_reported_level) {
        offset_db = offset_for_loud_level;
    } else {
        offset_db = sends_offset(model_type) ? *level : *level - reference_level;
    }
    return true;
}

std::unique_ptr<command_generator> kvr_q4_auto_level_manager::set_chirp_level_commands(double& offset_db) const {
    const double level = q4_chirp_level_for(model_type_, offset_db);
    auto generator = make_basic_command_generator();
    // The level is formatted to one decimal, so −50.0 is sent as "-50.0".
    generator->add(0, "Setting chirp level", chirp_level_mnemonic, fmt::format("{:.1f}", level));
    return generator;
}

std::unique_ptr<command_generator> kvr_q4_auto_level_manager::update_chirp_level_offset(double& offset_db) const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    // The parser holds offset_db by reference, so the caller's variable must outlive every run of
    // this generator.
    generator->add(std::make_unique<command_parser_impl>(
        [model_type = model_type_, &offset_db](std::string_view text) {
            return q4_parse_chirp_level_reply(model_type, text, offset_db);
        },
        0, "chirp level check", chirp_level_mnemonic));
    return generator;
}

}  // namespace vyk::q4_priv
