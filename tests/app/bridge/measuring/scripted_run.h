#pragma once

// The measurement step driven through whole positions by a procedure double,
// as the procedure reports them; without the test framework, so that a child
// program can use it too.

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_project.h"
#include "procedures/full_measurement_proc.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "bridge/measuring/qmeasurement_screen.h"

namespace vyk3_qml_cpp::testing {

/// The full measurement's double: it keeps the screen's callbacks for the
/// test to call.
class scripted_measurement final : public scripted_procedure<vyk::full_measurement_proc> {
public:
    using scripted_procedure::scripted_procedure;
    void start_measuring(callbacks&& c) override { cb = std::move(c); }
    callbacks cb;
};

/// Makes `screen` measure with scripted_measurement doubles and reports to
/// them as the procedure does over the plan of `project`.
class scripted_run {
public:
    scripted_run(back_end_base& be, qmeasurement_screen& screen, measuring_project project)
        : be_(be), screen_(screen), project_(std::move(project)) {
        screen_.set_procedure_factory([this](const qmeasurement_screen::procedure_inputs&) {
            made = std::make_shared<scripted_measurement>(be_.dispatcher.get());
            ++made_count;
            return made;
        });
    }

    vyk::measurement_info info(std::size_t speaker, std::size_t pos) const {
        return {project_.profile, project_.speakers.at(speaker), vyk::measurement_positions::position(pos)};
    }
    /// The procedure is about to measure a speaker at a position; the first
    /// report at a position waits for the user.
    void measuring(std::size_t speaker, std::size_t pos) {
        made->cb.position_prompt(info(speaker, pos), vyk::region_of_room::FRONT);
        settle();
    }
    /// The procedure hands a take over (on the GUI thread it runs at once).
    void hand_over(std::size_t speaker, std::size_t pos, double sensitivity = 75.0) {
        made->cb.measurement_result(info(speaker, pos), take(speaker, pos), sensitivity);
        settle();
    }
    void press_continue() { screen_.continue_button()->invoke_action(); }

    /// One whole position: its prompt, the user's Start or Resume, then every
    /// speaker's take, with the delays at the first position.
    void measure_position(std::size_t pos) {
        measuring(0, pos);
        press_continue();
        for (std::size_t s = 0; s < project_.speakers.size(); ++s) {
            if (pos == 1) made->cb.distance_result(info(s, 1), 3.0 + static_cast<double>(s));
            measuring(s, pos);
            hand_over(s, pos);
        }
    }

    /// The positions of the profile's plan, in order.
    std::size_t positions() const {
        return be_.open_file->measurement_metadata.context->number_of_positions(project_.profile);
    }

    std::shared_ptr<scripted_measurement> made;
    int made_count = 0;

private:
    back_end_base& be_;
    qmeasurement_screen& screen_;
    measuring_project project_;
};

}  // namespace vyk3_qml_cpp::testing
