#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "audio/audio_recorder.h"
#include "device/quick_measurement_context.h"
#include "procedures/connected_async_base.h"
#include "procedures/quick_measurement_proc.h"

namespace vyk {

class quick_measurement_proc_impl final : public async_pauseable_base<quick_measurement_proc> {
public:
    /// The recorder is the continuous one of `microphone` (the demo recorder
    /// for the demo microphone).
    quick_measurement_proc_impl(std::shared_ptr<connection_holder> holder,
                                std::shared_ptr<microphone_handle> microphone, std::function<void(err_t)> error,
                                std::function<void()> canceled, std::function<void(const CCurve&, double)> curve);
    /// With a recorder of the caller's choice; it must not be null.
    quick_measurement_proc_impl(std::shared_ptr<connection_holder> holder, std::unique_ptr<audio_recorder> recorder,
                                std::function<void(err_t)> error, std::function<void()> canceled,
                                std::function<void(const CCurve&, double)> curve);
    ~quick_measurement_proc_impl() override;

    void prepare(std::function<void()> done) override;
    void cleanup(std::function<void()> done) override;
    std::vector<const speaker_profile*> speaker_profiles() const override;
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    bool has_level_offset(const speaker_profile* profile) const override;
    void start(bool with_correction, const speaker_profile* profile, const speaker* spkr) override;

private:
    void prepare_task(const std::function<void()>& done);
    void measuring_task(bool with_correction, const speaker_profile* profile, const speaker* spkr);
    void cleanup_task(const std::function<void()>& done);
    bool check_for_audio_buffers(bool with_correction, const speaker_profile* profile, const speaker* spkr);
    void start_recorder();
    void run_until_done(const std::unique_ptr<command_generator>& commands);

    std::function<void(const CCurve&, double)> curve_;
    std::unique_ptr<audio_recorder> recorder_;
    std::unique_ptr<quick_measurement_context> context_;
    /// Set by the worker once `context_` holds a prepared context; until then
    /// the queries answer "nothing" and `start` is ignored.
    std::atomic<bool> prepared_{false};
};

}  // namespace vyk
