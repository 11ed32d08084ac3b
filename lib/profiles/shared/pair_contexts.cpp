/*
 * Implements the context that measures one speaker or a pair. The `pair` flag chooses between the
 * single speaker and the left and right ones. measured_speakers is the only place that makes this
 * choice, so the speaker map, the measurement plan and the device speaker list in customize all
 * follow it. Region, crossover options and speaker IDs do not depend on the flag.
 */
#include "profiles/shared/pair_contexts.h"

#include <memory>
#include <typeinfo>

#include "device/measurement_bindings.h"
#include "model/speaker_profile.h"

namespace vyk {

std::vector<const speaker*> speaker_pair_measurement_context::measured_speakers() const {
    if (pair) return {speakers_.left, speakers_.right};
    return {speakers_.single};
}

region_of_room speaker_pair_measurement_context::region_of(const speaker_profile* /*profile*/,
                                                           const speaker* /*spkr*/) const {
    return region_of_room::AUDIO_DEVICE;
}

const crossover_option_set& speaker_pair_measurement_context::crossover_options(
    const speaker_profile* /*profile*/, const speaker_combination* /*combination*/) const {
    // This is the set given to the constructor, held by pointer, so it must outlive the context.
    return *options_;
}

dictionary<const speaker_profile*, std::vector<const speaker*>> speaker_pair_measurement_context::speakers() const {
    return {{speaker_profiles::profile_1(), measured_speakers()}};
}

std::vector<measurement_info> speaker_pair_measurement_context::measurements() const {
    return single_profile_plan(measured_speakers(), positions_);
}

SPEAKER_ID speaker_pair_measurement_context::speaker_id(const speaker* spkr,
                                                        const speaker_profile* /*profile*/) const {
    if (spkr == speakers_.single || spkr == speakers_.left) return SPEAKER_ID::FRONT_LEFT;
    if (spkr == speakers_.right) return SPEAKER_ID::FRONT_RIGHT;
    return SPEAKER_ID::NONE;
}

bool speaker_pair_measurement_context::equals(const measurement_context& other) const {
    // Comparing dynamic types first keeps one family's context from equalling another's. The
    // speakers and options come from the constructor and are not compared.
    if (typeid(other) != typeid(*this)) return false;
    const auto& o = static_cast<const speaker_pair_measurement_context&>(other);
    return positions_ == o.positions_ && pair == o.pair;
}

measurement_context::customize_results speaker_pair_measurement_context::customize() {
    customize_results results;
    clear(results);
    // The device speaker list is the same list the plan measures: one speaker, or left then right.
    results.device_speakers = std::make_unique<speaker_list>(measured_speakers());
    results.general.push_back(make_number_of_positions_binding(positions_, true));
    return results;
}

}  // namespace vyk
