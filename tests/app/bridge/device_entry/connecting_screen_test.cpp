/*
 * Tests qconnecting_screen against a fake library whose discovery_and_query_proc records attempts,
 * cancels and the options it receives. The fake lets the test fire the attempt's callbacks:
 * errors, firmware offers and progress, passcode requests, the cancel report and the final
 * connection. Each test activates a screen, plays one callback, lets the reports posted to the GUI
 * thread run with settle, then checks the screen's texts and work state and the back end's prompt.
 * Wizard screens also get a fake configuration query through set_query_factory. The test can then
 * deliver its result, error or cancel and check what is copied into the open project.
 */
#include "app/bridge/device_entry/fakes.h"

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "file_management/project_record.h"
#include "file_management/recent_file_entry.h"
#include "profiles/catalog.h"
#include "profiles/q4/q4_measurement_context.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "bridge/core/back_end_base.h"
#include "bridge/device_entry/qconnecting_screen.h"
#include "app/bridge/screens/work_state.h"

// The connecting screen over a connection attempt and a configuration query
// the test plays.
namespace vyk3_qml_cpp {
namespace {

using testing::device;
using testing::fake_discovery;
using testing::fake_query;
using testing::within_time;
using testing::ws;
using proc = vyk::discovery_and_query_proc;

// The demo processor's model type.
constexpr int processor_type = 3;

// Each test gets a back end whose library is the fake, with a chosen device and project info; the
// info's brand and name make up the titles checked below.
class connecting : public ::testing::Test {
protected:
    // Installed once for the whole suite rather than per test.
    static void SetUpTestSuite() { vyk::profiles::install_program_catalog(); }

    connecting() {
        auto lib = std::make_shared<testing::fake_lib>();
        // fake points into the library object that be.library shares, so it stays valid for as
        // long as be holds the library.
        fake = &lib->procedure;
        be.library = lib;
        be.selected_device = device({.friendly_name = "Den"});
        be.open_file->info = vyk::device_info{"Den", "Q4", "Brand", "1"};
    }

    // Shows the screen; its work starts at once.
    void show(qconnecting_screen& screen) {
        screen.activate();
        // Activation starts the attempt at once, so the screen must be running with exactly one
        // attempt before any callback is played; tests that show several screens reset attempts
        // first.
        ASSERT_EQ(screen.state(), ws::running);
        ASSERT_EQ(fake->attempts, 1);
    }

    // Lets the reports posted to the GUI thread run.
    static void settle() {
        // Reports from the fake arrive as posted events, so the queue is pumped a fixed number of
        // times instead of waiting.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // The wizard's screen, whose query the test plays.
    std::unique_ptr<qconnecting_screen> wizard_screen() {
        auto screen = std::make_unique<qconnecting_screen>(be, RUN_VYK_STATE::CONNECTING, be.prompt.get());
        // The factory stores the three callbacks the screen gives its query, so the test can later
        // report an error, a cancel or a result in the query's place. It keeps only a raw pointer
        // to the fake query, whose unique_ptr goes to the screen.
        screen->set_query_factory([this](std::shared_ptr<vyk::connection_holder>, qconnecting_screen::query_error e,
                                         std::function<void()> c, qconnecting_screen::query_result r) {
            query_error = std::move(e);
            query_canceled = std::move(c);
            query_result = std::move(r);
            auto q = std::make_unique<fake_query>();
            query = q.get();
            return q;
        });
        return screen;
    }

    back_end_base be;
    fake_discovery* fake = nullptr;
    // Stays null when the screen never asks for a query, which is how tests tell that no
    // configuration query was made.
    fake_query* query = nullptr;
    qconnecting_screen::query_error query_error;
    std::function<void()> query_canceled;
    qconnecting_screen::query_result query_result;
};

TEST_F(connecting, starts_the_attempt_on_the_chosen_device_with_its_title) {
    qconnecting_screen screen(be, QUICK_MEASURE_STATE::CONNECTING, be.prompt.get());
    show(screen);
    EXPECT_EQ(fake->connected_device, be.selected_device);
    // The options skip the unconditional firmware check but ask for confirmation before a self
    // update.
    EXPECT_FALSE(fake->options.check_firmware_always);
    EXPECT_TRUE(fake->options.confirm_self_update);
    EXPECT_EQ(screen.title(), QStringLiteral("Connecting to Brand Den"));
    EXPECT_EQ(screen.message(), QStringLiteral("Please wait while connecting"));
    EXPECT_TRUE(screen.busy());
}

TEST_F(connecting, an_error_code_shows_its_message_and_ok_cancels_the_step) {
    struct row {
        int code;
        const char* message;
    };
    // Each known code has a fixed message; 7 is outside them and gives an empty message, yet still
    // a Connection Error prompt whose single OK button cancels the step.
    const std::vector<row> table{
        {0, "Den needs a firmware update to work with this version of VYK Solvane"},
        {1, "A network error has occurred"},
        {2, "Unable to connect to the device"},
        {3, "An internal error has occurred"},
        {4, "Unable to update the device"},
        {7, ""},
    };
    for (const row& r : table) {
        SCOPED_TRACE(r.code);
        // Reset so that show's check of exactly one attempt holds for each new screen.
        fake->attempts = 0;
        qconnecting_screen screen(be, QUICK_MEASURE_STATE::CONNECTING, be.prompt.get());
        show(screen);
        fake->connect_error(static_cast<proc::err_t>(r.code));
        settle();
        ASSERT_TRUE(be.prompt->active());
        EXPECT_EQ(be.prompt->title(), QStringLiteral("Connection Error"));
        EXPECT_EQ(be.prompt->message(), QString::fromUtf8(r.message));
        EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("OK"));
        EXPECT_FALSE(be.prompt->secondary_button()->visible());
        EXPECT_FALSE(be.prompt->tertiary_button()->visible());
        be.prompt->primary_button()->invoke_action();
        EXPECT_EQ(screen.state(), ws::canceled);
        screen.deactivate();
    }
}

TEST_F(connecting, a_device_the_attempt_refuses_shows_the_connection_error_instead_of_throwing) {
    // With no device and refuse_device set, the attempt fails as it starts, and the screen turns
    // that into the ordinary connection error rather than letting it escape activate.
    fake->refuse_device = true;
    be.selected_device = nullptr;
    qconnecting_screen screen(be, QUICK_MEASURE_STATE::CONNECTING, be.prompt.get());
    show(screen);
    settle();
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Connection Error"));
    EXPECT_EQ(be.prompt->message(), QStringLiteral("Unable to connect to the device"));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(screen.state(), ws::canceled);
}

TEST_F(connecting, the_firmware_prompt_answers_update_ignore_or_cancels_the_attempt) {
    struct row {
        const char* button;
        std::vector<proc::firmware_prompt_result_t> answers;
        bool updating;
        ws state;
        int attempt_cancels;
    };
    // Yes answers update_now and switches to the update texts, Ignore answers ignore and keeps
    // running, and Cancel sends no answer but cancels the attempt once and waits in canceling.
    const std::vector<row> table{
        {"primary", {proc::firmware_prompt_result_t::update_now}, true, ws::running, 0},
        {"tertiary", {proc::firmware_prompt_result_t::ignore}, false, ws::running, 0},
        {"secondary", {}, false, ws::canceling, 1},
    };
    for (const row& r : table) {
        SCOPED_TRACE(r.button);
        fake->attempts = 0;
        fake->attempt_cancels = 0;
        qconnecting_screen screen(be, RUN_VYK_STATE::CONNECTING, be.prompt.get());
        show(screen);
        std::vector<proc::firmware_prompt_result_t> answers;
        ASSERT_TRUE(fake->firmware_prompt);
        // The fake calls the prompt hook the screen gave the attempt; the lambda records whatever
        // answer the screen sends back.
        fake->firmware_prompt("1.0", "2.0", [&](proc::firmware_prompt_result_t a) { answers.push_back(a); });
        settle();
        ASSERT_TRUE(be.prompt->active());
        EXPECT_EQ(be.prompt->title(), QStringLiteral("New firmware available"));
        EXPECT_EQ(be.prompt->message(), QStringLiteral("Would you like to update from version 1.0 to version 2.0?"));
        EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Yes"));
        EXPECT_EQ(be.prompt->secondary_button()->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(be.prompt->tertiary_button()->text(), QStringLiteral("Ignore"));

        if (std::string(r.button) == "primary") be.prompt->primary_button()->invoke_action();
        if (std::string(r.button) == "secondary") be.prompt->secondary_button()->invoke_action();
        if (std::string(r.button) == "tertiary") be.prompt->tertiary_button()->invoke_action();
        EXPECT_EQ(answers, r.answers);
        EXPECT_EQ(screen.fw_update_active(), r.updating);
        if (r.updating) {
            EXPECT_EQ(screen.fw_update_message(), QStringLiteral("Updating firmware from 1.0 to 2.0..."));
            EXPECT_EQ(screen.title(), QStringLiteral("Updating Brand Den"));
        }
        EXPECT_EQ(screen.state(), r.state);
        EXPECT_EQ(fake->attempt_cancels, r.attempt_cancels);
        screen.deactivate();
    }
}

TEST_F(connecting, the_flows_without_a_firmware_offer_hand_no_prompt_to_the_attempt) {
    // The firmware update, pairing and data terminal flows give the attempt no firmware prompt, so
    // no offer can ever appear in them.
    qconnecting_screen firmware(be, FIRMWARE_UPDATE_STATE::CONNECTING, be.prompt.get());
    qconnecting_screen pairing(be, PAIRING_TOOL_STATE::CONNECTING, be.prompt.get());
    qconnecting_screen terminal(be, DATA_TERMINAL_STATE::CONNECTING, be.prompt.get());
    for (qconnecting_screen* screen : {&firmware, &pairing, &terminal}) {
        fake->attempts = 0;
        show(*screen);
        EXPECT_FALSE(fake->firmware_prompt);
        screen->deactivate();
    }
}

TEST_F(connecting, update_progress_shows_percent_then_the_restart_and_never_exceeds_100) {
    qconnecting_screen screen(be, QUICK_MEASURE_STATE::CONNECTING, be.prompt.get());
    show(screen);
    // The versions arrive before any progress; the final update message names the new one.
    fake->versions("1.0", "2.0");
    settle();
    struct row {
        unsigned progress;
        unsigned shown;
        const char* message;
    };
    // 0 shows a waiting text, 42 a percentage and 100 the restart. 101 is shown as 100 with the
    // connecting message, so the bar never passes 100.
    const std::vector<row> table{
        {0, 0, "Please wait while updating"},
        {42, 42, "Updating device 42%"},
        {100, 100, "Please wait while restarting the device"},
        {101, 100, "Please wait while connecting"},
    };
    for (const row& r : table) {
        SCOPED_TRACE(r.progress);
        fake->progress(r.progress);
        settle();
        EXPECT_EQ(screen.fw_progress(), r.shown);
        EXPECT_EQ(screen.message(), QString::fromUtf8(r.message));
    }
    EXPECT_EQ(screen.fw_update_message(), QStringLiteral("Waiting for version 2.0 to restart."));
}

TEST_F(connecting, a_wrong_passcode_asks_again_and_each_answer_is_sent_once) {
    qconnecting_screen screen(be, QUICK_MEASURE_STATE::CONNECTING, be.prompt.get());
    show(screen);
    std::vector<std::string> sent;
    // Each call stands for one passcode request from the device, with a callback that records the
    // passcode sent.
    const auto ask = [&] { fake->passcode([&](std::string p) { sent.push_back(std::move(p)); }); };
    ask();
    settle();
    EXPECT_TRUE(screen.needs_passcode());
    // The screen asks for four digits.
    EXPECT_EQ(screen.passcode_length(), 4);
    screen.try_passcode(QStringLiteral("1111"));
    EXPECT_FALSE(screen.needs_passcode());

    ask();  // the device refused it
    settle();
    EXPECT_TRUE(screen.needs_passcode());
    screen.try_passcode(QStringLiteral("2222"));
    // Once an answer has been sent, the stored callback is gone, so this extra try is dropped and
    // each request gets exactly one passcode.
    screen.try_passcode(QStringLiteral("3333"));  // no answer stored any more
    EXPECT_EQ(sent, (std::vector<std::string>{"1111", "2222"}));
    EXPECT_FALSE(screen.needs_passcode());
}

TEST_F(connecting, a_tool_hands_the_connection_over_and_counts_down_to_its_next_step) {
    qconnecting_screen screen(be, QUICK_MEASURE_STATE::CONNECTING, be.prompt.get());
    show(screen);
    auto connection = testing::a_connection();
    // In a tool flow the connection is stored on the back end, the step finishes and the timed
    // continue button starts counting.
    fake->result(connection);
    settle();
    EXPECT_EQ(be.device_connection, connection);
    EXPECT_EQ(screen.title(), QStringLiteral("Connected to device Brand Den"));
    EXPECT_EQ(screen.message(), QStringLiteral("Connection complete"));
    EXPECT_EQ(screen.state(), ws::finished);
    EXPECT_TRUE(screen.timed_continue_button().counting());
}

TEST_F(connecting, the_wizard_with_a_configuration_does_not_query_it_again) {
    // The project already has a context, so no query is created and the screen finishes on the
    // connection alone; the lowercase "complete" tells this path apart from the query path.
    be.open_file->measurement_metadata.set_context(std::make_unique<vyk::q4_priv::kvr_q4_measurement_context>(
                                                       processor_type),
                                                   1);
    auto screen = wizard_screen();
    show(*screen);
    fake->result(testing::a_connection());
    settle();
    EXPECT_EQ(query, nullptr);
    EXPECT_EQ(screen->message(), QStringLiteral("Connection complete"));
    EXPECT_EQ(screen->state(), ws::finished);
}

TEST_F(connecting, the_wizard_without_a_configuration_queries_it_into_the_project) {
    // A processor that measures distances, unlike the project's default, so
    // that the copy into the project shows.
    const vyk::target_profile_manager registry(0);
    // A registered profile that measures distances is picked, so the copy into the project visibly
    // changes measure_delays_ms, which is false in the new project.
    const auto& profiles = registry.profiles();
    const auto q4 = std::find_if(profiles.begin(), profiles.end(), [](const vyk::target_profile* p) {
        return p->dsp_parameters().measures_distances;
    });
    ASSERT_NE(q4, profiles.end());
    const std::string model((*q4)->model_code());
    ASSERT_FALSE(be.open_file->measure_delays_ms);

    auto screen = wizard_screen();
    show(*screen);
    fake->result(testing::a_connection());
    settle();
    ASSERT_NE(query, nullptr);
    // The query starts once the connection arrives, and the screen keeps running until it reports.
    EXPECT_EQ(query->starts, 1);
    EXPECT_EQ(screen->message(), QStringLiteral("Querying configuration..."));
    EXPECT_EQ(screen->state(), ws::running);

    auto context = std::make_unique<vyk::q4_priv::kvr_q4_measurement_context>(processor_type);
    const vyk::measurement_context* given = context.get();
    const vyk::distance_units units = context->get_distance_units();
    // A tick taken before the result gives a lower bound for the measurement date.
    const std::int64_t before = vyk::current_tick_count();
    // The context moves into the project, as the pointer comparison below shows.
    query_result(std::move(context), model);
    settle();

    const vyk::file& project = *be.open_file;
    EXPECT_EQ(screen->message(), QStringLiteral("Connection Complete"));
    EXPECT_EQ(screen->state(), ws::finished);
    EXPECT_EQ(project.measurement_metadata.context.get(), given);
    EXPECT_EQ(project.measurement_metadata.model_name, model);
    EXPECT_GE(project.measurement_metadata.measurement_date, before);
    EXPECT_EQ(project.distance_units, units);
    // The model name must resolve to a registered target profile; the project then points at that
    // profile's DSP parameters and takes its distance flag.
    const vyk::target_profile* registered = vyk::target_profile_manager::lookup(model);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(project.dsp_parameters, &registered->dsp_parameters());
    EXPECT_EQ(project.measure_delays_ms, registered->dsp_parameters().measures_distances);
}

TEST_F(connecting, a_queried_model_without_a_device_profile_is_a_connection_error) {
    auto screen = wizard_screen();
    show(*screen);
    fake->result(testing::a_connection());
    settle();
    ASSERT_NE(query, nullptr);
    // A model with no target profile leaves the project without a context or DSP parameters and
    // ends like a connection error: OK cancels the step.
    query_result(std::make_unique<vyk::q4_priv::kvr_q4_measurement_context>(processor_type), "no such model");
    settle();
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Connection Error"));
    EXPECT_EQ(be.open_file->measurement_metadata.context, nullptr);
    EXPECT_EQ(be.open_file->dsp_parameters, nullptr);
    EXPECT_NE(screen->state(), ws::finished);
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(screen->state(), ws::canceled);
}

TEST_F(connecting, a_failed_query_offers_retry_and_cancel) {
    auto screen = wizard_screen();
    show(*screen);
    fake->result(testing::a_connection());
    settle();
    ASSERT_NE(query, nullptr);
    query_error(0);
    settle();
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Retry"));
    EXPECT_EQ(be.prompt->secondary_button()->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(be.prompt->tertiary_button()->visible());
    // Retry resumes the same query instead of creating a new one.
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(query->resumes, 1);
    query_error(0);
    settle();
    be.prompt->secondary_button()->invoke_action();
    // Cancel only asks the query to stop; the step becomes canceled after the query reports its
    // cancel.
    EXPECT_EQ(query->cancels, 1);
    query_canceled();
    settle();
    EXPECT_EQ(screen->state(), ws::canceled);
}

TEST_F(connecting, cancel_during_the_attempt_cancels_it_and_its_report_ends_the_step) {
    qconnecting_screen screen(be, QUICK_MEASURE_STATE::CONNECTING, be.prompt.get());
    show(screen);
    // Cancel moves to canceling with a disconnect title at once, but canceled follows only the
    // attempt's own report.
    screen.cancel_button()->invoke_action();
    EXPECT_EQ(fake->attempt_cancels, 1);
    EXPECT_EQ(screen.state(), ws::canceling);
    EXPECT_EQ(screen.title(), QStringLiteral("Disconnecting from Brand Den"));
    fake->canceled();
    settle();
    EXPECT_EQ(screen.state(), ws::canceled);
}

}  // namespace
}  // namespace vyk3_qml_cpp
