#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/target_profile.h"

namespace vyk {

namespace q4_priv {
class kvr_q4_auto_phase_manager;
}

/// The device profile of the current receiver and processor generation. One
/// class serves all seven model types; a profile is immutable after
/// construction and shared by all threads.
class kvr_q4_base final : public base_target_profile {
public:
    /// A product: its model code and model name are both `name`.
    kvr_q4_base(int model_type, int brand, std::string name);
    /// A developer unit with a code and a name of its own; it always carries
    /// brand number 1, whatever `brand` says.
    kvr_q4_base(int model_type, int brand, std::string model_code, std::string model_name);
    ~kvr_q4_base() override;

    int model_type() const noexcept { return model_type_; }

    /// Throws std::runtime_error "Invalid kvr q4 model type" for a context of
    /// another model type, and the file errors of the context's reader.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// `context` must be a q4 context (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;
    const profile_dsp_parameters& dsp_parameters() const override { return parameters_; }

    /// Types 0 to 4 first check the host version (at least 67), then every
    /// type reads the device's configuration into the new context.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    /// The quick context's own queries, for types 0 to 4 the host version (at
    /// least 56), then the entry into measurement mode.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// The correction's settings, then its coefficient image in program
    /// blocks. Throws std::runtime_error for a context of another model type.
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;

    /// The chirp of one speaker; the context is not consulted. "None" and a
    /// null speaker stop the chirp.
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    /// The switch-correction flag means nothing to this family.
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction, const measurement_context* context) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::unique_ptr<command_generator> poke_commands() const override;
    std::unique_ptr<auto_level_manager> make_auto_level_manager(const measurement_context* context) const override;
    /// A new manager for the network module's own update, owned by the caller.
    std::unique_ptr<self_update_firmware_manager> make_self_update_firmware_manager() const override;
    /// The profile's own manager: the same object on every call.
    const auto_phase_manager* get_auto_phase_manager() const override;

    /// The q4 devices need neither power-on nor optional commands: measurement
    /// mode powers them on itself.
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;
    /// The profile's own manager: no file updates, a host version check.
    const std::unique_ptr<firmware_manager>& get_firmware_manager() const override { return firmware_manager_; }

private:
    int model_type_;
    profile_dsp_parameters parameters_;
    // Declared before the firmware manager, so that it is destroyed after it.
    std::unique_ptr<q4_priv::kvr_q4_auto_phase_manager> auto_phase_;
    // The family's own manager; the one the base holds stays empty.
    std::unique_ptr<firmware_manager> firmware_manager_;
};

/// The nine q4 profiles (static, built on first use, alive until exit) in the
/// family's registration order: the compact receiver and its developer unit,
/// the three receivers, the two processors, the two-channel unit of the sister
/// brand and its developer unit.
const std::vector<const target_profile*>& q4_profiles();

}  // namespace vyk
