// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_fixture.h"
#include "procedures/upload_proc.h"

#include <string>

#include "bridge/tools/qreset_equalization_screen.h"
#include "app/bridge/screens/work_state.h"

// The correction-removal tool against a scripted erase procedure.
namespace vyk3_qml_cpp {
namespace {

using testing::settle;
using testing::ws;

// A scripted upload procedure used for the erase. It counts starts on itself and also through
// `started` in the fixture, so the count survives after the screen drops the procedure.
class scripted_erase final : public testing::scripted_procedure<vyk::upload_proc> {
public:
    using scripted_procedure::scripted_procedure;
    void start() override {
        ++starts;
        if (started) ++*started;
    }
    int starts = 0;
    int* started = nullptr;  // outlives the procedure
};

// Fixture with fixed device names and a factory that records the inputs, the latest procedure and
// how many procedures were made.
class reset_tool : public testing::measuring_step {
protected:
    void SetUp() override {
        measuring_step::SetUp();
        stand_in_connection();
        device.device.friendly_name = "Den";
        device.device.model_name = "TVP-E7";
        device.device.brand_name = "Kavera";
        // The factory runs on entry, before the warning is answered. Making a procedure does not
        // start it: only agreeing calls start().
        screen.set_procedure_factory([this](qreset_equalization_screen::procedure_inputs in) {
            inputs = in;
            auto p = std::make_unique<scripted_erase>(be.dispatcher.get());
            made = p.get();
            made->started = &started;
            ++made_count;
            return p;
        });
    }
    // Enters through the reset sub-state alone; both asserts need the screen current and a
    // procedure already made.
    void enter() {
        be.set_current_reset_equalization_state(RESET_EQUALIZATION_STATE::RESET_EQUALIZATION);
        ASSERT_EQ(be.current_screen, &screen);
        ASSERT_NE(made, nullptr);
    }
    // Asserting the title first makes sure the primary button pressed belongs to the warning and
    // not to another prompt.
    void agree() {
        ASSERT_TRUE(be.prompt->active());
        ASSERT_EQ(be.prompt->title(), QStringLiteral("Warning"));
        be.prompt->primary_button()->invoke_action();
    }

    qt_device_information device;
    qreset_equalization_screen screen{be, be.prompt.get(), &device};
    qreset_equalization_screen::procedure_inputs inputs;
    scripted_erase* made = nullptr;
    int made_count = 0;
    int started = 0;
};

// The status line joins the friendly, model and brand names with spaces. Declining after the
// procedure was made leaves it unstarted and returns to LAUNCH.
TEST_F(reset_tool, declining_the_warning_returns_to_launch_without_starting) {
    enter();
    EXPECT_FALSE(screen.busy()) << "nothing runs until the user agrees";
    EXPECT_EQ(screen.status_message(), QStringLiteral("Den TVP-E7 Kavera"));
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->secondary_button()->text(), QStringLiteral("Cancel"));
    be.prompt->secondary_button()->invoke_action();
    EXPECT_EQ(made_count, 1);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

// progress(step, total) is shown as a percentage: 2 of 3 gives 66.6667, 1 of 3 gives 33.3333 and 3
// of 3 gives a bare 100. Progress may also go backwards, as in the second case.
TEST_F(reset_tool, progress_is_shown_in_percent_with_six_digits) {
    enter();
    agree();
    EXPECT_EQ(made->starts, 1);
    EXPECT_TRUE(screen.busy());
    const std::pair<std::pair<std::size_t, std::size_t>, const char*> cases[] = {
        {{2, 3}, "66.6667"}, {{1, 3}, "33.3333"}, {{3, 3}, "100"}};
    for (const auto& [step, shown] : cases) {
        inputs.progress(step.first, step.second);
        settle();
        EXPECT_EQ(screen.status_message(),
                  QStringLiteral("Please wait while removing the vyk setting from the device: %1%").arg(shown));
    }
}

// On completion the status line goes back to the device names and Cancel is disabled. The state
// stays in RESET_EQUALIZATION until OK is pressed.
TEST_F(reset_tool, completion_asks_for_ok_before_returning_to_launch) {
    enter();
    agree();
    inputs.completed();
    settle();
    EXPECT_FALSE(screen.busy());
    EXPECT_FALSE(screen.cancel_button()->enabled());
    EXPECT_EQ(screen.status_message(), QStringLiteral("Den TVP-E7 Kavera"));
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("VYK Settings Removed."));
    EXPECT_EQ(be.get_current_state(), APP_STATE::RESET_EQUALIZATION) << "until OK";
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

// Cancel moves the screen to canceling and cancels the procedure once. The canceled report returns
// to LAUNCH without any prompt.
TEST_F(reset_tool, cancellation_returns_to_launch_without_a_prompt) {
    enter();
    agree();
    screen.cancel_button()->invoke_action();
    EXPECT_EQ(screen.state(), ws::canceling);
    EXPECT_EQ(made->cancels, 1);
    inputs.canceled();
    settle();
    EXPECT_FALSE(be.prompt->active());
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

TEST_F(reset_tool, without_a_device_the_tool_ends_cancelled_and_can_be_left) {
    // A factory returning null stands for no device. The test does not fix whether the screen even
    // stays current, so Cancel is pressed only if it does.
    screen.set_procedure_factory([](qreset_equalization_screen::procedure_inputs) { return nullptr; });
    be.set_current_state(APP_STATE::RESET_EQUALIZATION, {});
    be.set_current_reset_equalization_state(RESET_EQUALIZATION_STATE::RESET_EQUALIZATION);
    settle();
    // Whatever is left to do, Cancel does it.
    if (be.current_screen == &screen) screen.cancel_button()->invoke_action();
    settle();
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

// A network error shows the connection-lost prompt, and Retry resumes the same procedure once.
TEST_F(reset_tool, a_lost_connection_offers_retry_and_cancel) {
    enter();
    agree();
    inputs.error(vyk::upload_proc::err_t::network, std::string());
    settle();
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Device connection lost."));
    EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Retry"));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(made->resumes, 1);
}

// The refusal's reason string is appended after a colon. With no second button there is nothing to
// retry, so OK leaves without resuming.
TEST_F(reset_tool, a_refused_removal_is_reported_with_its_reason_and_ends_the_tool) {
    enter();
    agree();
    inputs.error(vyk::upload_proc::err_t::refused, "the device keeps no correction");
    settle();
    EXPECT_FALSE(screen.busy());
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Removal Refused"));
    EXPECT_EQ(be.prompt->message(),
              QStringLiteral("The VYK settings could not be removed from this device: the device keeps no correction"));
    EXPECT_EQ(be.prompt->secondary_button()->text(), QString()) << "nothing to retry";
    be.prompt->primary_button()->invoke_action();
    settle();
    EXPECT_EQ(made->resumes, 0);
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

// The first visit's prompt is hidden so the check after re-entering sees a fresh warning; the
// factory must run again, bringing made_count to 2.
TEST_F(reset_tool, a_second_visit_makes_a_new_procedure_and_warns_again) {
    enter();
    be.prompt->secondary_button()->invoke_action();
    ASSERT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
    be.prompt->hide();
    enter();
    EXPECT_EQ(made_count, 2);
    EXPECT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Warning"));
}

// Only a warning is showing, so the switch to FIRMWARE_UPDATE is allowed. Declining that left-over
// warning must not send the program to LAUNCH.
TEST_F(reset_tool, declining_a_warning_left_behind_does_not_move_the_program) {
    enter();
    be.set_current_state(APP_STATE::FIRMWARE_UPDATE, {});  // not busy: the warning may be left
    ASSERT_EQ(be.get_current_state(), APP_STATE::FIRMWARE_UPDATE);
    ASSERT_TRUE(be.prompt->active());
    be.prompt->secondary_button()->invoke_action();
    EXPECT_EQ(be.get_current_state(), APP_STATE::FIRMWARE_UPDATE);
}

}  // namespace
}  // namespace vyk3_qml_cpp
