#pragma once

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

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "bridge/core/back_end_base.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp::testing {

// The demo processor's model type.
inline constexpr int processor_type = 3;

inline bool within(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

/// Lets the GUI thread run what was posted to it.
inline void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// Runs `start`, which makes a worker hand a result over to the GUI thread
/// through `gui`'s run_sync, and returns once that hand-over is queued there
/// and its worker waits for this thread (which has not run its queue); false
/// when that has not happened within `limit`. However late the worker gets to
/// the hand-over, the caller then acts while it is blocked in it.
inline bool blocked_in_run_sync(context& gui, const std::function<void()>& start,
                                std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    // Shared: after a time-out the signal may still come while disconnecting.
    auto queued = std::make_shared<std::atomic<bool>>(false);
    const auto connection = QObject::connect(
        &gui, &context::do_on_context, &gui, [queued] { *queued = true; }, Qt::DirectConnection);
    start();
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!*queued && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QObject::disconnect(connection);
    return *queued;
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

/// A back end with a project on the demo processor's configuration, every
/// profile still to be measured, and a (stand-in) device and microphone.
class measuring_step : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vyk::profiles::install_program_catalog(); }

    void SetUp() override {
        device_profile = vyk::target_profile_manager::lookup("TVP-E7");
        ASSERT_NE(device_profile, nullptr);
        vyk::file& project = *be.open_file;
        project.dsp_parameters = &device_profile->dsp_parameters();
        project.measure_delays_ms = true;
        project.measurement_metadata.set_context(
            std::make_unique<vyk::q4_priv::kvr_q4_measurement_context>(processor_type), 1);
        for (const auto& [p, progress] : project.measurement_metadata.initial_profile_progress()) {
            (void)progress;
            project.profile_progress.insert_or_assign(p, vyk::progress_t::measuring);
        }
        ASSERT_FALSE(project.profile_progress.empty());
        profile = project.profile_progress.begin()->first;
        project.current_profile = profile;
        const auto listed = project.measurement_metadata.context->speakers();
        ASSERT_NE(listed.find(profile), nullptr);
        speakers = *listed.find(profile);
        ASSERT_GE(speakers.size(), 2u);
        be.microphone = std::make_shared<vyk::microphone_handle>();
    }

    /// A stand-in connection: only its presence is asked for, except where a
    /// test connects a demo device.
    void stand_in_connection() {
        alignas(vyk::connection_holder) static unsigned char storage[sizeof(vyk::connection_holder)];
        be.device_connection = std::shared_ptr<vyk::connection_holder>(
            std::shared_ptr<void>(), reinterpret_cast<vyk::connection_holder*>(storage));
    }

    static const vyk::measurement_position* position(std::size_t index) {
        return vyk::measurement_positions::position(index);
    }
    static vyk::CCurve curve(std::size_t k = 0, std::size_t p = 1) {
        return synthetic_room::response(k, false, p, synthetic_room::sweep_bins);
    }

    /// Quits as the program does: the controllers go first with their screens
    /// (`drop_screens`), then the back end, whose machinery shuts the GUI
    /// context down (releasing a run_sync that waits for this thread) before
    /// it stops the dispatcher and the pool. Returns how long that took;
    /// `be` is gone afterwards.
    std::chrono::steady_clock::duration quit(const std::function<void()>& drop_screens) {
        const auto start = std::chrono::steady_clock::now();
        be.current_screen = nullptr;
        drop_screens();
        owned_back_end.reset();
        return std::chrono::steady_clock::now() - start;
    }

    std::unique_ptr<back_end_base> owned_back_end = std::make_unique<back_end_base>();
    back_end_base& be = *owned_back_end;
    const vyk::target_profile* device_profile = nullptr;
    const vyk::speaker_profile* profile = nullptr;
    std::vector<const vyk::speaker*> speakers;
};

}  // namespace vyk3_qml_cpp::testing
