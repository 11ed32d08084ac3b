/*
 * Tests back_end_base on its own: grid zoom steps and limits, the formatted file path, the initial
 * state, and how teardown orders the GUI context against the dispatcher thread. In the teardown
 * tests a callback is queued on the back end's dispatcher. The test spins until that callback
 * starts, then destroys the back end while the callback sleeps 200 ms, so the callback reaches the
 * context after destruction has begun. program_context() is global state that a back end sets to
 * its own GUI context.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "bridge/core/back_end_base.h"
#include "bridge/shell/context.h"
#include "bridge/models/qt_fallback_lists.h"
#include "runtime/async_dispatch_queue.h"
#include "bounded_wait.h"

namespace vyk3_qml_cpp {
namespace {

// Zoom starts at 100 and moves in steps of 15. Thirteen increases reach 280 after twelve steps,
// and the thirteenth is clamped without a signal.
TEST(back_end_base, grid_zoom_steps_by_15_and_stops_at_70_and_280) {
    back_end_base be;
    QSignalSpy changes(&be, &back_end_base::grid_zoom_changed);
    ASSERT_EQ(be.grid_zoom(), 100);

    std::vector<int> up;
    for (int i = 0; i < 13; ++i) {
        be.increase_grid_zoom();
        up.push_back(be.grid_zoom());
    }
    EXPECT_EQ(up, (std::vector<int>{115, 130, 145, 160, 175, 190, 205, 220, 235, 250, 265, 280, 280}));
    EXPECT_EQ(changes.count(), 12);

    // From 280 down to 70 is 210, that is 14 steps of 15, so the fifteenth call is clamped and
    // adds no signal.
    for (int i = 0; i < 15; ++i) {
        be.decrease_grid_zoom();
    }
    EXPECT_EQ(be.grid_zoom(), 70);
    EXPECT_EQ(changes.count(), 12 + 14);
}

// Only the text after the last forward slash is shown. The backslash path has none, so it is shown
// whole; each set emits once.
TEST(back_end_base, formatted_file_path_names_the_file_after_the_last_forward_slash) {
    back_end_base be;
    QSignalSpy changes(&be, &back_end_base::formatted_file_path_changed);
    EXPECT_EQ(be.formatted_file_path(), QString());

    be.set_current_file_path("/home/me/rooms/room.vyk3");
    EXPECT_EQ(be.formatted_file_path(), QStringLiteral(" (room.vyk3)"));
    be.set_current_file_path("C:\\rooms\\room.vyk3");
    EXPECT_EQ(be.formatted_file_path(), QStringLiteral(" (C:\\rooms\\room.vyk3)"));
    EXPECT_EQ(changes.count(), 2);
}

TEST(back_end_base, starts_with_nothing_shown_and_the_five_preference_rows) {
    back_end_base be;
    EXPECT_EQ(be.current_state, APP_STATE::INVALID);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
    ASSERT_NE(be.get_application_settings(), nullptr);
    // The back end must create its own settings list rather than hand out the shared empty
    // fallback list.
    EXPECT_NE(be.get_application_settings(), empty_settings_list(fallback_list::application_settings));
    EXPECT_EQ(be.get_application_settings()->rowCount(), 5);
    EXPECT_FALSE(be.get_prompt()->active());
    EXPECT_EQ(be.get_prompt()->title(), QStringLiteral("<title>"));
    EXPECT_EQ(be.get_application_version(), QStringLiteral("1.11.3"));
    EXPECT_EQ(be.get_library_version(), QStringLiteral("3.2-243-g7165ba1"));
    EXPECT_TRUE(be.is_wizard_mode());
}

// Under the sanitizer preset this is the check that the teardown order holds:
// a callback still running on the dispatcher while the back end goes posts to
// a context that is shut down, never to one already deleted.
TEST(back_end_base, context_is_shut_down_before_the_dispatcher_goes) {
    std::atomic<bool> started{false};
    std::atomic<bool> ran{false};
    {
        auto be = std::make_unique<back_end_base>();
        ASSERT_EQ(program_context(), be->gui_context());
        context* gui = be->gui_context();
        // gui is captured by value, so the callback still holds the pointer after be is gone.
        be->dispatcher->async_impl([&, gui]() {
            started = true;
            // The sleep keeps the callback running while the block's end destroys the back end.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            gui->run_async([&]() { ran = true; });
        });
        // Spinning until the callback has started makes sure destruction begins while it is
        // running, not before it is picked up.
        while (!started) {
            std::this_thread::yield();
        }
    }
    // Destroying the back end clears the global context pointer.
    EXPECT_EQ(program_context(), nullptr);
    // No events are processed here, and the test expects the post to a shut-down context never to
    // run.
    EXPECT_FALSE(ran);
}

// A dispatcher callback that waits for the GUI thread while the back end goes
// is released by the context's shutdown; were the dispatcher joined first, the
// teardown would wait for a callback that waits for the teardown.
TEST(back_end_base, a_dispatcher_callback_waiting_for_the_gui_thread_does_not_stall_the_teardown) {
    std::atomic<bool> started{false};
    std::atomic<bool> ran{false};
    // returns_in_time fails the test if the lambda does not finish within its bound; the string
    // labels the operation being timed.
    vyk::testing::returns_in_time(
        [&] {
            auto be = std::make_unique<back_end_base>();
            context* gui = be->gui_context();
            be->dispatcher->async_impl([&, gui]() {
                started = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                // run_sync waits for the GUI thread, which is the very thread destroying the back
                // end at this moment.
                gui->run_sync([&]() { ran = true; });
            });
            while (!started) {
                std::this_thread::yield();
            }
        },
        "the back end's teardown");
    // The shutdown releases the waiting callback without running its work.
    EXPECT_FALSE(ran);
}

// Creating a second back end makes its context the global one. Destroying it must not shut down
// the first one's context.
TEST(back_end_base, a_second_back_end_leaves_the_first_ones_context_alone) {
    auto first = std::make_unique<back_end_base>();
    auto second = std::make_unique<back_end_base>();
    EXPECT_EQ(program_context(), second->gui_context());
    second.reset();

    bool ran = false;
    first->gui_context()->run_async([&]() { ran = true; });
    // The posted call runs on this thread once its events are processed, which proves the first
    // context still accepts work.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace vyk3_qml_cpp
