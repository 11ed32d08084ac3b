#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/firmware_update.h"
#include "device/quick_measurement_context.h"
#include "profiles/shared/merged_command_generator.h"
#include "profiles/shared/pair_contexts.h"

namespace vyk {

namespace pe_esl_detail {

/// The woofers measured: "Left Woofer", and "Right Woofer" for a pair.
std::vector<const speaker*> measured_speakers(bool pair);

/// The woofer sections of one electrostatic speaker or of a pair, measured at
/// a number of positions. Whether it is a pair is the profile's, never stored.
class measurement_context_implementation final : public speaker_pair_measurement_context {
public:
    measurement_context_implementation(std::size_t positions, bool pair);
    /// "num_pos" (5 when missing); a count that is not a whole number from 1
    /// to 20 throws std::out_of_range or std::invalid_argument, one that is
    /// not a number the JSON error (position_count_from_json).
    static std::unique_ptr<measurement_context_implementation> from_json(const nlohmann::json& j, bool pair);
    /// {"version": 1, "num_pos"}.
    nlohmann::json to_json() const;

    std::unique_ptr<measurement_context> clone() const override;
};

/// The quick measurement of one speaker or a pair: mode and sweep commands
/// only, no level offset.
class quick_measurement_context_implementation final : public quick_measurement_context {
public:
    explicit quick_measurement_context_implementation(bool pair) : pair_(pair) {}

    std::vector<const speaker_profile*> speaker_profiles() const override;
    bool has_level_offset(const speaker_profile* /*profile*/) const override { return false; }
    double level_offset(bool /*with_correction*/, const speaker_profile* /*profile*/,
                        const speaker* /*spkr*/) const override {
        return 0.0;
    }
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    /// The profile's sweep rule for `spkr`; "None" stops every sweep. Only the
    /// speaker is read.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// Enters measurement mode, the second speaker of a pair first.
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    /// Stops the sweeps, then leaves measurement mode, the second speaker of a
    /// pair first each time.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;

    bool pair() const noexcept { return pair_; }

private:
    bool pair_;
};

}  // namespace pe_esl_detail

/// Updates an electrostatic speaker, or both speakers of a pair from one file:
/// the primary directly in blocks of 128 bytes, the second speaker through the
/// primary ("F1" before every mnemonic) in blocks of 64. The primary's final
/// command comes last, after the whole stream of the second speaker.
class pe_esl_synced_firmware_manager final : public firmware_manager {
public:
    using merged_command_generator = vyk::merged_command_generator;

    /// Files "<firmware_name> v<x.y.z>.upd" of product variant 2 whose product
    /// id is `product_id`. Throws std::invalid_argument for a malformed
    /// version text.
    pe_esl_synced_firmware_manager(bool pair, const std::string& firmware_name, std::string_view version,
                                   std::uint32_t product_id);

    offer update_offer(const property_value& device_version) const override;
    bool is_current(const property_value& device_version) const override;
    setup update_setup() const override;
    std::unique_ptr<command_generator> update_commands(std::string_view folder, const property_value& device_version,
                                                       setup& prepared) const override;
    std::unique_ptr<command_generator> resume_update_commands(std::string_view file_path,
                                                              const property_value& device_version,
                                                              std::uint32_t& build_number) const override;

    /// Enters measurement mode on the primary, then on the second speaker of a
    /// pair; nothing after the update and an empty context.
    static setup get_initial_setup(bool pair);

    bool pair() const noexcept { return pair_; }
    const base_firmware_manager& primary() const noexcept { return primary_; }
    const base_firmware_manager& second_speaker() const noexcept { return second_; }

private:
    bool pair_;
    base_firmware_manager primary_;
    base_firmware_manager second_;
};

}  // namespace vyk
