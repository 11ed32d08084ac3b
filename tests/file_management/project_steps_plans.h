#pragma once

// What the tests of the wizard's steps share beyond the small device and room.

#include <utility>
#include <vector>

#include "file_management/project_steps_fixture.h"

namespace project_steps_fixture {

/// Profile 1 with the fronts and the subwoofer at two positions, Profile 2
/// with the fronts at one.
inline const std::vector<planned_profile> two_profiles{{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2},
                                                       {p2(), {s::front_left(), s::front_right()}, 1}};

using progress_list = std::vector<std::pair<const vyk::speaker_profile*, vyk::progress_t>>;

/// Each profile's progress, in the record's order.
inline progress_list progress_of(const vyk::file& f) { return {f.profile_progress.begin(), f.profile_progress.end()}; }

}  // namespace project_steps_fixture
