#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/commands/command_generators.h"
#include "profiles/shared/single_profile_context.h"

namespace vyk {

/// The device profile of the electrostatic speakers, sold single or as a
/// pair. The correction applies to the built-in woofer sections; in a pair the
/// program talks to the primary speaker ("Left Woofer") and reaches the
/// second ("Right Woofer") through it with "F1" before every mnemonic. One
/// immutable object per model and variant, shared by all threads.
class pe_esl final : public parameter_block_profile {
public:
    /// `model_index` (1 to 4) is also the product id of the firmware files,
    /// which are named after `firmware_name`. Throws std::invalid_argument for
    /// a malformed `firmware_version`.
    pe_esl(int model_index, std::string_view firmware_version, std::string model_code, std::string firmware_name,
           std::string model_name, bool pair);

    bool pair() const noexcept { return pair_; }
    int model_index() const noexcept { return model_index_; }
    const std::string& firmware_name() const noexcept { return firmware_name_; }

    /// "num_pos" (5 when missing); the pair flag is this profile's.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// `context` must be an electrostatic speaker context (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;

    /// Nothing to ask: an empty list and a fresh context.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    /// Enters or leaves measurement mode on the primary, then on the second
    /// speaker of a pair; the correction switch is not the speakers' concern.
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction,
                                                                 const measurement_context* context) const override;
    /// Only the filters and the profile enables are read. One image per
    /// speaker, the second speaker's first; both finish commands are held back
    /// to the end, the second speaker's first, so that neither speaker starts
    /// its new coefficients before both are written. Throws std::runtime_error
    /// for a filter that does not have 10 sections, std::out_of_range for a
    /// profile missing from the enables.
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    /// Erases the coefficients and restarts, the second speaker of a pair first.
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;

private:
    int model_index_;
    std::string firmware_name_;
    bool pair_;
};

namespace pe_esl_detail {

/// Q1.23, the scale of the speakers' coefficients (encoding B).
inline constexpr double coefficient_scale = 8388607.0;

profile_dsp_parameters make_parameters(bool pair);

/// The 200-byte coefficient image of one speaker (10 sections in encoding B,
/// the filter's gain folded in). Throws as upload_commands.
std::vector<std::uint8_t> make_image(const profile_dsp_parameters& parameters, const speaker* spkr,
                                     const profile_filter_sets& filters, const profile_flags& profile_enables);

}  // namespace pe_esl_detail

/// The eight electrostatic speaker profiles (static, built on first use, alive
/// until exit): each of the four models single, then as a pair.
const std::vector<const target_profile*>& pe_esl_profiles();

}  // namespace vyk
