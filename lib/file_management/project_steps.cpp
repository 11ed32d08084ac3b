/*
 * Picks the profile the wizard continues with and fetches a record's measurement configuration,
 * throwing when the record has none.
 */
#include "file_management/project_steps.h"

#include <stdexcept>

namespace vyk {

const speaker_profile* first_least_progressed(const dictionary<const speaker_profile*, progress_t>& progress) {
    const speaker_profile* first = nullptr;
    progress_t least = progress_t::done;
    for (const auto& [profile, value] : progress) {
        // The null test takes the first entry whatever its value; the strict < then keeps the
        // earliest of equal minima in iteration order.
        if (first == nullptr || value < least) {
            first = profile;
            least = value;
        }
    }
    return first;
}

const measurement_context& configuration_of(const file& record) {
    if (!record.measurement_metadata.context) {
        throw std::logic_error("the project has no measurement configuration");
    }
    return *record.measurement_metadata.context;
}

}  // namespace vyk
