/*
 * Provides fixture_profile, a concrete base_target_profile for tests that need a profile object
 * without a device. It reuses the base constructors. It answers every measurement, command and
 * property operation with a null pointer, an empty pair, an empty list or a no-op. It exposes a
 * public parameters block, which dsp_parameters returns by reference, so tests can set DSP
 * parameters directly on the object.
 */
#pragma once

#include <memory>
#include <string>

#include "device/commands/command_generators.h"
#include "device/target_profile.h"

namespace vyk::testing {

/// A minimal device profile: every family operation answers "nothing".
class fixture_profile : public base_target_profile {
public:
    using base_target_profile::base_target_profile;

    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json&) const override {
        return nullptr;
    }
    void write_measurement_context(nlohmann::json&, const measurement_context&) const override {}
    // Returns a reference to the public member, so any change a test makes to parameters after
    // construction is seen by every caller.
    const profile_dsp_parameters& dsp_parameters() const override { return parameters; }
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override {
        return {};
    }
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override {
        return {};
    }
    std::unique_ptr<command_generator> sweep_commands(const measurement_context&, const speaker*, bool) const override {
        return nullptr;
    }
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> measurement_mode_commands(bool, bool, const vyk::measurement_context*) const override { return nullptr; }
    std::unique_ptr<command_generator> upload_commands(const measurement_context&,
                                                       const upload_request&) const override {
        return nullptr;
    }
    std::unique_ptr<command_generator> erase_commands() const override { return nullptr; }
    std::vector<std::string> property_names() const override { return {}; }
    std::shared_ptr<target_property> lookup_property(std::string_view) const override { return nullptr; }

    // Default-constructed and owned by the profile, so a reference obtained through dsp_parameters
    // must not outlive the fixture.
    profile_dsp_parameters parameters;
};

}  // namespace vyk::testing
