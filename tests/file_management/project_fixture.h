#pragma once

#include <functional>
#include <string>
#include <vector>

#include "device/profile_fixture.h"
#include "file_management/dictionary_json.h"
#include "file_management/project_record.h"

namespace vyk::testing {

/// A measurement context that is just its plan.
class plan_context : public measurement_context {
public:
    explicit plan_context(std::vector<measurement_info> plan = {}) : plan_(std::move(plan)) {}

    std::unique_ptr<measurement_context> clone() const override { return std::make_unique<plan_context>(*this); }
    const speaker_profile* default_speaker_profile() const override { return speaker_profiles::profile_1(); }
    std::vector<const speaker_profile*> speaker_profiles(const std::vector<const speaker_profile*>& m) const override {
        return m;
    }
    region_of_room region_of(const speaker_profile*, const speaker*) const override { return region_of_room::FRONT; }
    double chirp_level_offset() const override { return 0.0; }
    void set_chirp_level_offset(double) override {}
    std::size_t number_of_positions(const speaker_profile*) const override { return 1; }
    const crossover_option_set& crossover_options(const speaker_profile*, const speaker_combination*) const override {
        return options_;
    }
    int available_filter_count(const speaker_profile*, const speaker*, const measurement_context&, int n) const override {
        return n;
    }
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override { return {}; }
    std::vector<measurement_info> measurements() const override { return plan_; }
    SPEAKER_ID speaker_id(const speaker*, const speaker_profile*) const override { return SPEAKER_ID::NONE; }
    bool equals(const measurement_context& other) const override {
        return plan_ == static_cast<const plan_context&>(other).plan_;
    }
    customize_results customize() override { return {}; }
    std::string profile_name(const speaker_profile* p) const override { return std::string(p->name()); }

    std::vector<measurement_info>& plan() { return plan_; }

private:
    std::vector<measurement_info> plan_;
    crossover_option_set options_{0, {80}, {}};
};

/// A device whose files keep the plan as [profile, speaker, position] names.
class plan_device : public fixture_profile {
public:
    using fixture_profile::fixture_profile;

    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override {
        if (on_read) on_read();
        std::vector<measurement_info> plan;
        for (const auto& e : j.at("plan")) {
            plan.push_back({lookup_speaker_profile(e.at(0).get<std::string>()), lookup_speaker(e.at(1).get<std::string>()),
                            lookup_measurement_position(e.at(2).get<std::string>())});
        }
        return std::make_unique<plan_context>(std::move(plan));
    }
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override {
        j = nlohmann::json{{"plan", nlohmann::json::array()}, {"version", 1}};
        for (const auto& m : context.measurements()) {
            j["plan"].push_back({m.profile->name(), m.spkr->name(), m.position->name()});
        }
    }

    std::function<void()> on_read;
};

}  // namespace vyk::testing
