// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_fixture.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "procedures/quick_measurement_proc.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <thread>

#include "bridge/tools/qquick_measure_screen.h"
#include "app/bridge/graphs/fake_chart_view.h"

// The quick-measure tool against a scripted quick measurement.
namespace vyk3_qml_cpp {
namespace {

using testing::settle;
using vyk::testing::within_time;
using quick_error = vyk::quick_measurement_proc::err_t;

// A scripted quick measurement procedure. It counts starts and clean-ups. It answers profile and
// speaker queries from lists the fixture copies in. It keeps the prepare callback instead of
// calling it, so the test decides when preparation ends.
class scripted_quick final : public testing::scripted_procedure<vyk::quick_measurement_proc> {
public:
    using scripted_procedure::scripted_procedure;
    // Preparation never ends by itself. `enter()` calls the kept callback, so a test can also look
    // at the screen while it is still preparing.
    void prepare(std::function<void()> done) override { prepared = std::move(done); }
    // Once the test runs tasks through the procedure base, the clean-up is a
    // task too, as the device's: refused while a task still exists, and
    // `done` posted once it has ended.
    void cleanup(std::function<void()> done) override {
        // If start_async_task refuses the queued clean-up, only refused_cleanups changes and
        // `done` is not called, so the screen has to try again later; back_right_after_stop reads
        // this counter.
        if (working && !this->start_async_task([this, done] { this->finish_and_post(done); })) {
            ++refused_cleanups;
            return;
        }
        // Counted both when the clean-up runs at once and when it was queued. With a queued task,
        // `done` is left to finish_and_post, so the check below keeps it from being called twice.
        ++cleanups;
        // on_cleanup runs before `done`, so the back-end state it records is the one from before
        // any switch that `done` may trigger.
        if (on_cleanup) on_cleanup();
        if (!working) done();
    }
    // An empty list stands for a device that offers nothing to measure.
    std::vector<const vyk::speaker_profile*> speaker_profiles() const override { return profiles; }
    // A profile with no entry in `offered` gets an empty speaker list instead of a failed lookup.
    std::vector<const vyk::speaker*> speakers(const vyk::speaker_profile* p) const override {
        const auto found = offered.find(p);
        return found == offered.end() ? std::vector<const vyk::speaker*>{} : found->second;
    }
    // Membership here decides whether apply_processing is shown and enabled for the profile chosen
    // on the screen.
    bool has_level_offset(const vyk::speaker_profile* p) const override {
        return std::find(with_level_offset.begin(), with_level_offset.end(), p) != with_level_offset.end();
    }
    // The arguments are kept as one tuple so a test can compare them in a single check with what
    // the profile, speaker and apply_processing controls held at Start.
    void start(bool with_correction, const vyk::speaker_profile* p, const vyk::speaker* s) override {
        ++starts;
        active = true;
        started_with = {with_correction, p, s};
    }
    /// A check point for a task of `work`: raises the cancel as the device's
    /// measuring task does.
    void check() const { this->token_.check(); }

    std::function<void()> prepared;
    std::vector<const vyk::speaker_profile*> profiles;
    // The key is the profile pointer, so lookups match only the exact objects the fixture puts in
    // `profiles`.
    std::map<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> offered;
    std::vector<const vyk::speaker_profile*> with_level_offset;
    int starts = 0;
    int cleanups = 0;
    int refused_cleanups = 0;
    std::function<void()> on_cleanup;  // set by the fixture: outlives the procedure
    // Value-initialised to false and two null pointers, so a test that never starts cannot match a
    // real profile by accident.
    std::tuple<bool, const vyk::speaker_profile*, const vyk::speaker*> started_with{};
};

// Fixture that sets up the screen's graph on a fake chart view and plugs in a factory that builds
// scripted_quick. It keeps the inputs the screen hands over, so tests can play the procedure's
// callbacks (result, ended, error) themselves.
class quick_measure_tool : public testing::measuring_step {
protected:
    void SetUp() override {
        measuring_step::SetUp();
        stand_in_connection();
        screen.graph()->setup(&view, &x, &y, &eq);
        // The factory runs when the tool is entered. A test must change profiles, offered or
        // with_level_offset before enter(): the values are copied into the new procedure here, and
        // later edits don't reach it.
        screen.set_procedure_factory([this](qquick_measure_screen::procedure_inputs in) {
            inputs = in;
            auto p = std::make_unique<scripted_quick>(be.dispatcher.get());
            // The screen's `ended` input is also the procedure's cancel callback, so a cancel ends
            // up on the same path that tests call directly.
            p->set_canceled_callback(in.ended);
            p->active = false;
            p->profiles = profiles;
            p->offered = offered;
            p->with_level_offset = with_level_offset;
            // The lambda captures the fixture and not the procedure, so the count and the recorded
            // state outlive the procedure the screen discards.
            p->on_cleanup = [this] {
                ++cleanups;
                state_at_cleanup = be.get_current_state();
            };
            // The screen owns the procedure through the returned unique_ptr; `made` is only a view
            // for the tests and always points at the most recent one.
            made = p.get();
            return p;
        });
    }
    // The screen must report busy until `prepared` is called; settle() then runs the queued work,
    // so the controls reflect the prepared procedure when the test reads them.
    void enter() {
        be.set_current_state(APP_STATE::QUICK_MEASURE, {});
        be.set_current_quick_measure_state(QUICK_MEASURE_STATE::QUICK_MEASURE);
        ASSERT_EQ(be.current_screen, &screen);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(screen.busy());
        made->prepared();
        settle();
    }
    // Plays a result through the screen's result input with a fresh curve and the given level, in
    // place of the procedure.
    void result(double level) {
        // On the GUI thread the hand-over runs at once.
        inputs.result(curve(), level);
    }
    // Only children that cast to a chart series count, in child order, so the list shows which
    // curves are drawn and in what order.
    QStringList series() const {
        QStringList names;
        for (QObject* child : view.children()) {
            if (auto* s = qobject_cast<QtCharts::QAbstractSeries*>(child)) names.append(s->name());
        }
        return names;
    }

    const vyk::speaker_profile* p1 = vyk::speaker_profiles::profile_1();
    const vyk::speaker_profile* p2 = vyk::speaker_profiles::profile_2();
    std::vector<const vyk::speaker_profile*> profiles{p1, p2};
    // Profile 1 offers two speakers and Profile 2 one, so switching profiles covers both the shown
    // and the hidden speaker row.
    std::map<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> offered{
        {p1, {vyk::speakers::front_left(), vyk::speakers::front_right()}}, {p2, {vyk::speakers::subwoofer()}}};
    // The profiles whose stored correction can be measured with.
    std::vector<const vyk::speaker_profile*> with_level_offset{p1, p2};

    fake_chart_view view;
    QtCharts::QCategoryAxis x;
    QtCharts::QCategoryAxis y;
    QtCharts::QCategoryAxis eq;
    // Declared after the view and the three axes it is set up with, so it is destroyed before
    // them.
    qquick_measure_screen screen{be, be.prompt.get()};
    // Overwritten each time the factory runs; a test that needs an earlier procedure's callbacks
    // must copy them first.
    qquick_measure_screen::procedure_inputs inputs;
    scripted_quick* made = nullptr;
    int cleanups = 0;
    // Set only by on_cleanup; it stays value-initialised when no clean-up ran.
    APP_STATE state_at_cleanup{};
};

TEST_F(quick_measure_tool, preparing_offers_the_profiles_and_start) {
    enter();
    EXPECT_FALSE(screen.busy());
    EXPECT_TRUE(screen.interaction_enabled());
    EXPECT_TRUE(screen.start_button()->enabled());
    EXPECT_FALSE(screen.stop_button()->enabled());
    EXPECT_FALSE(screen.pin_button()->enabled());
    EXPECT_EQ(screen.profile()->values(), QStringList({"Profile 1", "Profile 2"}));
    EXPECT_TRUE(screen.profile()->visible());
    EXPECT_EQ(screen.speaker()->values().size(), 2);
    EXPECT_TRUE(screen.speaker()->visible());
    EXPECT_TRUE(screen.apply_processing()->visible());

    screen.apply_processing()->set_value(true);
    screen.speaker()->set_index(1);
    screen.start_button()->invoke_action();
    EXPECT_EQ(made->starts, 1);
    // The profile stays at index 0 (p1), and speaker index 1 of p1's {front_left, front_right} is
    // front_right; the cast gives the tuple the same element types as started_with.
    EXPECT_EQ(made->started_with, std::make_tuple(true, p1, static_cast<const vyk::speaker*>(vyk::speakers::front_right())));
    EXPECT_FALSE(screen.start_button()->enabled());
    EXPECT_TRUE(screen.stop_button()->enabled());
    EXPECT_FALSE(screen.profile()->enabled());
}

// Choosing p2, which has a single speaker, hides the row; going back to p1 with two speakers shows
// it again.
TEST_F(quick_measure_tool, a_one_speaker_profile_hides_the_speaker_row) {
    enter();
    screen.profile()->set_index(1);
    EXPECT_EQ(screen.speaker()->values().size(), 1);
    EXPECT_FALSE(screen.speaker()->visible());
    screen.profile()->set_index(0);
    EXPECT_TRUE(screen.speaker()->visible());
}

// With no profile in with_level_offset, the control is hidden, disabled and false, and Start
// passes false as with_correction.
TEST_F(quick_measure_tool, without_a_level_offset_apply_processing_is_hidden_and_cleared) {
    with_level_offset.clear();
    enter();
    EXPECT_FALSE(screen.apply_processing()->visible());
    EXPECT_FALSE(screen.apply_processing()->enabled());
    EXPECT_FALSE(screen.apply_processing()->value());
    screen.start_button()->invoke_action();
    EXPECT_FALSE(std::get<0>(made->started_with));
}

// Only p2 has an offset, so the control is hidden while p1 is chosen. Measuring disables it, the
// procedure's end brings it back, and going back to p1 hides it and also clears the true set
// earlier.
TEST_F(quick_measure_tool, apply_processing_is_offered_for_the_chosen_profile_alone) {
    with_level_offset = {p2};
    enter();
    EXPECT_FALSE(screen.apply_processing()->visible());
    screen.profile()->set_index(1);
    EXPECT_TRUE(screen.apply_processing()->visible());
    EXPECT_TRUE(screen.apply_processing()->enabled());
    screen.apply_processing()->set_value(true);
    screen.start_button()->invoke_action();
    EXPECT_EQ(made->started_with, std::make_tuple(true, p2, static_cast<const vyk::speaker*>(vyk::speakers::subwoofer())));
    EXPECT_FALSE(screen.apply_processing()->enabled());
    screen.stop_button()->invoke_action();
    // Stop alone does not give the controls back. The test plays the procedure's end report, and
    // settle() lets the screen act on it.
    inputs.ended();
    settle();
    EXPECT_TRUE(screen.apply_processing()->enabled()) << "offered again once stopped";
    screen.profile()->set_index(0);
    EXPECT_FALSE(screen.apply_processing()->visible());
    EXPECT_FALSE(screen.apply_processing()->value());
}

// Curves are numbered by result and snapshots by pin. With results 80 and 81 and three pins, the
// legend counts to Snapshot 3 while the graph stops at Curve 2.
TEST_F(quick_measure_tool, results_and_snapshots_number_the_curves) {
    enter();
    screen.start_button()->invoke_action();
    result(80.0);
    EXPECT_EQ(series(), QStringList({"Curve 1"}));
    EXPECT_TRUE(screen.pin_button()->enabled());
    screen.pin_button()->invoke_action();
    EXPECT_EQ(screen.legend()->names(), QStringList({"Snapshot 1"}));
    result(81.0);
    EXPECT_EQ(series(), QStringList({"Curve 1", "Curve 2"}));

    // Two pins without a result between them: Curve 2 is kept twice over in
    // the legend's eyes, but the graph has no Curve 3.
    screen.pin_button()->invoke_action();
    screen.pin_button()->invoke_action();
    EXPECT_EQ(screen.legend()->names(), QStringList({"Snapshot 1", "Snapshot 2", "Snapshot 3"}));
    // Each clear removes the newest snapshot. The first leaves both curves because Snapshot 2
    // still shows Curve 2, the second takes Curve 2 off the graph, and the third empties both
    // lists.
    screen.clear_snapshot_button()->invoke_action();
    EXPECT_EQ(screen.legend()->names(), QStringList({"Snapshot 1", "Snapshot 2"}));
    EXPECT_EQ(series(), QStringList({"Curve 1", "Curve 2"}));
    screen.clear_snapshot_button()->invoke_action();
    EXPECT_EQ(series(), QStringList({"Curve 1"}));
    screen.clear_snapshot_button()->invoke_action();
    EXPECT_TRUE(screen.legend()->names().isEmpty());
    EXPECT_TRUE(series().isEmpty());
    screen.clear_snapshot_button()->invoke_action();  // nothing left: nothing happens
    EXPECT_TRUE(screen.legend()->names().isEmpty());
}

// Each result replaces the shown sensitivity and the y-axis top. In the cases, 84.3 gives 100,
// 75.0 gives 90 and 64.9 gives 80, so the top falls as the level falls, also for a level that is
// an exact multiple of ten.
TEST_F(quick_measure_tool, the_level_sets_the_graph_maximum_and_the_sensitivity) {
    enter();
    screen.start_button()->invoke_action();
    const std::pair<double, double> cases[] = {{84.3, 100.0}, {75.0, 90.0}, {64.9, 80.0}};
    for (const auto& [level, top] : cases) {
        SCOPED_TRACE(level);
        result(level);
        EXPECT_EQ(screen.sensitivity(), level);
        EXPECT_EQ(y.max(), top);
    }
}

// Stop cancels and disables pin and stop at once. Start and the profile selector come back only
// after the procedure reports its end, and the tool stays in QUICK_MEASURE.
TEST_F(quick_measure_tool, stop_returns_to_the_idle_controls) {
    enter();
    screen.start_button()->invoke_action();
    result(80.0);
    screen.stop_button()->invoke_action();
    EXPECT_FALSE(screen.pin_button()->enabled());
    EXPECT_FALSE(screen.stop_button()->enabled());
    EXPECT_GE(made->cancels, 1);
    inputs.ended();
    settle();
    EXPECT_TRUE(screen.start_button()->enabled());
    EXPECT_TRUE(screen.profile()->enabled());
    EXPECT_EQ(be.get_current_state(), APP_STATE::QUICK_MEASURE);
}

// Leaving while measuring is put off: the state and the busy flag hold and no clean-up runs. Once
// `ended` arrives, the clean-up runs while the state is still QUICK_MEASURE, then the switch
// follows and the graph and legend are emptied.
TEST_F(quick_measure_tool, leaving_runs_the_cleanup_commands_before_switching) {
    enter();
    screen.start_button()->invoke_action();
    result(80.0);
    be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_EQ(be.get_current_state(), APP_STATE::QUICK_MEASURE) << "the device is still measuring";
    EXPECT_TRUE(screen.busy());
    EXPECT_EQ(cleanups, 0);
    inputs.ended();
    settle();
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(state_at_cleanup, APP_STATE::QUICK_MEASURE) << "cleaned up before the switch";
    EXPECT_TRUE(screen.legend()->names().isEmpty());
    EXPECT_TRUE(series().isEmpty());
}

// The task blocks on `released` before its check point, so Stop lands while the task still exists
// and Back finds a clean-up it cannot run yet. After release, the check raises the cancel and the
// task ends, and the leave has to complete by itself.
TEST_F(quick_measure_tool, back_right_after_stop_leaves_once_the_measuring_task_has_ended) {
    enter();
    screen.start_button()->invoke_action();
    // The measuring task, held before its check point until released.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    scripted_quick* p = made;
    // The shared_future is captured by value, so the task's copy stays valid after this scope; `p`
    // stays valid because the screen keeps the procedure until it has been cleaned up.
    p->work([p, released] {
        released.wait();
        p->check();
    });
    screen.stop_button()->invoke_action();
    // Back while the task unwinds from the Stop: there is nothing left to
    // cancel, and the clean-up is refused while the task exists.
    be.set_current_state(APP_STATE::LAUNCH, {});
    // Both are read before the release, so they describe the moment the task still existed; read
    // afterwards, they would race with the leave completing on its own.
    const int refused = p->refused_cleanups;
    const bool busy_meanwhile = screen.busy();
    release.set_value();

    EXPECT_EQ(refused, 1) << "Back came while the measuring task existed";
    EXPECT_TRUE(busy_meanwhile);
    // Polled with within_time because the task ends on another thread and the leave follows
    // asynchronously.
    ASSERT_TRUE(within_time([&] { return be.get_current_state() == APP_STATE::LAUNCH; }))
        << "the leave completes once the task has ended";
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(state_at_cleanup, APP_STATE::QUICK_MEASURE) << "cleaned up before the switch";
}

// Even with nothing running, the screen stays busy until the clean-up has run; settle() lets it
// run and the switch follows, with exactly one clean-up seen in the old state.
TEST_F(quick_measure_tool, leaving_while_idle_cleans_up_before_switching) {
    enter();
    be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_TRUE(screen.busy()) << "until the device is cleaned up";
    settle();
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(state_at_cleanup, APP_STATE::QUICK_MEASURE);
}

// Re-entering builds a second procedure. The first one's late `ended` must neither end the new
// one's preparation nor move the program out of QUICK_MEASURE.
TEST_F(quick_measure_tool, a_late_report_of_an_earlier_procedure_is_dropped) {
    enter();
    screen.start_button()->invoke_action();
    // Copied because the factory overwrites `inputs` when the tool is entered again.
    const auto earlier_ended = inputs.ended;
    be.set_current_state(APP_STATE::LAUNCH, {});
    inputs.ended();
    settle();
    ASSERT_EQ(be.get_current_state(), APP_STATE::LAUNCH);

    // Back again: the new procedure is still preparing when the old one's
    // "ended" comes in.
    be.set_current_state(APP_STATE::QUICK_MEASURE, {});
    be.set_current_quick_measure_state(QUICK_MEASURE_STATE::QUICK_MEASURE);
    ASSERT_EQ(be.current_screen, &screen);
    earlier_ended();
    settle();
    ASSERT_EQ(be.get_current_state(), APP_STATE::QUICK_MEASURE);
    EXPECT_TRUE(screen.busy()) << "still preparing";
    // `made` now points at the second procedure, so this ends the new preparation.
    made->prepared();
    settle();
    EXPECT_TRUE(screen.start_button()->enabled());
}

// After connection_lost, Stop is disabled while the Retry prompt shows. Retry resumes once and
// enables Stop again, and Stop then cancels.
TEST_F(quick_measure_tool, retry_after_an_error_enables_stop_again) {
    enter();
    screen.start_button()->invoke_action();
    inputs.error(quick_error::connection_lost);
    settle();
    EXPECT_FALSE(screen.stop_button()->enabled());
    ASSERT_TRUE(be.prompt->active());
    ASSERT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Retry"));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(made->resumes, 1);
    EXPECT_TRUE(screen.stop_button()->enabled());
    screen.stop_button()->invoke_action();
    EXPECT_GE(made->cancels, 1);
}

// The listeners start recording only after the value is forced to true and `order` is cleared, so
// only the changes made by entering count.
TEST_F(quick_measure_tool, preparing_sets_the_profile_before_clearing_apply_processing) {
    QStringList order;
    QObject::connect(screen.profile(), &QPIStringListSelector::index_changed, [&] { order.append("profile"); });
    QObject::connect(screen.apply_processing(), &QPIBoolType::value_changed, [&] { order.append("apply"); });
    screen.apply_processing()->set_value(true);  // as a previous visit may have left it
    order.clear();
    enter();
    EXPECT_FALSE(screen.apply_processing()->value());
    ASSERT_TRUE(order.contains("profile"));
    ASSERT_TRUE(order.contains("apply"));
    // On failure, the message prints the recorded order.
    EXPECT_LT(order.indexOf("profile"), order.indexOf("apply")) << order.join(' ').toStdString();
}

// With an empty profile list, preparation still ends: the screen is not busy, Start is disabled,
// both rows are hidden and a prompt explains. Pressing Start anyway does not reach the procedure.
TEST_F(quick_measure_tool, a_device_with_no_profile_leaves_start_disabled_and_says_so) {
    profiles.clear();
    enter();
    EXPECT_FALSE(screen.busy());
    EXPECT_FALSE(screen.start_button()->enabled());
    EXPECT_FALSE(screen.profile()->visible());
    EXPECT_FALSE(screen.speaker()->visible());
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->message(), QStringLiteral("The connected device offers nothing to measure."));
    screen.start_button()->invoke_action();
    EXPECT_EQ(made->starts, 0);
}

// `prepared` is never called here, so the error arrives during preparation. The prompt has only
// Cancel, and after the end report the program is back at LAUNCH.
TEST_F(quick_measure_tool, an_unsupported_device_offers_only_cancel_and_goes_back) {
    be.set_current_state(APP_STATE::QUICK_MEASURE, {});
    be.set_current_quick_measure_state(QUICK_MEASURE_STATE::QUICK_MEASURE);
    inputs.error(quick_error::not_supported);
    settle();
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->message(), QStringLiteral("Selected device does not support Quick Measure."));
    EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Cancel"));
    // An empty secondary text is how the test sees that no second button is offered.
    EXPECT_EQ(be.prompt->secondary_button()->text(), QString());
    be.prompt->primary_button()->invoke_action();
    inputs.ended();
    settle();
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

// The worker's hand-over of a result is stuck behind a GUI context held in a synchronous run when
// Back comes. The leave must still reach LAUNCH, the hand-over must not have returned by then, and
// the result is not applied.
TEST_F(quick_measure_tool, leaving_during_a_blocked_result_hand_over_returns_and_cleans_up) {
    enter();
    screen.start_button()->invoke_action();
    std::atomic<bool> went_on{false};
    const auto c = curve();
    scripted_quick* p = made;
    // This thread asks to leave before it runs its queue.
    ASSERT_TRUE(testing::blocked_in_run_sync(*be.gui_context(), [&, p] {
        // `to_screen` copies the result input when the task is made, so the hand-over uses this
        // procedure's callback and not one that re-entering would put in `inputs`.
        p->work([&, p, to_screen = inputs.result] {
            p->hand_over(to_screen, c, 80.0);
            went_on = true;
        });
    }));
    be.set_current_state(APP_STATE::LAUNCH, {});
    ASSERT_TRUE(within_time([&] { return be.get_current_state() == APP_STATE::LAUNCH; }));
    EXPECT_FALSE(went_on);
    // A sensitivity of 0.0, a disabled pin and an empty graph together show that no result was
    // applied.
    EXPECT_EQ(screen.sensitivity(), 0.0) << "the result given up is not taken";
    EXPECT_FALSE(screen.pin_button()->enabled());
    EXPECT_TRUE(series().isEmpty());
}

}  // namespace
}  // namespace vyk3_qml_cpp
