#pragma once

#include "file_management/project_record.h"

namespace vyk {

/// The first profile of `progress` with the smallest value (the first of equal
/// minima), or null when there is none. Every step that picks the profile the
/// wizard goes on with picks it this way.
const speaker_profile* first_least_progressed(const dictionary<const speaker_profile*, progress_t>& progress);

/// The record's own measurement configuration. Throws std::logic_error when
/// the record has none: no step after the configuration step can work without.
const measurement_context& configuration_of(const file& record);

}  // namespace vyk
