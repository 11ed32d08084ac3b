/*
 * Default reference distance: zero, metric units and no speaker, whatever profile is passed.
 */
#include "device/measurement_context.h"

#include "model/speaker.h"

namespace vyk {

std::tuple<double, distance_units, const speaker*> measurement_context::reference_distance(
    const speaker_profile* /*profile*/) const {
    return {0.0, distance_units::metric, speakers::none()};
}

}  // namespace vyk
