/*
 * Test device that stores a measurement plan in project JSON as [profile, speaker, position] name
 * triples and rebuilds a plan_context by looking each name up. What it writes, it reads back. The
 * on_read hook runs before each read, so a test can pause a reader.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "device/context_fixture.h"
#include "device/profile_fixture.h"
#include "file_management/dictionary_json.h"
#include "file_management/project_record.h"

namespace vyk::testing {

/// A device whose files keep the plan as [profile, speaker, position] names.
class plan_device : public fixture_profile {
public:
    using fixture_profile::fixture_profile;

    // Runs the hook first, then throws from at() if "plan" or any triple entry is missing;
    // "version" is never read.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override {
        if (on_read) on_read();
        std::vector<measurement_info> plan;
        for (const auto& e : j.at("plan")) {
            plan.push_back({lookup_speaker_profile(e.at(0).get<std::string>()), lookup_speaker(e.at(1).get<std::string>()),
                            lookup_measurement_position(e.at(2).get<std::string>())});
        }
        return std::make_unique<plan_context>(std::move(plan));
    }
    // Replaces j entirely, so any members it held before are gone.
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override {
        j = nlohmann::json{{"plan", nlohmann::json::array()}, {"version", 1}};
        for (const auto& m : context.measurements()) {
            j["plan"].push_back({m.profile->name(), m.spkr->name(), m.position->name()});
        }
    }

    std::function<void()> on_read;
};

}  // namespace vyk::testing
