/*
 * Gives the single-profile families their shared answers: every profile query resolves to Profile
 * 1, clear resets a customize bundle before a derived context fills it, single_profile_plan turns
 * the user's position count into the measurement list, and parameter_block_profile hands its base
 * everything but the parameter block, which it keeps by value. Derived contexts are expected to
 * call clear first and to pass their own positions_ to the plan.
 */
#include "profiles/shared/single_profile_context.h"

#include <utility>

#include "model/measurement_position.h"
#include "model/speaker_profile.h"

namespace vyk {

const speaker_profile* single_profile_measurement_context::default_speaker_profile() const {
    return speaker_profiles::profile_1();
}

std::vector<const speaker_profile*> single_profile_measurement_context::speaker_profiles(
    const std::vector<const speaker_profile*>& /*measured*/) const {
    // The measured list is ignored, so the answer is the same before and after measuring.
    return {speaker_profiles::profile_1()};
}

std::string single_profile_measurement_context::profile_name(const speaker_profile* /*profile*/) const {
    return "Measurement A";
}

void single_profile_measurement_context::clear(customize_results& results) {
    // Resets each part of the bundle, so a bundle reused from an earlier customize call keeps no
    // rows or speaker lists from it.
    results.general.clear();
    results.per_profile = {};
    results.device_speakers.reset();
    results.profile_speakers = {};
}

// With positions 3 and speakers L and R, the plan holds six entries: L and R at the first position
// in the static list, then at the second, then at the third.
std::vector<measurement_info> single_profile_plan(const std::vector<const speaker*>& speakers, std::size_t positions) {
    std::vector<measurement_info> plan;
    for (const auto* position : measurement_positions::all_positions()) {
        // Positions whose index is above the count are skipped rather than ending the loop, so the
        // list's order alone decides the outer order.
        if (position->index() > positions) {
            continue;
        }
        for (const auto* spkr : speakers) {
            plan.push_back({speaker_profiles::profile_1(), spkr, position});
        }
    }
    return plan;
}

// The parameter block is moved in once and never changed, so dsp_parameters returns the same
// object for the profile's whole life.
parameter_block_profile::parameter_block_profile(std::unique_ptr<firmware_manager> firmware, int brand,
                                                 std::string model_code, std::string model_name,
                                                 profile_dsp_parameters parameters)
    : base_target_profile(std::move(firmware), nullptr, brand, std::move(model_code), std::move(model_name)),
      parameters_(std::move(parameters)) {}

parameter_block_profile::~parameter_block_profile() = default;

}  // namespace vyk
