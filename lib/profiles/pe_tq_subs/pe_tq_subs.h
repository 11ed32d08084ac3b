#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/quick_measurement_context.h"
#include "model/biquad.h"
#include "profiles/shared/single_profile_context.h"
#include "profiles/shared/subwoofer_contexts.h"

namespace vyk {

/// The device profile of the HID subwoofers. They speak no text protocol:
/// each command is a string of hexadecimal byte pairs that the HID
/// connection sends as one report. One immutable object per model.
class pe_tq_subs final : public parameter_block_profile {
public:
    pe_tq_subs(std::string model_code, std::string model_name);

    /// "num_pos" (5 when missing, else 1 to 20: position_count_from_json) and
    /// nothing else.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// {"version": 1, "num_pos"}; `context` must come from this family
    /// (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// Only the speaker is read: "None" stops the tone, "Subwoofer" starts it,
    /// any other speaker gets an empty list.
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction,
                                                                 const measurement_context* context) const override;
    /// Only the filters are read: the old correction removed, then one message
    /// per section of ("Profile 1", "Subwoofer", "48 kHz"), however many.
    /// Throws std::invalid_argument "bad eq" when that entry is missing or has
    /// no section (nothing is sent).
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;
};

namespace pe_tq_subs_detail {

profile_dsp_parameters make_parameters();

/// Two upper-case hexadecimal digits of the low 8 bits of `value`.
void append_hex_byte(std::string& text, unsigned value);
/// The 8 bytes of the IEEE 754 double, least significant first.
void append_hex_double(std::string& text, double value);

/// The section message (without ";"): 09 09, the index twice, b0, b1, b2,
/// a1, a2 as doubles and their sum in that order.
std::string section_message(const biquad_t& section, std::size_t index);

/// Appends a raw setter of the hexadecimal text (";" added), reply mode 0.
void add_hex_command(basic_pcommand_generator& generator, std::string hex, std::string description);
/// Appends 29 29 "Removing old eq".
void add_remove_eq_command(basic_pcommand_generator& generator);

/// The powered subwoofers' slots without their sweep level (a set offset is
/// dropped); equal only to a context of this family with the same number of
/// positions, so that a context of another subwoofer family is never kept.
class measurement_context_implementation final : public subwoofer_measurement_context {
public:
    explicit measurement_context_implementation(std::size_t positions) { positions_ = positions; }

    std::unique_ptr<measurement_context> clone() const override;
    bool equals(const measurement_context& other) const override;
};

class quick_measurement_context_implementation final : public quick_measurement_context {
public:
    std::vector<const speaker_profile*> speaker_profiles() const override;
    bool has_level_offset(const speaker_profile* /*profile*/) const override { return false; }
    double level_offset(bool /*with_correction*/, const speaker_profile* /*profile*/,
                        const speaker* /*spkr*/) const override {
        return 0.0;
    }
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    /// "None" stops the tone, "Subwoofer" starts it; null for any other. Only
    /// the speaker is read.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// Nothing to prepare: an empty list.
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    /// Stops the tone.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;
};

}  // namespace pe_tq_subs_detail

/// The two HID subwoofer profiles (static, alive until exit).
const std::vector<const target_profile*>& pe_tq_subs_profiles();

}  // namespace vyk
