#pragma once

// The program's back end in the middle of a measurement: its own measurement
// step, driven by a scripted run; without the test framework, so that a child
// program can use it too.

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "scripted_run.h"

#include <cstddef>

#include "app/unreachable_servers.h"
#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"

namespace vyk3_qml_cpp::testing {

/// A back end whose project is measured by a scripted run on its own
/// measurement step. The program's catalogue must be installed.
struct measuring_back_end {
    back_end be{nowhere};
    measuring_project project = set_up_measuring_project(be);
    qmeasurement_screen& screen = *be.get_run_vyk_controller()->get_measurement_screen();
    scripted_run run{be, screen, project};

    /// Enters the measurement step, measures positions 1 to `n` whole and
    /// stops where the step asks for the microphone at the next position, or
    /// (`prompt_next` false) just after the last take, as a pause leaves it.
    void measure_positions(std::size_t n, bool prompt_next = true) {
        stand_in_connection(be);
        be.set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT, project.profile);
        for (std::size_t pos = 1; pos <= n; ++pos) run.measure_position(pos);
        if (prompt_next) run.measuring(0, n + 1);
    }
};

}  // namespace vyk3_qml_cpp::testing
