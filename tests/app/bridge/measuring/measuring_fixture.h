#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_project.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "bounded_wait.h"
#include "waiting.h"

namespace vyk3_qml_cpp::testing {

/// Runs `start`, which makes a worker hand a result over to the GUI thread
/// through `gui`'s run_sync, and returns once that hand-over is queued there
/// and its worker waits for this thread (which has not run its queue); false
/// when that has not happened within the tests' patience. However late the
/// worker gets to the hand-over, the caller then acts while it is blocked in it.
inline bool blocked_in_run_sync(context& gui, const std::function<void()>& start) {
    // Shared: after a time-out the signal may still come while disconnecting.
    auto queued = std::make_shared<std::atomic<bool>>(false);
    const auto connection = QObject::connect(
        &gui, &context::do_on_context, &gui, [queued] { *queued = true; }, Qt::DirectConnection);
    start();
    const bool in_time = vyk::testing::eventually([&] { return queued->load(); });
    QObject::disconnect(connection);
    return in_time;
}

/// A back end with a project on the demo processor's configuration, every
/// profile still to be measured, and a (stand-in) device and microphone.
class measuring_step : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vyk::profiles::install_program_catalog(); }

    void SetUp() override {
        const measuring_project made = set_up_measuring_project(be);
        device_profile = made.device_profile;
        profile = made.profile;
        speakers = made.speakers;
        ASSERT_NE(device_profile, nullptr);
        ASSERT_NE(profile, nullptr);
        ASSERT_GE(speakers.size(), 2u);
        // What an auto-save writes is the measured work's tests' concern. Here
        // each position's would write the whole project so far (some 25 MB by
        // the last position) on the worker pool, and the next one wait for
        // that: beside other work, most of these tests' time.
        be.auto_save_writer = [](const vyk::persisted_file&) {};
    }

    /// A stand-in connection: only its presence is asked for, except where a
    /// test connects a demo device.
    void stand_in_connection() { testing::stand_in_connection(be); }

    static const vyk::measurement_position* position(std::size_t index) {
        return vyk::measurement_positions::position(index);
    }
    static vyk::CCurve curve(std::size_t k = 0, std::size_t p = 1) { return testing::take(k, p); }

    /// Quits as the program does: the controllers go first with their screens
    /// (`drop_screens`), then the back end, whose machinery shuts the GUI
    /// context down (releasing a run_sync that waits for this thread) before
    /// it stops the dispatcher and the pool. A quit that has not returned
    /// within the tests' patience (a deadlock) ends the test program with a
    /// failure. `be` is gone afterwards.
    void quit(const std::function<void()>& drop_screens) {
        vyk::testing::returns_in_time(
            [&] {
                be.current_screen = nullptr;
                drop_screens();
                owned_back_end.reset();
            },
            "the quit");
    }

    std::unique_ptr<back_end_base> owned_back_end = std::make_unique<back_end_base>();
    back_end_base& be = *owned_back_end;
    const vyk::target_profile* device_profile = nullptr;
    const vyk::speaker_profile* profile = nullptr;
    std::vector<const vyk::speaker*> speakers;
};

}  // namespace vyk3_qml_cpp::testing
