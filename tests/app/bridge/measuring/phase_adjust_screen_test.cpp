// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_fixture.h"
#include "procedures/auto_phase_calibrator_proc.h"

#include <atomic>
#include <thread>

#include <QtCharts/QCategoryAxis>

#include "app/bridge/graphs/fake_chart_view.h"
#include "bridge/measuring/qphase_adjust_screen.h"
#include "app/bridge/screens/work_state.h"

// The phase-adjust step against a scripted procedure.
namespace vyk3_qml_cpp {
namespace {

using testing::settle;
using testing::ws;
using calibrator_proc = vyk::auto_phase_calibrator_proc;
using calibration_error = calibrator_proc::err_t;

// Keeps each callback the screen hands to start_measuring, so that a test plays the procedure's
// side by calling them itself; the counters and flags come from scripted_procedure.
class scripted_phase final : public testing::scripted_procedure<calibrator_proc> {
public:
    using scripted_procedure::scripted_procedure;
    // Starts no work: nothing reaches the screen until a test calls one of the stored callbacks.
    void start_measuring(std::function<void()> p, curve_callback first, curve_callback next,
                         std::function<void(calibration_error)> e, std::function<void()> pa, std::function<void()> c,
                         std::function<void(result_table)> r) override {
        prompt = std::move(p);
        first_result = std::move(first);
        next_result = std::move(next);
        error = std::move(e);
        paused = std::move(pa);
        ended = std::move(c);
        result = std::move(r);
    }
    std::function<void()> prompt;
    curve_callback first_result, next_result;
    std::function<void(calibration_error)> error;
    std::function<void()> paused, ended;
    std::function<void(result_table)> result;
};

class phase_step : public testing::measuring_step {
protected:
    void SetUp() override {
        measuring_step::SetUp();
        stand_in_connection();
        for (auto& [p, progress] : be.open_file->profile_progress) progress = vyk::progress_t::done;
        // The factory checks that the step is given the back end's open project and keeps the
        // double in `made`, so the tests can reach its callbacks and counters.
        screen.set_procedure_factory([this](const qphase_adjust_screen::procedure_inputs& in) {
            EXPECT_EQ(in.project, be.open_file.get());
            auto p = std::make_shared<scripted_phase>(be.dispatcher.get());
            made = p;
            return p;
        });
        // The graph draws onto a fake view and axes the fixture owns, so the tests can read lines
        // and the level axis from them.
        screen.graph()->setup(&view, &x_axis, &y_axis, &eq_axis);
    }
    // Entering PHASE_ADJUST must make this screen current and must already have called the
    // factory; settle then runs what the entry posted.
    void enter() {
        be.set_current_run_vyk_state(RUN_VYK_STATE::PHASE_ADJUST, profile);
        ASSERT_EQ(be.current_screen, &screen);
        ASSERT_NE(made, nullptr);
        settle();
    }
    // Picks the first or the next callback of a pair, always with speaker 0's take at position 1,
    // and settles so the screen's posted update has run before the test checks it.
    void take(bool first, double level, double phase) {
        (first ? made->first_result : made->next_result)(speakers[0], curve(), level, phase);
        settle();
    }

    // Held through a unique_ptr so that the quit test can drop the screen before the back end, as
    // measuring_step::quit requires.
    std::unique_ptr<qphase_adjust_screen> owned = std::make_unique<qphase_adjust_screen>(be, be.prompt.get());
    qphase_adjust_screen& screen = *owned;
    std::shared_ptr<scripted_phase> made;
    fake_chart_view view;
    QtCharts::QCategoryAxis x_axis, y_axis, eq_axis;
};

// A take is named "phase (level)" with the level at two decimals: 72.456 gives "90 (72.46)".
TEST_F(phase_step, a_take_is_named_by_phase_and_level_and_sets_the_level_axis) {
    enter();
    EXPECT_EQ(screen.state(), ws::running);
    EXPECT_EQ(screen.status_message(), QStringLiteral("Please wait while measuring ..."));
    take(true, 72.456, 90);
    EXPECT_EQ(screen.legend()->names(), QStringList{QStringLiteral("90 (72.46)")});
    EXPECT_NE(view.line(QStringLiteral("90 (72.46)")), nullptr);
    EXPECT_DOUBLE_EQ(y_axis.max(), 90.0);
}

// Takes come in pairs: a first take drops both plots of the previous pair (2 to 1), a next take
// adds to it.
TEST_F(phase_step, the_first_take_of_a_pair_clears_the_previous_pair) {
    enter();
    take(true, 70, 0);
    take(false, 71, 45);
    EXPECT_EQ(screen.graph()->plot_count(), 2);
    take(true, 80, 180);
    EXPECT_EQ(screen.graph()->plot_count(), 1);
    EXPECT_EQ(screen.legend()->names(), QStringList{QStringLiteral("180 (80.00)")});
    take(false, 81, 225);
    EXPECT_EQ(screen.legend()->names(), (QStringList{QStringLiteral("180 (80.00)"), QStringLiteral("225 (81.00)")}));
}

// The missing-correction error pauses the step and raises a three-part prompt with no tertiary
// button; Return to Review cancels the procedure once, and the state reaches REVIEW only once the
// ended callback has come.
TEST_F(phase_step, without_an_uploaded_correction_the_upload_is_offered) {
    enter();
    made->error(calibration_error::no_correction_uploaded);
    settle();
    const QString text = QStringLiteral(
        "You must upload VYK corrections to your device before proceeding with phase adjusments.");
    EXPECT_EQ(screen.status_message(), text);
    EXPECT_TRUE(screen.has_error());
    EXPECT_EQ(screen.state(), ws::paused);
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("VYK Corrections Upload Needed"));
    EXPECT_EQ(be.prompt->message(), text);
    EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Upload Now"));
    EXPECT_EQ(be.prompt->secondary_button()->text(), QStringLiteral("Return to Review"));
    EXPECT_EQ(be.prompt->tertiary_button()->text(), QString());

    be.prompt->secondary_button()->invoke_action();  // Return to Review
    EXPECT_EQ(made->cancels, 1);
    made->ended();
    settle();
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::REVIEW);
}

// After a cancel and its end, a result still delivered writes no phase filters and raises no
// prompt.
TEST_F(phase_step, a_result_after_the_end_is_dropped) {
    enter();
    screen.cancel_button()->invoke_action();
    made->ended();
    settle();
    ASSERT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::REVIEW);
    calibrator_proc::result_table late;
    late.find_or_insert(profile);
    made->result(late);
    settle();
    EXPECT_TRUE(be.open_file->phase_filters.empty());
    EXPECT_FALSE(be.prompt->active());
}

// A state change asked for while paused at the user's prompt only cancels; the step stays until
// the procedure reports its end, then goes to the asked-for UPLOAD.
TEST_F(phase_step, leaving_while_waiting_for_the_user_switches_on_the_end_report) {
    enter();
    made->prompt();
    settle();
    ASSERT_EQ(screen.state(), ws::paused);
    be.set_current_run_vyk_state(RUN_VYK_STATE::UPLOAD, nullptr);
    EXPECT_EQ(made->cancels, 1);
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::PHASE_ADJUST);
    made->ended();
    settle();
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::UPLOAD);
}

TEST_F(phase_step, quitting_during_a_blocked_curve_hand_over_returns) {
    enter();
    std::atomic<bool> went_on{false};
    const auto c = curve();
    scripted_phase* p = made.get();
    const vyk::speaker* s = speakers[0];
    // The dispatcher waits in the context's run_sync for this thread.
    ASSERT_TRUE(testing::blocked_in_run_sync(*be.gui_context(), [&, p, s] {
        // The callback is copied into the task because the task must not read the double's
        // members, which are gone before the base cancels it.
        p->work([&, p, s, to_screen = p->first_result] {
            p->hand_over(to_screen, s, c, 75.0, 90.0);
            went_on = true;
        });
    }));
    // Drops the fixture's share of the double, so that only the screen's holding is left when the
    // quit drops the screen.
    made.reset();
    quit([&] { owned.reset(); });
    // The worker never gets past the hand-over: the quit releases it without the task going on.
    EXPECT_FALSE(went_on);
}

}  // namespace
}  // namespace vyk3_qml_cpp
