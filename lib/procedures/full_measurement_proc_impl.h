#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_recorder.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "procedure_base/wait_for_user.h"
#include "procedures/full_measurement_proc.h"
#include "procedures/sweep_take.h"

namespace vyk {

class full_measurement_proc_impl final
    : public sweep_taking_base<full_measurement_proc, full_measurement_proc::error_argument> {
public:
    /// `stored`: the project's measurements of `profile`; `speaker_list` and
    /// `distances_required` select the distance plan (see
    /// measurement_metadata::pending_measurements).
    full_measurement_proc_impl(std::shared_ptr<connection_holder> holder, std::shared_ptr<microphone_handle> microphone,
                               const measurement_context& context, const measurement_metadata& metadata,
                               const speaker_profile* profile, const dictionary<const speaker*, position_curves>& stored,
                               const speaker_delays& speaker_list, bool distances_required);
    ~full_measurement_proc_impl() override;

    void start_measuring(callbacks&& cb) override;

    /// What the distance check waits with: a cancel or a pause ends a wait by
    /// its exception (see sleep_unless_stopped, the default). A test that
    /// keeps its own clock sets it before the start.
    using sleep_function = std::function<void(progress_token&, std::chrono::steady_clock::duration)>;
    void set_sleep(sleep_function sleep) { sleep_ = std::move(sleep); }

    const std::vector<measurement_info>& pending_plan() const { return pending_; }
    /// The sweep level in dB the procedure measures at: the context's at the
    /// start, then each level the device took. Read it only while no task runs.
    double sweep_level() const { return chirp_level_; }
    const std::vector<measurement_info>& distance_plan() const { return distance_plan_; }

private:
    using level_list = std::vector<std::pair<const speaker*, double>>;

    void measurement_task();
    void measurement_loop();
    void do_level_checks();
    void change_chirp_level(double level);
    void do_distance_checks();

    void prompt_position(const measurement_info& entry, region_of_room region);
    double handle_measurement(audio_recorder& recorder, const measurement_info& entry, double level);
    CCurve capture_measurement(audio_recorder& recorder, const speaker* spkr, double level);
    std::unique_ptr<audio_recorder> started_recorder();
    void report(err_t code, error_argument payload = std::string{});
    void post_error(err_t code, error_argument payload = std::string{});
    bool has_auto_level_manager() const { return auto_level_ != nullptr; }

    std::unique_ptr<measurement_context> context_;
    const speaker_profile* profile_;
    std::unique_ptr<auto_level_manager> auto_level_;
    std::shared_ptr<microphone_handle> microphone_;
    std::vector<measurement_info> pending_;
    std::vector<measurement_info> distance_plan_;
    std::function<void(frequency_range_t)> frequency_range_;
    std::function<void(measurement_info, region_of_room)> position_prompt_;
    std::function<void()> done_;
    std::function<void(measurement_info, const CCurve&, double)> measurement_result_;
    std::function<void(measurement_info, double)> distance_result_;
    const profile_dsp_parameters& parameters_;
    double chirp_level_ = 0.0;
    std::vector<const speaker*> level_speakers_;
    level_list all_levels_;
    level_list main_levels_;
    sleep_function sleep_ = sleep_unless_stopped;
};

}  // namespace vyk
