/*
 * plan_context is a measurement_context for tests whose only state is a list of measurement_info.
 * Each other query answers with a fixed value or hands back its argument. Tests edit the list
 * through plan(), clone() copies it, and equals() compares lists, so two contexts are equal
 * exactly when their plans are.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/measurement_context.h"
#include "model/speaker_profile.h"

namespace vyk::testing {

/// A measurement context that is just its plan.
class plan_context : public measurement_context {
public:
    explicit plan_context(std::vector<measurement_info> plan = {}) : plan_(std::move(plan)) {}

    // Copies the plan too, so edits to a clone do not reach the original.
    std::unique_ptr<measurement_context> clone() const override { return std::make_unique<plan_context>(*this); }
    const speaker_profile* default_speaker_profile() const override { return speaker_profiles::profile_1(); }
    // Returns the given profiles unchanged.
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
    // Reports the requested count n as available.
    int available_filter_count(const speaker_profile*, const speaker*, const measurement_context&, int n) const override {
        return n;
    }
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override { return {}; }
    std::vector<measurement_info> measurements() const override { return plan_; }
    SPEAKER_ID speaker_id(const speaker*, const speaker_profile*) const override { return SPEAKER_ID::NONE; }
    // The plan is the only state, so it is all that is compared.
    bool equals(const measurement_context& other) const override {
        return plan_ == static_cast<const plan_context&>(other).plan_;
    }
    customize_results customize() override { return {}; }
    std::string profile_name(const speaker_profile* p) const override { return std::string(p->name()); }

    // Mutable access, so a test can change the plan after construction.
    std::vector<measurement_info>& plan() { return plan_; }

private:
    std::vector<measurement_info> plan_;
    // Returned by reference from crossover_options for every profile and combination.
    crossover_option_set options_{0, {80}, {}};
};

}  // namespace vyk::testing
