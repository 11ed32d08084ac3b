#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/auto_level_manager.h"
#include "device/auto_phase_manager.h"
#include "device/commands/command_generator.h"
#include "device/firmware_manager.h"
#include "device/measurement_context.h"
#include "device/pairing_manager.h"
#include "device/profile_dsp_parameters.h"
#include "device/quick_measurement_context.h"
#include "device/target_property.h"
#include "device/upload_request.h"
#include "model/target_profile_serializer.h"

namespace vyk {

class sampling_frequency;

/// Everything the program knows about one supported device model: how names
/// in files map to model objects, and how to talk to the device. One immutable
/// static object per model, shared by all threads. Generators are newly
/// allocated and owned by the caller; an empty pointer means nothing to do.
class target_profile : public target_profile_serializer {
public:
    virtual std::string_view model_code() const = 0;
    virtual std::string_view model_name() const = 0;
    virtual int brand() const = 0;
    virtual std::string_view brand_name() const = 0;

    /// The family's measurement context from the value stored in files.
    virtual std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const = 0;
    virtual void write_measurement_context(nlohmann::json& j, const measurement_context& context) const = 0;
    virtual const profile_dsp_parameters& dsp_parameters() const = 0;
    virtual std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
    pre_measurement_commands() const = 0;
    virtual std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const = 0;
    virtual std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                              bool stop) const = 0;
    virtual std::unique_ptr<command_generator> calibration_sweep_commands() const = 0;
    virtual std::unique_ptr<command_generator> power_on_commands() const = 0;
    virtual std::unique_ptr<command_generator> optional_commands() const = 0;
    /// `context` is the project's measurement context, or null when there is
    /// none; families that address one part of the device read it.
    virtual std::unique_ptr<command_generator> measurement_mode_commands(
        bool enter, bool switch_correction, const measurement_context* context) const = 0;
    /// The upload of `request` into the device measured under `context`.
    virtual std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                               const upload_request& request) const = 0;
    virtual std::unique_ptr<command_generator> erase_commands() const = 0;
    virtual std::vector<std::string> property_names() const = 0;
    /// The family's property of that name, or an empty pointer.
    virtual std::shared_ptr<target_property> lookup_property(std::string_view name) const = 0;
    virtual const std::unique_ptr<firmware_manager>& get_firmware_manager() const = 0;
    virtual std::unique_ptr<self_update_firmware_manager> make_self_update_firmware_manager() const {
        return nullptr;
    }
    virtual const std::unique_ptr<pairing_manager>& get_pairing_manager() const = 0;
    virtual const auto_phase_manager* get_auto_phase_manager() const { return nullptr; }
    /// `context` (null for none) must outlive the manager.
    virtual std::unique_ptr<auto_level_manager> make_auto_level_manager(const measurement_context* context) const = 0;
    /// One harmless identity query that wakes or tests the link.
    virtual std::unique_ptr<command_generator> poke_commands() const = 0;

protected:
    ~target_profile() = default;
};

/// Common base of the device-family profiles: the static name lookups, the
/// identity texts and the owned firmware and pairing managers.
class base_target_profile : public target_profile {
public:
    base_target_profile(int brand, std::string model_code, std::string model_name);
    base_target_profile(std::unique_ptr<firmware_manager> firmware, std::unique_ptr<pairing_manager> pairing, int brand,
                        std::string model_code, std::string model_name);
    virtual ~base_target_profile();

    const speaker_profile* lookup_speaker_profile(std::string_view name) const override;
    const measurement_position* lookup_measurement_position(std::string_view name) const override;
    const sampling_frequency* lookup_sampling_frequency(std::string_view name) const override;
    const speaker_combination* lookup_speaker_combination(std::string_view name) const override;
    const speaker* lookup_speaker(std::string_view name) const override;

    std::string_view model_code() const override { return model_code_; }
    std::string_view model_name() const override { return model_name_; }
    int brand() const override { return brand_; }
    std::string_view brand_name() const override { return brand_name_; }

    std::unique_ptr<command_generator> calibration_sweep_commands() const override { return nullptr; }
    const std::unique_ptr<firmware_manager>& get_firmware_manager() const override { return firmware_; }
    const std::unique_ptr<pairing_manager>& get_pairing_manager() const override { return pairing_; }
    std::unique_ptr<auto_level_manager> make_auto_level_manager(const measurement_context* /*context*/) const override {
        return nullptr;
    }
    std::unique_ptr<command_generator> poke_commands() const override;

    /// "All", "Pellorwinde", "Strandel", "Velqor" for 0 to 3, else "unknown".
    static std::string brand_text(int brand);

private:
    std::unique_ptr<firmware_manager> firmware_;
    std::unique_ptr<pairing_manager> pairing_;
    int brand_;
    std::string model_code_;
    std::string model_name_;
    std::string brand_name_;
};

}  // namespace vyk
