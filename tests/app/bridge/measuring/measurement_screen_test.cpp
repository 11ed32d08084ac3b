// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_fixture.h"
#include "procedures/full_measurement_proc.h"
#include "scripted_run.h"

#include <atomic>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <QtCharts/QCategoryAxis>

#include "app/bridge/graphs/fake_chart_view.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/measuring/qcalculate_screen.h"
#include "bridge/measuring/qmeasurement_screen.h"
#include "app/bridge/screens/work_state.h"

// The measurement step against a scripted procedure.
namespace vyk3_qml_cpp {
namespace {

using testing::settle;
using vyk::testing::within_time;
using testing::ws;
using measurement_proc = vyk::full_measurement_proc;
using measurement_error = measurement_proc::err_t;
using testing::scripted_measurement;

// Fixture for the measurement step. The screen's procedure factory returns a scripted_measurement
// kept in made, so each test plays the procedure's callbacks (prompts, results, errors, done,
// canceled) by hand and reads back its resumes and cancels. The graph is attached to a fake view
// and three category axes so the ranges the screen sets can be read.
class measurement_step : public testing::measuring_step {
protected:
    void SetUp() override {
        measuring_step::SetUp();
        stand_in_connection();
        // Each run the screen starts calls this factory: the new procedure replaces made and
        // made_count rises by one.
        screen.set_procedure_factory([this](const qmeasurement_screen::procedure_inputs&) {
            auto p = std::make_shared<scripted_measurement>(be.dispatcher.get());
            made = p;
            ++made_count;
            return p;
        });
        screen.graph()->setup(&view, &x_axis, &y_axis, &eq_axis);
    }

    void enter() {
        // Entering MEASUREMENT makes this screen current and builds the procedure at once; the
        // assert stops a test whose run did not start.
        be.set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT, profile);
        ASSERT_EQ(be.current_screen, &screen);
        ASSERT_NE(made, nullptr);
    }
    vyk::measurement_info info(std::size_t speaker, std::size_t pos) const {
        return {profile, speakers.at(speaker), position(pos)};
    }
    // The procedure asks to measure a speaker at a position; a first report
    // at a position waits for the user.
    void measuring(std::size_t speaker, std::size_t pos) {
        made->cb.position_prompt(info(speaker, pos), vyk::region_of_room::FRONT);
        settle();
    }
    void press_continue() { screen.continue_button()->invoke_action(); }
    void hand_over_curve(std::size_t speaker, std::size_t pos, double sensitivity) {
        // On the GUI thread the hand-over runs at once.
        made->cb.measurement_result(info(speaker, pos), curve(speaker, pos), sensitivity);
        settle();
    }
    // As the procedure hands a curve over, in dB, shifted to peak at `peak_db`.
    static vyk::CCurve db_curve(std::size_t speaker, std::size_t pos, double peak_db) {
        // The curve is turned to polar dB, then every level moves by the same amount, peak_db
        // minus the highest plotted level. For example, a highest level of 64 with peak_db 70
        // shifts every point up by 6, so the peak sits at 70.
        vyk::CCurve c = curve(speaker, pos);
        c.m_cvData.to_polar_db();
        const double shift = peak_db - qhelpers::highest_plotted_level(c);
        for (double& db : c.m_cvData.RealVect) db += shift;
        return c;
    }
    void hand_over_db_curve(std::size_t speaker, std::size_t pos, double sensitivity, double peak_db) {
        made->cb.measurement_result(info(speaker, pos), db_curve(speaker, pos, peak_db), sensitivity);
        settle();
    }
    // Measures every speaker at the first position, then does what the
    // countdown after done does when it ends.
    void measure_everything_and_continue() {
        // The first prompt is answered once. Each speaker then gets a delay of 3.0 and a curve at
        // position 1, and the later prompts at position 1 resume by themselves.
        enter();
        measuring(0, 1);
        press_continue();
        for (std::size_t s = 0; s < speakers.size(); ++s) {
            made->cb.distance_result(info(s, 1), 3.0);
            measuring(s, 1);
            hand_over_curve(s, 1, 75.0);
        }
        made->cb.done();
        settle();
        ASSERT_EQ(screen.state(), ws::finished);
        EXPECT_TRUE(screen.timed_continue_button().counting());
        made->active = false;  // its task has ended
        press_continue();
    }
    // Counts the curves stored in the open project for this profile, summing positions over
    // speakers. It is 0 while the profile has no entry, as before done or after an abort.
    std::size_t stored_curves() const {
        const auto* measured = be.open_file->measurements.find(profile);
        if (!measured) return 0;
        std::size_t n = 0;
        for (const auto& [s, positions] : *measured) n += positions.size();
        return n;
    }

    // Owning the screen through a unique_ptr lets the quit test destroy it mid-run; the reference
    // keeps the other tests unchanged.
    std::unique_ptr<qmeasurement_screen> owned = std::make_unique<qmeasurement_screen>(be, be.prompt.get());
    qmeasurement_screen& screen = *owned;
    std::shared_ptr<scripted_measurement> made;
    int made_count = 0;
    fake_chart_view view;
    // The axes receive the ranges the screen sets, so tests read the level axis top and bottom
    // from y_axis.
    QtCharts::QCategoryAxis x_axis, y_axis, eq_axis;
};

// Only a prompt at a new position pauses. Position 1's first report pauses with Start. A second
// speaker at position 1 is resumed by the screen itself, so resumes goes from 1 to 2. Position 2
// pauses again with Resume and adds no resume.
TEST_F(measurement_step, asks_to_place_the_microphone_only_at_a_new_position) {
    enter();
    EXPECT_EQ(screen.state(), ws::starting);
    EXPECT_EQ(screen.status_message(), QStringLiteral("Initializing"));

    measuring(0, 1);
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_EQ(screen.continue_button()->text(), QStringLiteral("Start"));
    EXPECT_EQ(screen.status_message(), QStringLiteral("Measuring from position 1"));
    EXPECT_EQ(screen.current_message(),
              QStringLiteral("From position 1 hold the microphone at ear level and point it directly towards the "
                             "ceiling. Adjust the microphone's front face towards the front of your room."));
    EXPECT_EQ(made->resumes, 0) << "the procedure waits for the user";
    EXPECT_EQ(screen.room_3d()->current_position(), 1);

    press_continue();
    EXPECT_EQ(screen.state(), ws::running);
    EXPECT_EQ(made->resumes, 1);

    measuring(1, 1);
    EXPECT_EQ(screen.state(), ws::running) << "same position: no prompt";
    EXPECT_EQ(screen.status_message(),
              QStringLiteral("Measuring %1 from position 1")
                  .arg(QString::fromUtf8(speakers[1]->name().data(), int(speakers[1]->name().size()))));
    EXPECT_EQ(screen.current_message(), QStringLiteral("Please wait while measuring..."));
    EXPECT_EQ(made->resumes, 2);

    measuring(0, 2);
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_EQ(screen.continue_button()->text(), QStringLiteral("Resume"));
    EXPECT_EQ(screen.status_message(), QStringLiteral("Measuring from position 2"));
    EXPECT_EQ(made->resumes, 2);
}

// A speaker not in the profile's plan causes no pause and no state change: the screen only resumes
// the procedure and ignores that speaker's curve, so the legend stays empty.
TEST_F(measurement_step, a_report_for_a_speaker_outside_the_plan_only_resumes) {
    enter();
    const vyk::basic_speaker stranger("Stranger", speakers[0]->combination());
    made->cb.position_prompt({profile, &stranger, position(1)}, vyk::region_of_room::FRONT);
    settle();
    EXPECT_EQ(made->resumes, 1);
    EXPECT_EQ(screen.state(), ws::starting);
    made->cb.measurement_result({profile, &stranger, position(1)}, curve(), 75.0);
    settle();
    EXPECT_EQ(screen.legend()->names().size(), 0);
}

TEST_F(measurement_step, the_level_axis_top_follows_the_mean_sensitivity_of_the_position_shown) {
    enter();
    measuring(0, 1);
    press_continue();
    // Both curves peak at 70 dB, so the axis top follows the sensitivities: their mean is 73.5.
    hand_over_db_curve(0, 1, 72.0, 70.0);
    hand_over_db_curve(1, 1, 75.0, 70.0);
    // 73.5 x 0.1 + 1.5 = 8.85, rounded 9.
    EXPECT_DOUBLE_EQ(y_axis.max(), 90.0);
    EXPECT_EQ(screen.graph()->title(), QStringLiteral("Position 1"));
    EXPECT_EQ(screen.graph()->plot_count(), 2);
    EXPECT_EQ(screen.legend()->names().size(), 2);

    // The first curve of the next position clears graph and legend.
    measuring(0, 2);
    press_continue();
    // Position 2 has a single curve, so its sensitivity of 96 alone is the mean, and the curve's
    // 100 dB peak fits under the resulting top of 110.
    hand_over_db_curve(0, 2, 96.0, 100.0);
    EXPECT_DOUBLE_EQ(y_axis.max(), 110.0) << "9.6 + 1.5 = 11.1";
    EXPECT_EQ(screen.graph()->title(), QStringLiteral("Position 2"));
    EXPECT_EQ(screen.graph()->plot_count(), 1);
    EXPECT_EQ(screen.legend()->names().size(), 1);
}

// A subwoofer's curve louder than the others stays on the graph: the axis
// rises in 10 dB steps until it holds it.
TEST_F(measurement_step, the_level_axis_holds_a_curve_louder_than_the_mean) {
    enter();
    measuring(0, 1);
    press_continue();
    // Sensitivity 65 gives a top of 80, and this curve peaks at 72, under it, so the top stays at
    // 80.
    hand_over_db_curve(0, 1, 65.0, 72.0);
    EXPECT_DOUBLE_EQ(y_axis.max(), 80.0) << "6.5 + 1.5 = 8";
    // The mean sensitivity is still 65, which gives 80, but this curve peaks at 92.5. The top
    // therefore rises in steps from 80 to 90 to 100, the first top above the peak.
    hand_over_db_curve(1, 1, 65.0, 92.5);
    EXPECT_DOUBLE_EQ(y_axis.max(), 100.0) << "the curve up to 92.5 dB runs off the top";
    EXPECT_DOUBLE_EQ(y_axis.min(), 50.0);
    // The next position starts again from its own curves.
    measuring(0, 2);
    press_continue();
    // Position 1's louder curve no longer counts, so the same 72 dB curve gives 80 again.
    hand_over_db_curve(0, 2, 65.0, 72.0);
    EXPECT_DOUBLE_EQ(y_axis.max(), 80.0);
}

// Each row feeds one error code with its payload and checks the screen afterwards; an unchanged
// status or current message means the text from before the error stays. With a flag pointer, codes
// 2 to 4 open a prompt whose buttons answer the procedure. With a null flag, codes 2 and 5 only
// show text. Codes 7 to 9 set has_error and pause.
TEST_F(measurement_step, each_error_code_shows_its_text_buttons_and_work_state) {
    struct row {
        int code;
        measurement_proc::error_argument payload;
        std::optional<QString> status;  // none: unchanged
        std::optional<QString> current;
        bool error;
        bool prompt;
        QString primary, secondary, tertiary;
        ws state;
    };
    bool flag = false;
    const std::optional<QString> unchanged;
    const QString critical = QStringLiteral(
        "VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.");
    const row rows[] = {
        {0, std::string{}, unchanged, QStringLiteral("Excessive background noise or insufficient volume level."),
         false, false, {}, {}, {}, ws::running},
        {1, std::string{}, QStringLiteral("VYK is ready to measure relative delays. Place the microphone in the primary "
                                          "listening position and click resume."),
         QString(), false, false, {}, {}, {}, ws::paused},
        {2, measurement_proc::err_speaker_distance_argument{&flag, "no echo"}, unchanged, unchanged, false, true,
         QStringLiteral("Retry"), QString(), QStringLiteral("Abort"), ws::running},
        {2, measurement_proc::err_speaker_distance_argument{nullptr, "no echo"}, unchanged,
         QStringLiteral("Speaker distance measurement failed: no echo"), false, false, {}, {}, {}, ws::running},
        {3, measurement_proc::err_speaker_distance_argument{&flag, ""}, unchanged, unchanged, false, true, QString(),
         QStringLiteral("Continue"), QString(), ws::running},
        {4, measurement_proc::err_level_argument{3.5, &flag}, unchanged, unchanged, false, true,
         QStringLiteral("Retry"), QStringLiteral("Continue"), QString(), ws::running},
        {5, measurement_proc::err_level_argument{2, nullptr}, unchanged,
         QStringLiteral("Your subwoofer's volume is too high. Please turn its volume down by about 2dB and retry or "
                        "click continue to move forward."),
         false, false, {}, {}, {}, ws::running},
        {6, std::string{}, unchanged, QStringLiteral("Continuing measurement from previous position."), false, false,
         {}, {}, {}, ws::running},
        {7, std::string{}, unchanged, critical, true, false, {}, {}, {}, ws::paused},
        {8, std::string{}, unchanged, QStringLiteral("Unable to discover audio devices. Check network connections."),
         true, false, {}, {}, {}, ws::paused},
        {9, std::string{}, unchanged, critical, true, false, {}, {}, {}, ws::paused},
        {10, std::string{}, unchanged, QStringLiteral("Measurement is paused, press resume to continue"), false,
         false, {}, {}, {}, ws::paused},
        {11, std::string{}, unchanged, QString(), false, false, {}, {}, {}, ws::running},
    };
    enter();
    measuring(0, 1);
    press_continue();
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        // Every row starts running with no prompt, so a row that left the screen paused is resumed
        // with Continue before the next error.
        be.prompt->hide();
        if (screen.state() != ws::running) press_continue();
        ASSERT_EQ(screen.state(), ws::running);
        const QString status_before = screen.status_message();
        const QString current_before = screen.current_message();
        // The int code is cast to the procedure's error enum, so the table lists codes by number.
        made->cb.error(static_cast<measurement_error>(r.code), r.payload);
        settle();
        EXPECT_EQ(screen.status_message(), r.status.value_or(status_before));
        EXPECT_EQ(screen.current_message(), r.current.value_or(current_before));
        EXPECT_EQ(screen.has_error(), r.error);
        EXPECT_EQ(screen.state(), r.state);
        EXPECT_EQ(be.prompt->active(), r.prompt);
        if (r.prompt) {
            EXPECT_EQ(be.prompt->title(), QStringLiteral("Attention Needed"));
            EXPECT_EQ(be.prompt->primary_button()->text(), r.primary);
            EXPECT_EQ(be.prompt->secondary_button()->text(), r.secondary);
            EXPECT_EQ(be.prompt->tertiary_button()->text(), r.tertiary);
        }
    }
    // Code 4 opens the last prompt in the table, so this checks its message with the 3.5 level
    // written into it.
    EXPECT_EQ(be.prompt->message(),
              QStringLiteral("Your subwoofer's volume is too low. Please turn its volume up by about 3.5dB and retry "
                             "or click continue to move forward."));
}

// Retry writes false and Continue writes true into the procedure's flag before the screen resumes
// it. Each flag starts at the opposite value so the write shows, and two answers give two resumes.
TEST_F(measurement_step, retry_and_continue_answer_the_procedure_before_resuming_it) {
    enter();
    measuring(0, 1);
    press_continue();
    const int resumed = made->resumes;
    for (const bool go_on : {false, true}) {
        bool flag = !go_on;
        made->cb.error(measurement_error::subwoofer_too_low, measurement_proc::err_level_argument{2.0, &flag});
        settle();
        (go_on ? be.prompt->secondary_button() : be.prompt->primary_button())->invoke_action();
        EXPECT_EQ(flag, go_on);
    }
    EXPECT_EQ(made->resumes, resumed + 2);
}

TEST_F(measurement_step, abort_cancels_and_returns_to_launch_after_two_seconds) {
    enter();
    measuring(0, 1);
    press_continue();
    bool flag = false;
    made->cb.error(measurement_error::distance_failed, measurement_proc::err_speaker_distance_argument{&flag, "x"});
    settle();
    // Abort, the distance prompt's third button, cancels the procedure, and the screen waits in
    // canceling until the procedure reports canceled.
    be.prompt->tertiary_button()->invoke_action();
    EXPECT_EQ(made->cancels, 1);
    EXPECT_EQ(screen.state(), ws::canceling);
    // Before the end of the cancel is reported: the two seconds count from
    // then, however long this thread takes to see it.
    const auto start = std::chrono::steady_clock::now();
    made->cb.canceled();
    settle();
    EXPECT_EQ(screen.state(), ws::canceled);
    EXPECT_EQ(be.get_current_state(), APP_STATE::RUN_VYK);
    ASSERT_TRUE(within_time([&] { return be.get_current_state() == APP_STATE::LAUNCH; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(stored_curves(), 0u) << "an abort stores nothing";
}

// done moves the working results into the project. It stores one curve per speaker at position 1,
// each distance_result's value as that speaker's delay (3.0 plus the index), and the
// frequency_range as the microphone EQ range. Progress moves to customizing_mappings.
TEST_F(measurement_step, done_stores_every_curve_and_delay_and_moves_the_profile_on) {
    enter();
    measuring(0, 1);
    press_continue();
    made->cb.frequency_range({10.0, 18000.0});
    for (std::size_t s = 0; s < speakers.size(); ++s) {
        made->cb.distance_result(info(s, 1), 3.0 + double(s));
        measuring(s, 1);
        hand_over_curve(s, 1, 75.0);
    }
    made->cb.done();
    settle();
    EXPECT_EQ(screen.state(), ws::finished);
    EXPECT_EQ(screen.status_message(), QStringLiteral("Measurements Complete"));
    EXPECT_EQ(screen.current_message(), QStringLiteral("Resuming momentarily..."));
    const vyk::file& project = *be.open_file;
    EXPECT_EQ(project.profile_progress.at(profile), vyk::progress_t::customizing_mappings);
    EXPECT_EQ(stored_curves(), speakers.size());
    for (std::size_t s = 0; s < speakers.size(); ++s) {
        SCOPED_TRACE(s);
        const auto* at = project.measurements.at(profile).find(speakers[s]);
        ASSERT_NE(at, nullptr);
        EXPECT_NE(at->find(position(1)), nullptr);
        EXPECT_DOUBLE_EQ(project.delays_ms.at(profile).at(speakers[s]), 3.0 + double(s));
    }
    EXPECT_EQ(project.measurement_metadata.mic_eq_range, (std::pair<double, double>{10.0, 18000.0}));
}

TEST_F(measurement_step, continue_after_done_measures_the_next_profile_while_one_is_unmeasured) {
    // A second profile still to measure.
    const vyk::speaker_profile* other = profile == vyk::speaker_profiles::profile_2()
                                            ? vyk::speaker_profiles::profile_3()
                                            : vyk::speaker_profiles::profile_2();
    be.open_file->profile_progress.insert_or_assign(other, vyk::progress_t::measuring);
    measure_everything_and_continue();
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::MEASUREMENT);
    EXPECT_EQ(be.open_file->current_profile, other);
}

TEST_F(measurement_step, continue_after_done_goes_to_the_review_once_every_profile_is_measured) {
    measure_everything_and_continue();
    EXPECT_TRUE(be.in_detour && be.detour_target == RUN_VYK_STATE::REVIEW) << "the review, through the calculation";
}

// A canceled calculation still completes and takes its result (so the
// profile is calculated); Cancel then leads back to the step it came from.
TEST_F(measurement_step, back_from_a_canceled_calculation_the_step_waits_for_the_user) {
    // This calculation marks every profile done without waiting. The first Cancel lets it finish
    // and report canceled, and the second goes back to the step it came from.
    qcalculate_screen calculation(be, be.prompt.get());
    calculation.set_calculation([](vyk::file& project, const vyk::calculations::calculator_base_args&) {
        for (auto& [p, progress] : project.profile_progress) progress = vyk::progress_t::done;
    });
    testing::scripted_run run(be, screen, {device_profile, profile, speakers});
    be.set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT, profile);
    for (std::size_t pos = 1; pos <= run.positions(); ++pos) run.measure_position(pos);
    run.made->cb.done();
    settle();
    ASSERT_EQ(screen.state(), ws::finished);
    run.made->active = false;  // its task has ended
    run.press_continue();      // as the countdown does
    ASSERT_EQ(be.current_screen, &calculation);
    calculation.cancel_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return calculation.calculation_canceled(); }));
    calculation.cancel_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.current_screen == &screen; }));

    // Coming back shows the finished state without starting a new procedure or restarting the
    // countdown; Continue stays enabled for the user.
    EXPECT_EQ(run.made_count, 1) << "nothing is measured again unasked";
    EXPECT_EQ(screen.state(), ws::finished);
    EXPECT_FALSE(screen.timed_continue_button().counting());
    EXPECT_EQ(screen.continue_button()->text(), QStringLiteral("Continue"));
    EXPECT_TRUE(screen.continue_button()->enabled());
    EXPECT_FALSE(screen.busy()) << "the step may be left";
    EXPECT_EQ(screen.status_message(), QStringLiteral("Measurements Complete"));
    EXPECT_EQ(screen.current_message(), QStringLiteral("Every position is measured. Click Continue to go on."));
    EXPECT_EQ(be.open_file->profile_progress.at(profile), vyk::progress_t::done) << "the calculation stays";

    run.press_continue();
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::REVIEW);
}

// A project saved between its last take and the end of its run.
TEST_F(measurement_step, entered_with_every_take_of_an_unfinished_run_the_step_stores_it_and_waits) {
    // Every planned take of this profile is put into the project with a delay, as in a project
    // saved after its last take. On entry the screen builds no procedure, moves progress on and
    // waits without a countdown.
    vyk::file& project = *be.open_file;
    for (const vyk::measurement_info& entry : project.measurement_metadata.context->measurements()) {
        if (entry.profile != profile) continue;
        project.measurements.find_or_insert(profile).find_or_insert(entry.spkr).insert_or_assign(entry.position,
                                                                                               curve());
        project.delays_ms.find_or_insert(profile).insert_or_assign(entry.spkr, 3.0);
    }
    be.set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT, profile);
    ASSERT_EQ(be.current_screen, &screen);
    EXPECT_EQ(made_count, 0);
    EXPECT_EQ(project.profile_progress.at(profile), vyk::progress_t::customizing_mappings);
    EXPECT_EQ(screen.state(), ws::finished);
    EXPECT_FALSE(screen.timed_continue_button().counting());
}

TEST_F(measurement_step, a_done_after_a_cancel_request_stores_nothing) {
    enter();
    measuring(0, 1);
    press_continue();
    hand_over_curve(0, 1, 75.0);
    // With active false the cancel cannot reach the procedure, which then reports done. The screen
    // takes that done as the end of the cancel, stores nothing and leaves progress at measuring.
    made->active = false;  // the procedure no longer takes the cancel: it is finishing
    screen.cancel_button()->invoke_action();
    ASSERT_EQ(screen.state(), ws::cancel_pending);
    made->cb.done();
    settle();
    EXPECT_EQ(screen.state(), ws::canceled);
    EXPECT_EQ(stored_curves(), 0u);
    EXPECT_EQ(be.open_file->profile_progress.at(profile), vyk::progress_t::measuring);
}

TEST_F(measurement_step, a_cancel_reported_by_the_procedure_itself_ends_the_visit_in_any_state) {
    // The procedure turns a pause before the first position into a cancel,
    // and a task that fails early reports canceled as well.
    struct row {
        const char* when;
        std::function<void()> reach;
        ws state;
    };
    const row rows[] = {
        {"before the first position", [] {}, ws::starting},
        {"at the position prompt", [&] { measuring(0, 1); }, ws::paused},
        {"while pausing",
         [&] {
             // Start, then Pause: the screen stays in pausing until the procedure reports paused.
             measuring(0, 1);
             press_continue();
             press_continue();
         },
         ws::pausing},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.when);
        // Each row first leaves to CONFIGURATION, so enter() begins a new visit.
        be.set_current_run_vyk_state(RUN_VYK_STATE::CONFIGURATION, nullptr);
        settle();
        enter();
        r.reach();
        ASSERT_EQ(screen.state(), r.state);
        made->active = false;  // its task has ended
        made->cb.canceled();
        settle();
        EXPECT_EQ(screen.state(), ws::canceled);
        EXPECT_FALSE(screen.busy());
        EXPECT_TRUE(screen.timed_cancel_button().counting()) << "the way back to the start";
    }
}

TEST_F(measurement_step, a_cancel_report_after_the_visit_was_left_changes_nothing) {
    enter();
    measuring(0, 1);
    // A copy of the canceled callback taken while the visit was live. Calling it after the switch
    // to CONFIGURATION must not start the countdown back to the start.
    auto late = made->cb.canceled;
    be.set_current_run_vyk_state(RUN_VYK_STATE::CONFIGURATION, nullptr);
    made->cb.canceled();  // the report of the cancel the leave asked for
    settle();
    ASSERT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::CONFIGURATION);
    late();
    settle();
    EXPECT_FALSE(screen.timed_cancel_button().counting());
}

TEST_F(measurement_step, results_that_cannot_be_stored_are_reported_and_not_taken_for_success) {
    enter();
    measuring(0, 1);
    press_continue();
    for (std::size_t s = 0; s < speakers.size(); ++s) {
        measuring(s, 1);
        hand_over_curve(s, 1, 75.0);
    }
    // A project without this profile's progress cannot take the run.
    be.open_file->profile_progress.erase_if([this](const auto& entry) { return entry.first == profile; });
    made->active = false;  // its task has ended
    made->cb.done();
    settle();
    EXPECT_EQ(screen.state(), ws::canceled);
    EXPECT_NE(screen.status_message(), QStringLiteral("Measurements Complete"));
    EXPECT_TRUE(screen.has_error());
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Measurement Failed"));
    EXPECT_TRUE(be.prompt->message().startsWith(QStringLiteral("The measurements could not be stored: ")))
        << be.prompt->message().toStdString();
    EXPECT_FALSE(screen.timed_cancel_button().counting()) << "the way out waits for the prompt";
    EXPECT_EQ(stored_curves(), speakers.size()) << "what reached the project before the failure stays";

    be.prompt->primary_button()->invoke_action();  // OK
    settle();
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

TEST_F(measurement_step, a_speaker_name_holding_place_markers_is_shown_as_it_is) {
    // The name holds %1 and %2, which the text's own arg() formatting must not fill, so the
    // expected text shows them as written.
    const vyk::basic_speaker odd("Sub %2 %1", speakers[0]->combination());
    // Named as the legend names a speaker it has no display name for.
    EXPECT_EQ(qmeasurement_screen::measuring_text(odd, position(3)),
              QStringLiteral("Measuring !Sub %2 %1! from position 3"));
}

// Leaving at a prompt asks the procedure to cancel, and the switch waits for it. The take and its
// 4.5 delay reach the project only with the canceled report, and progress stays at measuring.
TEST_F(measurement_step, leaving_at_a_position_prompt_stores_the_partial_data_only_once_canceled) {
    enter();
    measuring(0, 1);
    press_continue();
    made->cb.distance_result(info(0, 1), 4.5);
    hand_over_curve(0, 1, 75.0);
    measuring(0, 2);
    ASSERT_EQ(screen.state(), ws::paused);

    be.set_current_run_vyk_state(RUN_VYK_STATE::CONFIGURATION, nullptr);
    settle();
    EXPECT_EQ(made->cancels, 1);
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::MEASUREMENT) << "the switch waits for the procedure";
    EXPECT_EQ(stored_curves(), 0u) << "the procedure may still use the working data";

    made->cb.canceled();
    settle();
    EXPECT_EQ(stored_curves(), 1u);
    EXPECT_DOUBLE_EQ(be.open_file->delays_ms.at(profile).at(speakers[0]), 4.5);
    EXPECT_EQ(be.open_file->profile_progress.at(profile), vyk::progress_t::measuring);
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::CONFIGURATION);
}

TEST_F(measurement_step, an_answer_given_after_the_procedure_was_canceled_is_not_written) {
    enter();
    measuring(0, 1);
    press_continue();
    press_continue();  // Pause
    made->cb.paused();
    settle();
    ASSERT_EQ(screen.state(), ws::paused);
    // The flag lives in the worker, which a cancel ends.
    bool flag = false;
    made->cb.error(measurement_error::subwoofer_too_low, measurement_proc::err_level_argument{2.0, &flag});
    settle();
    ASSERT_TRUE(be.prompt->active());
    be.set_current_run_vyk_state(RUN_VYK_STATE::CONFIGURATION, nullptr);
    made->cb.canceled();
    settle();
    ASSERT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::CONFIGURATION);
    const int resumed = made->resumes;
    // Continue is pressed after the canceled report ended the visit, so neither the flag nor the
    // resume count may change.
    be.prompt->secondary_button()->invoke_action();  // Continue
    EXPECT_FALSE(flag);
    EXPECT_EQ(made->resumes, resumed);
}

TEST_F(measurement_step, a_curve_handed_over_when_the_screen_has_canceled_is_not_taken) {
    enter();
    measuring(0, 1);
    press_continue();
    const auto c = curve();
    scripted_measurement* p = made.get();
    // This thread cancels before it runs its queue.
    ASSERT_TRUE(testing::blocked_in_run_sync(*be.gui_context(), [&, p] {
        // The worker hands the curve over through the callback copy captured here. While the GUI
        // thread is held, that hand-over cannot be delivered before the cancel.
        p->work([&, p, to_screen = p->cb.measurement_result, i = info(0, 1)] { p->hand_over(to_screen, i, c, 75.0); });
    }));
    screen.cancel_button()->invoke_action();
    ASSERT_EQ(screen.state(), ws::canceling);
    // idle() shows the worker's hand-over has returned, and settle() runs whatever it queued. The
    // legend and title must still be empty afterwards.
    ASSERT_TRUE(within_time([&] { return p->idle(); }));
    settle();
    EXPECT_TRUE(screen.legend()->names().isEmpty());
    EXPECT_EQ(screen.graph()->title(), QString());
}

TEST_F(measurement_step, quitting_during_a_blocked_curve_hand_over_returns) {
    enter();
    measuring(0, 1);
    press_continue();
    std::atomic<bool> went_on{false};
    const auto c = curve();
    scripted_measurement* p = made.get();
    // The dispatcher waits in the context's run_sync for this thread, which
    // does not run its queue.
    ASSERT_TRUE(testing::blocked_in_run_sync(*be.gui_context(), [&, p] {
        p->work([&, p, to_screen = p->cb.measurement_result, i = info(0, 1)] {
            p->hand_over(to_screen, i, c, 75.0);
            went_on = true;
        });
    }));
    made.reset();  // the screen holds the only reference
    // quit must come back even though the worker's hand-over has not returned; went_on still false
    // shows quitting did not wait for it.
    quit([&] { owned.reset(); });
    EXPECT_FALSE(went_on);
}

// The whole run on the demo processor, with the demo microphone's recorder.
class demo_measurement : public testing::measuring_step {
protected:
    // Connects a demo processor built from a JSON state and runs the profile's pre-measurement
    // queries to get the measurement context. Every initial profile is marked measuring, the first
    // becomes the profile to run, and the microphone is switched to the demo kind.
    void SetUp() override {
        measuring_step::SetUp();
        shim = std::make_shared<vyk::device_shim::device_shim_kvrc11b>("", std::istringstream(R"({"Z1POW": "1"})"),
                                                                        true, false);
        auto connection = std::make_shared<vyk::device_shim::shim_connection>(shim, shim->describe(0));
        be.device_connection = std::make_shared<vyk::connection_holder>(
            be.dispatcher.get(), vyk::property_container{}, vyk::connection_helper(connection), device_profile, true);
        // The configuration the processor reports, as the connecting step reads it.
        auto [queries, context] = device_profile->pre_measurement_commands();
        ASSERT_TRUE(be.device_connection->engine.execute_with_retry(queries));
        vyk::file& project = *be.open_file;
        project.measurement_metadata.set_context(std::move(context), 1);
        // Progress is cleared first so only the profiles the context names remain.
        project.profile_progress = {};
        for (const auto& [p, progress] : project.measurement_metadata.initial_profile_progress()) {
            project.profile_progress.insert_or_assign(p, vyk::progress_t::measuring);
        }
        profile = project.profile_progress.begin()->first;
        project.current_profile = profile;
        be.microphone->descriptor.kind = vyk::demo_microphone_kind;
    }

    qmeasurement_screen screen{be, be.prompt.get()};
    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
};

TEST_F(demo_measurement, measures_every_speaker_at_every_position_and_stores_the_run) {
    std::vector<vyk::measurement_info> plan;
    for (const auto& entry : be.open_file->measurement_metadata.context->measurements()) {
        if (entry.profile == profile) plan.push_back(entry);
    }
    ASSERT_FALSE(plan.empty());
    be.set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT, profile);
    ASSERT_EQ(be.current_screen, &screen);
    int prompts = 0;
    // The user places the microphone when asked and accepts every question.
    const bool finished = within_time(
        [&] {
            if (be.prompt->active()) {
                // A prompt offering Continue as its secondary button gets that answer; any other
                // prompt gets its primary button.
                qbutton* go_on = be.prompt->secondary_button()->text() == QStringLiteral("Continue")
                                     ? be.prompt->secondary_button()
                                     : be.prompt->primary_button();
                go_on->invoke_action();
            } else if (screen.state() == ws::paused) {
                // Only pauses showing the position text count as position prompts, so pauses of
                // another kind do not inflate the count.
                if (screen.status_message().startsWith(QStringLiteral("Measuring from position"))) ++prompts;
                screen.continue_button()->invoke_action();
            }
            return screen.state() == ws::finished;
        },
        5 * vyk::testing::patience);
    ASSERT_TRUE(finished) << screen.status_message().toStdString() << " / " << screen.current_message().toStdString();
    const vyk::file& project = *be.open_file;
    EXPECT_EQ(project.profile_progress.at(profile), vyk::progress_t::customizing_mappings);
    const auto& measured = project.measurements.at(profile);
    std::size_t positions = 0;
    for (const auto& entry : plan) {
        SCOPED_TRACE(std::string(entry.spkr->name()) + " at " + std::to_string(entry.position->index()));
        const auto* at = measured.find(entry.spkr);
        ASSERT_NE(at, nullptr);
        EXPECT_NE(at->find(entry.position), nullptr);
        // The plan's largest position index is taken as the number of positions, which the prompt
        // count must match.
        positions = std::max(positions, entry.position->index());
    }
    EXPECT_EQ(prompts, static_cast<int>(positions)) << "one prompt per position";
    EXPECT_FALSE(screen.legend()->names().isEmpty());
}

}  // namespace
}  // namespace vyk3_qml_cpp
