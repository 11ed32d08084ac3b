#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "audio/audio_recorder.h"
#include "device/auto_level_manager.h"
#include "device/auto_phase_manager.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "procedures/auto_phase_calibrator_proc.h"
#include "procedures/auto_phase_search.h"
#include "procedures/sweep_take.h"

namespace vyk {

class auto_phase_calibrator_proc_impl final : public sweep_taking_base<auto_phase_calibrator_proc> {
public:
    /// `project` is the open project: the procedure works on a copy of its
    /// measurement context and reads its target customizations while the task
    /// runs, so the caller keeps it alive and unchanged until then. A project
    /// without a context (or none at all) is accepted; the task then reports
    /// `no_correction_uploaded` and ends.
    auto_phase_calibrator_proc_impl(std::shared_ptr<connection_holder> holder,
                                    std::shared_ptr<microphone_handle> microphone, const file* project);
    /// As above, measuring with `recorder` instead of the microphone's
    /// single-shot recorder.
    auto_phase_calibrator_proc_impl(std::shared_ptr<connection_holder> holder, std::unique_ptr<audio_recorder> recorder,
                                    const file* project);
    ~auto_phase_calibrator_proc_impl() override;

    /// Only the first call starts the task; later ones are ignored (the task
    /// releases the recorder when it ends).
    void start_measuring(std::function<void()> prompt, curve_callback first_result, curve_callback next_result,
                         std::function<void(err_t)> error, std::function<void()> paused,
                         std::function<void()> canceled, std::function<void(result_table)> result) override;

private:
    void phase_task();
    void adjust(const auto_phase::alignment_step& step, double level0, const auto_level_manager* level_manager);
    double set_level(const auto_phase::alignment_step& step, double level0, const auto_level_manager* level_manager);
    void skip_phase();
    void handle_measurement(const auto_phase::measurement& request, double level, double crossover);
    void deliver(const curve_callback& callback, const speaker* adjusted, const CCurve& curve, double weighted,
                 double phase);
    CCurve capture_measurement(const auto_phase::measurement& request, double level);

    std::unique_ptr<measurement_context> context_;
    const file* project_;
    std::function<void(result_table)> result_;
    std::function<void()> prompt_;
    curve_callback first_result_;
    curve_callback next_result_;
    const auto_phase_manager* phase_manager_ = nullptr;
    std::unique_ptr<audio_recorder> recorder_;
    auto_phase::search_state search_;
    result_table results_;
    bool started_ = false;
};

}  // namespace vyk
