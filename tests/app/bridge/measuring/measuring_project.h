#pragma once

// A project ready for the measurement step and the procedure double the
// measuring tests drive it with; without the test framework, so that a child
// program can use them too.

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "audio/capture.h"
#include "calculation/calculator_base.h"
#include "calculation/synthetic_room.h"
#include "device/commands/command_generators.h"
#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "discovery/connection_holder.h"
#include "file_management/project_record.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "pals/common/logger.h"
#include "procedure_base/async_base.h"
#include "profiles/catalog.h"
#include "profiles/q4/q4_measurement_context.h"
#include "runtime/async_dispatch_queue.h"
#include "runtime/worker_threadpool.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QCoreApplication>

#include "bridge/core/back_end_base.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp::testing {

// The demo processor's model type.
inline constexpr int processor_type = 3;

/// Lets the GUI thread run what was posted to it.
inline void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// A procedure double: the test calls its callbacks, and it counts what the
/// screen asks of it. `work` runs a task on its worker through the real
/// procedure base, so that a synchronous hand-over and a cancel behave as
/// the device's procedures do.
template <class P>
class scripted_procedure : public vyk::async_base<P> {
public:
    explicit scripted_procedure(vyk::dispatcher_t* dispatcher) : vyk::async_base<P>(dispatcher, 1) {}
    ~scripted_procedure() override { this->end_task(measuring_fixture_log, "scripted_procedure"); }

    bool cancel() override {
        ++cancels;
        if (working) return vyk::async_base<P>::cancel();
        const bool was_active = active;
        active = false;
        return was_active;
    }
    void resume() override { ++resumes; }
    // Overrides where the procedure can pause.
    void pause() { ++pauses; }

    /// Runs `task` on the worker; it ends with the canceled callback when canceled.
    /// The task must not read the derived double's members (copy the callback
    /// it hands over into it): when the double is destroyed, they are gone
    /// before this base cancels the task and waits for it.
    void work(std::function<void()> task) {
        working = true;
        this->start_async_task(std::move(task));
    }
    template <class... Params, class... Args>
    void hand_over(const std::function<void(Params...)>& callback, const Args&... args) {
        this->dispatch_sync(callback, args...);
    }
    void set_canceled_callback(std::function<void()> f) { this->canceled_callback_ = std::move(f); }
    bool idle() { return this->pool_.is_idle(); }

    int cancels = 0;
    int resumes = 0;
    int pauses = 0;
    bool active = true;
    bool working = false;

private:
    vyk::logger_handle measuring_fixture_log{"TEST"};
};

/// What set_up_measuring_project made.
struct measuring_project {
    const vyk::target_profile* device_profile = nullptr;
    /// The first speaker profile, the current one.
    const vyk::speaker_profile* profile = nullptr;
    /// Its speakers, in the plan's order.
    std::vector<const vyk::speaker*> speakers;
};

/// Gives `be` a project on the demo processor's configuration, every profile
/// still to be measured, and a microphone. Throws when the program's
/// catalogue lacks the processor.
inline measuring_project set_up_measuring_project(back_end_base& be) {
    measuring_project made;
    made.device_profile = vyk::target_profile_manager::lookup("TVP-E7");
    if (made.device_profile == nullptr) throw std::runtime_error("the catalogue lacks the demo processor");
    vyk::file& project = *be.open_file;
    project.dsp_parameters = &made.device_profile->dsp_parameters();
    project.measure_delays_ms = true;
    project.measurement_metadata.model_name = "TVP-E7";
    project.measurement_metadata.set_context(
        std::make_unique<vyk::q4_priv::kvr_q4_measurement_context>(processor_type), 1);
    for (const auto& [p, progress] : project.measurement_metadata.initial_profile_progress()) {
        (void)progress;
        project.profile_progress.insert_or_assign(p, vyk::progress_t::measuring);
    }
    if (project.profile_progress.empty()) return made;
    made.profile = project.profile_progress.begin()->first;
    project.current_profile = made.profile;
    const auto listed = project.measurement_metadata.context->speakers();
    if (const auto* speakers = listed.find(made.profile)) made.speakers = *speakers;
    be.microphone = std::make_shared<vyk::microphone_handle>();
    return made;
}

/// A stand-in connection: only its presence is asked for.
inline void stand_in_connection(back_end_base& be) {
    alignas(vyk::connection_holder) static unsigned char storage[sizeof(vyk::connection_holder)];
    be.device_connection = std::shared_ptr<vyk::connection_holder>(
        std::shared_ptr<void>(), reinterpret_cast<vyk::connection_holder*>(storage));
}

/// A take of speaker `k` at position `p` of a synthetic room.
inline vyk::CCurve take(std::size_t k = 0, std::size_t p = 1) {
    return synthetic_room::response(k, false, p, synthetic_room::sweep_bins);
}

}  // namespace vyk3_qml_cpp::testing
