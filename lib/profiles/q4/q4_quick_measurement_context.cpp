/*
 * Adapts the q4 measurement context to the quick-measure tool. The constructor enables every
 * stored profile and seeds a 0.0 reference level for each profile of the model type. build_queries
 * appends parsers whose callbacks capture this, so replies write reference_levels_ and
 * correction_active_ as they arrive. The command builders turn a profile number or speaker into
 * setter text, and cleanup reuses the sweep with no speaker.
 */
#include "profiles/q4/q4_quick_measurement_context.h"

#include <string>

#include <fmt/format.h>

#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "model/speaker.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_tables.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::q4_priv {
namespace {

// The quick-measurement queries await both replies, like the host check.
constexpr int query_reply_mode = 0;
// The chirp and the correction switches are read back, their echo is not awaited.
constexpr int setter_reply_mode = 1;

}  // namespace

kvr_q4_quick_measurement_context::kvr_q4_quick_measurement_context(int model_type) : context_(model_type) {
    // Any profile may be chosen in the tool, not just the ones measured.
    for (auto& entry : context_.configuration().profiles) {
        entry.enabled = true;
    }
    for (const speaker_profile* profile : q4_profiles_for(model_type)) {
        // Seeding every offered profile here lets reference_level and the reply handler use at()
        // without a missing key. A profile listed twice keeps its first entry.
        if (!reference_levels_.contains(profile)) {
            reference_levels_.insert_or_assign(profile, 0.0);
        }
    }
}

void kvr_q4_quick_measurement_context::build_queries(std::vector<std::shared_ptr<command>>& list) {
    context_.build_queries(list);
    for (const speaker_profile* profile : q4_profiles_for(model_type())) {
        list.push_back(std::make_shared<command_parser_impl>(
            [this, profile](std::string_view text) { return on_reference_level_reply(profile, text); },
            query_reply_mode, "reference level check", fmt::format("LCSP{}0", q4_profile_number(profile))));
    }
    list.push_back(std::make_shared<command_parser_impl>(
        [this](std::string_view text) { return on_validity_reply(text); }, query_reply_mode, "VYK valid check",
        "Z1VYKVAL"));
}

// A reply that is not a decimal number fails the query and leaves the previous level, 0.0 until
// one arrives, in place.
bool kvr_q4_quick_measurement_context::on_reference_level_reply(const speaker_profile* profile,
                                                                std::string_view text) {
    const auto level = read_decimal_reply(text);
    if (!level) {
        return false;
    }
    reference_levels_.at(profile) = *level;
    return true;
}

bool kvr_q4_quick_measurement_context::on_validity_reply(std::string_view text) {
    const auto number = read_hex_reply(text);
    if (!number) {
        return false;
    }
    // Any nonzero magnitude counts as an active correction; only 0 clears it.
    correction_active_ = number->magnitude != 0;
    return true;
}

std::vector<const speaker_profile*> kvr_q4_quick_measurement_context::speaker_profiles() const {
    return q4_profiles_for(model_type());
}

std::vector<const speaker*> kvr_q4_quick_measurement_context::speakers(const speaker_profile* profile) const {
    return context_.enabled_speakers(profile);
}

std::unique_ptr<command_generator> kvr_q4_quick_measurement_context::sweep_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/, const speaker* spkr) const {
    auto generator = make_basic_command_generator();
    generator->add(setter_reply_mode, "Start/Stop log chirp", "Z1VYKCRP", q4_chirp_bits_text(spkr));
    return generator;
}

std::unique_ptr<command_generator> kvr_q4_quick_measurement_context::prepare_commands(
    bool correction, const speaker_profile* profile) const {
    const int number = q4_profile_number(profile);
    // For profile number 2, correction sends "2" to both switches and no correction sends "0". The
    // number is looked up even when correction is off.
    const std::string value = fmt::format("{}", correction ? number : 0);
    auto generator = make_basic_command_generator();
    generator->add(setter_reply_mode, "Enable/Disable EQ", "Z1VYKMEN", value);
    generator->add(setter_reply_mode, "Enable/Disable Processing", "Z1VYKPRC", value);
    return generator;
}

std::unique_ptr<command_generator> kvr_q4_quick_measurement_context::cleanup_commands(
    bool with_correction, const speaker_profile* profile) const {
    // sweep_commands reads only the speaker, so passing none turns this into the chirp-stop
    // command for any profile.
    return sweep_commands(with_correction, profile, vyk::speakers::none());
}

}  // namespace vyk::q4_priv
