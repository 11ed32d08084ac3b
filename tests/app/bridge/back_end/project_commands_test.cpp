// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/app_settings_controller.h"
#include "device/profile_catalog.h"
#include "file_management/file_manager.h"
#include "file_management/project_fixture.h"
#include "pals/file_functions.h"
#include "runtime/worker_threadpool.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../downloads/http_script_server.h"
#include "file_size_limit.h"
#include "bridge/back_end/back_end.h"
#include "bridge/downloads/download_controller.h"
#include "bridge/controllers/flow_controllers.h"
#include "bridge/downloads/file_controller.h"
#include "bridge/preferences/application_preferences.h"
#include "bridge/windows/window_controller.h"
#include "app/unreachable_servers.h"
#include "child_process.h"
#include "waiting.h"
#include "settings_folder.h"

namespace vyk3_qml_cpp {
namespace {

namespace fs = std::filesystem;

using testing::nowhere;

// The settings folder the back ends under test use: the auto-save, its note and lock file, the
// copies set aside and the settings file are all looked for in it, and every test here shares it.
std::string config_folder() { return testing::settings_folder(); }

// Starts as a later run would: past the first launch, without an auto-save
// left behind.
void start_as_a_later_run() {
    // Projects are written only for models the catalogue knows.
    static vyk::testing::plan_device device(1, "KVR-T1", "Test Receiver");
    // Static, so the device and the catalogue installed from it live for the whole test program
    // and every later back end sees the same catalogue; mark gives each project this model name.
    static const vyk::profile_catalog catalog{{&device}, {}, {}};
    vyk::install_profile_catalog(catalog);
    // Written straight to the settings file before any back end reads it, so each back end starts
    // on the launch screen, the update offer is the non-beta one and the dialogs' folder starts
    // from its default.
    vyk::app_settings_controller settings(config_folder());
    settings.get_settings();
    settings.current().is_first_time_launch = false;
    settings.current().beta_update = false;
    settings.current().last_used_file_path.clear();
    settings.submit();
    // With no auto-save left by an earlier test, the next back end does not open with the
    // "Autosave exists" offer, which every prompt check would otherwise see first.
    testing::remove_auto_saves();
}

// Gives a project what the tests compare after reading it back: a friendly name, the catalogue's
// model and one measurement (first profile, front left, position 1).
void mark(vyk::persisted_file& project, const std::string& friendly_name) {
    project.info.friendly_name = friendly_name;
    project.measurement_metadata.model_name = "KVR-T1";
    project.measurement_metadata.set_context(
        std::make_unique<vyk::testing::plan_context>(std::vector<vyk::measurement_info>{
            {vyk::speaker_profiles::profile_1(), vyk::speakers::front_left(),
             vyk::measurement_positions::position(1)}}),
        17000000001234567);
}

// Each test starts as a later run would.
class project_commands : public ::testing::Test {
protected:
    void SetUp() override {
        start_as_a_later_run();
        ASSERT_TRUE(dir.isValid());
    }
    // Also after each test, so the auto-saves a test leaves do not reach the next test's first
    // back end as an offer.
    void TearDown() override { remove_auto_saves(); }

    static void remove_auto_saves() { testing::remove_auto_saves(); }

    // Several passes: a queued call run in one pass may post further events, which the next pass
    // then runs; the checks that follow a drain count on these five passes.
    static void drain() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // Writes a project named `friendly_name` as the back end's auto-save and waits until it is on
    // disk; called in a scope whose back end then ends, it leaves the file a later back end finds
    // at start.
    static void write_auto_save(back_end& be, const std::string& friendly_name) {
        vyk::persisted_file saved;
        mark(saved, friendly_name);
        be.file_manager->update_auto_save(saved);
        ASSERT_TRUE(be.file_manager->finish_auto_save());
    }

    // Reads the settings first so that submit writes back every other field as the file holds it,
    // with only beta_update changed.
    static void set_beta(back_end& be, bool beta) {
        be.settings_controller->get_settings();
        be.settings_controller->current().beta_update = beta;
        be.settings_controller->submit();
    }

    // Checks the first copy's auto-save only; numbered ones such as auto_save_2.vyk3 and copies
    // set aside are not seen here.
    static bool auto_save_exists() { return fs::exists(fs::path(config_folder()) / "auto_save.vyk3"); }

    // Inside the test's own temporary folder, so no row touches a real project.
    std::string path_in_dir(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    QTemporaryDir dir;
};

// The menu command a row gives: go_to_open_file, go_to_close_vyk_file or go_to_quit.
enum class command { open, close, quit };
// none_launch stays on the launch screen; none_discovery is the wizard at DISCOVERY, with nothing
// to lose; unsaved is the wizard at CONFIGURATION, where the back end asks before losing the work.
enum class work { none_launch, none_discovery, unsaved };
// unwritable is a path in a folder that is never created, so saving to it fails with
// folder_missing.
enum class project_path { none, writable, unwritable };

// What a row expects: written is whether the project file exists afterwards, quits whether
// quit_application was called once, save_dialog whether the save-as dialog is showing at the end.
struct command_case {
    const char* name;
    command cmd;
    work before;
    project_path path;
    int answer;  // button pressed on the question: 0 primary, 1 secondary, 2 tertiary, -1 none
    std::vector<std::pair<QString, QString>> prompts;
    bool written;
    APP_STATE state_after;
    bool auto_save_kept;
    bool quits;
    bool save_dialog;
};

// The questions asked before work is lost, as title and message; the close and quit questions
// share a message and differ in title.
const std::pair<QString, QString> opening{"Opening a new file",
                                          "Opening a new file, would you like to save your changes?"};
const std::pair<QString, QString> closing_file{"Closing File", "Would you like to save your changes?"};
const std::pair<QString, QString> closing_app{"Closing Application", "Would you like to save your changes?"};
// The message of a save that failed, naming the file and the reason.
std::pair<QString, QString> save_failed(const std::string& path, const char* reason) {
    // The two parts are joined by a blank line: for "/d/room.vyk3" and folder_missing the message
    // is "The file /d/room.vyk3 could not be saved.", a blank line, then "The folder does not
    // exist.".
    return {QStringLiteral("Unable to save"),
            QStringLiteral("The file %1 could not be saved.\n\n%2").arg(QString::fromStdString(path), reason)};
}
// The reason a save into a folder that does not exist reports, as save_failed's second part.
const char* const folder_missing = "The folder does not exist.";
// In the table below: the save fails for want of its folder.
const std::pair<QString, QString> save_fails{"Unable to save", "(the folder does not exist)"};

TEST_F(project_commands, ask_before_losing_work_and_keep_or_delete_the_auto_save) {
    using A = APP_STATE;
    // Reading some rows: "close, yes, save fails" answers Yes, the save into the missing folder
    // fails and is reported, so the wizard stays open and the auto-save stays; "quit, yes, never
    // saved" has no path, so Yes opens the save-as dialog instead of quitting; "quit from launch"
    // asks nothing, moves to CLOSING and returns true without calling quit_application.
    const command_case cases[] = {
        {"open from launch", command::open, work::none_launch, project_path::none, -1, {}, false, A::RUN_VYK, true, false, false},
        {"open, yes", command::open, work::unsaved, project_path::writable, 0, {opening}, true, A::RUN_VYK, false, false, false},
        {"open, no", command::open, work::unsaved, project_path::writable, 1, {opening}, false, A::RUN_VYK, false, false, false},
        {"open, cancel", command::open, work::unsaved, project_path::writable, 2, {opening}, false, A::RUN_VYK, true, false, false},
        {"close, yes", command::close, work::unsaved, project_path::writable, 0, {closing_file}, true, A::LAUNCH, false, false, false},
        {"close, yes, save fails", command::close, work::unsaved, project_path::unwritable, 0, {closing_file, save_fails}, false, A::RUN_VYK, true, false, false},
        {"close, no", command::close, work::unsaved, project_path::writable, 1, {closing_file}, false, A::LAUNCH, false, false, false},
        {"close, cancel", command::close, work::unsaved, project_path::writable, 2, {closing_file}, false, A::RUN_VYK, true, false, false},
        {"close at discovery", command::close, work::none_discovery, project_path::writable, -1, {}, false, A::LAUNCH, false, false, false},
        {"quit, no", command::quit, work::unsaved, project_path::writable, 1, {closing_app}, false, A::RUN_VYK, false, true, false},
        {"quit, yes, save fails", command::quit, work::unsaved, project_path::unwritable, 0, {closing_app, save_fails}, false, A::RUN_VYK, true, true, false},
        {"quit, yes, never saved", command::quit, work::unsaved, project_path::none, 0, {closing_app}, false, A::RUN_VYK, true, false, true},
        {"quit, cancel", command::quit, work::unsaved, project_path::writable, 2, {closing_app}, false, A::RUN_VYK, true, false, false},
        {"quit from launch", command::quit, work::none_launch, project_path::none, -1, {}, false, A::CLOSING, true, false, false},
    };
    for (const command_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The auto-save an earlier row kept would be offered at the start.
        remove_auto_saves();
        // A fresh back end per row; with the auto-saves removed it must start on the launch screen
        // with nothing asked, so every prompt seen below comes from the command.
        back_end be(nowhere);
        ASSERT_EQ(be.current_state, APP_STATE::LAUNCH);
        ASSERT_FALSE(be.prompt->active()) << be.prompt->title().toStdString();
        int quits = 0;
        // Counts the back end's calls to quit the application instead of letting them run; the
        // table says which rows expect one call.
        be.quit_application = [&quits]() { ++quits; };
        // The state is set directly, with no screen shown, so the command finds a wizard at the
        // step the row names; none_launch keeps the launch screen the back end started on.
        if (c.before != work::none_launch) {
            be.current_state = APP_STATE::RUN_VYK;
            be.run_vyk_state = c.before == work::unsaved ? RUN_VYK_STATE::CONFIGURATION : RUN_VYK_STATE::DISCOVERY;
        }
        // Both paths lie in the test folder; the unwritable one's "missing" folder is never made.
        const std::string project = c.path == project_path::unwritable ? path_in_dir("missing/room.vyk3")
                                                                         : path_in_dir("room.vyk3");
        // With project_path::none the project keeps no path, so a Yes to saving has nowhere to
        // write and shows the save-as dialog instead.
        if (c.path != project_path::none) be.set_current_file_path(project);
        // The open project and the auto-save both carry the name "Den"; the auto-save is on disk
        // before the command, so auto_save_kept tells whether the command deleted it.
        mark(*be.open_file, "Den");
        write_auto_save(be, "Den");
        std::vector<std::pair<QString, QString>> shown;
        // The opening step reads the (missing) file on its own worker and may
        // report it before the checks: only the questions asked before any
        // work is lost count here.
        QObject::connect(be.prompt.get(), &qprompt::content_changed, [&]() {
            if (be.prompt->title() == QStringLiteral("File Corrupted")) return;
            shown.emplace_back(be.prompt->title(), be.prompt->message());
        });
        // A file never created in the test folder: the open rows hand it to the project, and its
        // read then fails.
        const QString other = QString::fromStdString(path_in_dir("other.vyk3"));
        // The files the project was given, in turn: the opening step, failing
        // on its own worker, may have taken the file away again by the checks.
        std::vector<std::string> named;
        QObject::connect(&be, &back_end_base::formatted_file_path_changed,
                         [&]() { named.push_back(be.current_file_path); });

        // Only go_to_quit has a result; it stays false for the other commands, and the check below
        // expects true for "quit from launch" alone.
        bool returned = false;
        switch (c.cmd) {
            case command::open: be.go_to_open_file(other); break;
            case command::close: be.go_to_close_vyk_file(); break;
            case command::quit: returned = be.go_to_quit(); break;
        }
        // Indexed by the row's answer: 0 primary (Yes), 1 secondary (No), 2 tertiary (Cancel), as
        // the rows' names pair them.
        qbutton* buttons[] = {be.prompt->primary_button(), be.prompt->secondary_button(),
                              be.prompt->tertiary_button()};
        // Rows with answer -1 expect no question and press nothing; the others require the
        // question to be showing before pressing.
        if (c.answer >= 0) {
            ASSERT_TRUE(be.prompt->active());
            buttons[c.answer]->invoke_action();
        }
        drain();
        // A Yes to saving into the missing folder brings a second prompt, the failure; the quit of
        // "quit, yes, save fails" waits for its OK: no quit before it, one after.
        if (c.path == project_path::unwritable && c.answer == 0) {
            ASSERT_TRUE(be.prompt->active());
            ASSERT_EQ(be.prompt->title(), save_fails.first);
            EXPECT_EQ(quits, 0);
            be.prompt->primary_button()->invoke_action();  // "OK"
            drain();
        }

        auto expected = c.prompts;
        // Each save_fails entry is replaced by the failure message for this row's own project
        // path, which the table cannot know, so "close, yes, save fails" expects the close
        // question followed by save_failed(project, folder_missing).
        std::replace(expected.begin(), expected.end(), save_fails, save_failed(project, folder_missing));
        EXPECT_EQ(shown, expected);
        // Only the Yes rows whose save succeeds leave the file; the unwritable path's file is
        // never created.
        EXPECT_EQ(fs::exists(project), c.written);
        EXPECT_EQ(be.current_state, c.state_after);
        EXPECT_EQ(auto_save_exists(), c.auto_save_kept);
        EXPECT_EQ(quits, c.quits ? 1 : 0);
        EXPECT_EQ(be.show_save_as(), c.save_dialog);
        EXPECT_EQ(returned, c.cmd == command::quit && c.before == work::none_launch);
        // Cancel (answer 2) keeps the old project; in every other open row the other file must
        // have been the project's path at some point, even when the failing read cleared it
        // afterwards.
        if (c.cmd == command::open && c.answer != 2) {
            EXPECT_NE(std::find(named.begin(), named.end(), other.toStdString()), named.end());
            EXPECT_EQ(be.open_file->info.friendly_name, "");  // reset before the path was stored
        }
        // The project file is removed so the next row's written check starts from no file.
        fs::remove(project);
    }
}

TEST_F(project_commands, a_kept_auto_save_is_written_under_the_chosen_name) {
    {
        // The writer back end ends with its auto-save still on disk, so the next back end starts
        // with the offer.
        back_end writer(nowhere);
        write_auto_save(writer, "Recovered");
    }
    back_end be(nowhere);
    // The offer is already showing once the back end is built; the work was written without a
    // project path, so the message says it was never saved.
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Autosave exists"));
    EXPECT_TRUE(be.prompt->message().startsWith(QStringLiteral("Unsaved work on a new project that was never saved, from ")))
        << be.prompt->message().toStdString();
    EXPECT_TRUE(be.prompt->message().endsWith(QStringLiteral(".\n\nSave or discard progress?")))
        << be.prompt->message().toStdString();
    EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Save"));
    EXPECT_EQ(be.prompt->secondary_button()->text(), QStringLiteral("Discard"));
    // Only two answers: the offer's third button is hidden.
    EXPECT_FALSE(be.prompt->tertiary_button()->visible());

    // "Save" opens the save-as dialog rather than the recovered project; the dialog's choice below
    // writes the recovered work straight to that file.
    be.prompt->primary_button()->invoke_action();
    drain();
    ASSERT_TRUE(be.show_save_as());
    const std::string target = path_in_dir("recovered.vyk3");
    be.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(target)));

    const auto written = vyk::read<vyk::file>(target);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->info.friendly_name, "Recovered");
    EXPECT_EQ(be.current_file_path, "") << "the work was written, no project opened";
    EXPECT_EQ(be.formatted_file_path().toStdString(), "");
    // Once written under a name, the recovered work is kept neither as the auto-save nor as a copy
    // set aside, and the written file heads the recent list.
    EXPECT_FALSE(auto_save_exists());
    EXPECT_TRUE(be.file_manager->recovered_auto_saves().empty());
    const auto recent = be.file_manager->recent_list().entries();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.front().file_path, target);
}

// The launch screen clears the project each time it is shown; the offer
// answered at start must survive that until the dialog is answered.
TEST_F(project_commands, the_launch_screen_showing_keeps_the_offered_auto_save) {
    {
        back_end writer(nowhere);
        write_auto_save(writer, "Recovered");
    }
    back_end be(nowhere);
    // "Save" on the offer only opens the dialog; the offer must stay pending through the launch
    // screen's showing until the dialog is answered.
    be.prompt->primary_button()->invoke_action();
    drain();
    be.get_launch_screen()->activate();
    drain();
    ASSERT_TRUE(be.auto_save_pending());

    const std::string target = path_in_dir("recovered.vyk3");
    be.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(target)));
    const auto written = vyk::read<vyk::file>(target);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->info.friendly_name, "Recovered");
}

// After "Save" on the offer and a cancelled dialog, the user went on with
// another project: saving that one must write it, not the old auto-save, and
// must not offer the old work again (its "Save" would write it over the
// project just saved); that work waits for the next start.
TEST_F(project_commands, a_project_started_after_the_offer_is_saved_as_itself) {
    using start_another = void (*)(back_end&);
    // Three ways to leave the offered work behind and start another project; the lambdas capture
    // nothing, so they convert to the plain function pointer type.
    const std::pair<const char*, start_another> roads[] = {
        {"new", [](back_end& be) { be.new_file_clicked(); }},
        {"open", [](back_end& be) {
             // A file that is not there: told, and back on the launch screen.
             be.go_to_open_file(QStringLiteral("/nonexistent/x.vyk3"));
             // The missing file is read on a worker and the failure arrives later, so it is waited
             // for before its OK is pressed, which returns to the launch screen.
             ASSERT_TRUE(vyk::testing::within_time([&be] { return be.prompt->title() == "File Corrupted"; }));
             be.prompt->primary_button()->invoke_action();
         }},
        {"close", [](back_end& be) {
             // At DISCOVERY there is nothing to lose, so close goes to the launch screen without
             // asking, as the table's "close at discovery" row shows.
             be.current_state = APP_STATE::RUN_VYK;
             be.run_vyk_state = RUN_VYK_STATE::DISCOVERY;
             be.go_to_close_vyk_file();
         }},
    };
    // Each road starts from a fresh offer: the writer leaves "Old" as the auto-save.
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        {
            back_end writer(nowhere);
            write_auto_save(writer, "Old");
        }
        back_end be(nowhere);
        ASSERT_TRUE(be.auto_save_pending());
        // "Save" on the offer, then the dialog cancelled: the offered work is left waiting while
        // the road starts another project.
        be.prompt->primary_button()->invoke_action();
        drain();
        be.save_as_dismissed();

        road(be);
        drain();
        // The new project is named "New" after the road ran, so the written file tells which work
        // the save wrote.
        mark(*be.open_file, "New");
        const std::string target = path_in_dir("new.vyk3");
        be.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(target)));

        drain();
        EXPECT_FALSE(be.prompt->active() && be.prompt->title() == QStringLiteral("Autosave exists"))
            << "the old work offered again";
        // Both the file and the open project must be "New": the old work was not written in its
        // place.
        const auto written = vyk::read<vyk::file>(target);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->info.friendly_name, "New");
        EXPECT_EQ(be.open_file->info.friendly_name, "New");
        EXPECT_EQ(be.current_file_path, target);
        EXPECT_EQ(be.file_manager->recovered_auto_saves().size(), 1u) << "kept for the next start";
        // Cleanup so the next road's writer starts afresh: the written file and the auto-saves go.
        fs::remove(target);
        remove_auto_saves();
    }
}

// After "Save" on the offer and a cancelled dialog, the recovered work waits
// for the user's decision: whatever becomes of the project started next, the
// next start offers it again.
TEST_F(project_commands, recovered_work_outlives_the_next_project_until_it_is_saved) {
    using road = void (*)(back_end&);
    // Three ends for the project started after the offer; whichever runs, the next start must
    // offer the recovered work again.
    const std::pair<const char*, road> roads[] = {
        {"closing a new, empty project",
         [](back_end& be) {
             be.new_file_clicked();
             be.go_to_close_vyk_file();
             drain();
             ASSERT_EQ(be.current_state, APP_STATE::LAUNCH);
         }},
        {"answering No to saving a new project at quit",
         [](back_end& be) {
             int quits = 0;
             be.quit_application = [&quits]() { ++quits; };
             be.new_file_clicked();
             // Set to CONFIGURATION after new_file_clicked so the quit finds work to lose and
             // asks; No then quits without saving.
             be.current_state = APP_STATE::RUN_VYK;
             be.run_vyk_state = RUN_VYK_STATE::CONFIGURATION;
             be.go_to_quit();
             ASSERT_EQ(be.prompt->title(), QStringLiteral("Closing Application"));
             be.prompt->secondary_button()->invoke_action();  // "No"
             drain();
             ASSERT_EQ(quits, 1);
         }},
        {"the new project's first auto-save",
         [](back_end& be) {
             be.new_file_clicked();
             mark(*be.open_file, "New");
             // With measuring progress the new project must leave an auto-save of its own by the
             // time finish_auto_save returns, beside the recovered work kept aside.
             be.open_file->profile_progress = {{vyk::speaker_profiles::profile_1(), vyk::progress_t::measuring}};
             be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
             ASSERT_TRUE(be.file_manager->finish_auto_save());
             ASSERT_TRUE(auto_save_exists()) << "the new project is auto-saved all the same";
         }},
    };
    for (const auto& [name, take] : roads) {
        SCOPED_TRACE(name);
        // Each road starts with no auto-saves, then the writer leaves "Recovered".
        remove_auto_saves();
        {
            back_end writer(nowhere);
            write_auto_save(writer, "Recovered");
        }
        {
            // This back end ends with the scope, leaving on disk whatever the road left, before
            // the next start.
            back_end be(nowhere);
            ASSERT_EQ(be.prompt->title(), QStringLiteral("Autosave exists"));
            be.prompt->primary_button()->invoke_action();  // "Save"
            drain();
            be.save_as_dismissed();
            take(be);
        }
        back_end next(nowhere);
        // The newest work is offered first: the new project's own auto-save
        // goes first when it left one.
        const auto offered_name = [&next] {
            // The name of the work the next start offers first: the front of recovered_auto_saves
            // read back, or an empty name when nothing is kept or it cannot be read.
            const auto kept = next.file_manager->recovered_auto_saves();
            const auto offered = kept.empty() ? std::nullopt : vyk::read<vyk::persisted_file>(kept.front());
            return offered ? offered->info.friendly_name : std::string();
        };
        // The third road leaves the "New" auto-save too, offered first as the newer work; it is
        // discarded so that the next offer is the recovered one.
        if (next.prompt->active() && offered_name() == "New") {
            next.prompt->secondary_button()->invoke_action();  // "Discard"
            drain();
        }
        // ADD_FAILURE and continue, not an assertion: the remaining roads still run.
        if (!next.prompt->active() || next.prompt->title() != QStringLiteral("Autosave exists")) {
            ADD_FAILURE() << "the next start offers nothing";
            continue;
        }
        // "Save" on the offer, then the dialog's choice writes the recovered work.
        next.prompt->primary_button()->invoke_action();
        drain();
        const std::string target = path_in_dir("recovered.vyk3");
        next.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(target)));
        const auto written = vyk::read<vyk::file>(target);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->info.friendly_name, "Recovered") << "the work offered again is the recovered one";
        // No file set aside under the auto_save_recovered_ prefix may still hold "Recovered" once
        // that work was written under a name; files with other names or contents do not count.
        EXPECT_EQ(std::count_if(fs::directory_iterator(config_folder()), fs::directory_iterator(),
                                [](const fs::directory_entry& e) {
                                    if (!e.path().filename().string().starts_with("auto_save_recovered_")) return false;
                                    const auto kept = vyk::read<vyk::persisted_file>(e.path().string());
                                    return kept && kept->info.friendly_name == "Recovered";
                                }),
                  0)
            << "saved under a name, the recovered work is no longer kept";
        fs::remove(target);
    }
}

TEST_F(project_commands, an_unreadable_auto_save_leaves_the_open_project_alone) {
    {
        // Text that is no project, written where the first copy's auto-save lives.
        std::ofstream broken(fs::path(config_folder()) / "auto_save.vyk3");
        broken << "not a project";
    }
    back_end be(nowhere);
    // Unreadable as it is, it is still offered at start.
    ASSERT_TRUE(be.auto_save_pending());
    // "Save" only opens the dialog, so the failure to read the recovered work comes when the
    // dialog's choice is handed over.
    be.prompt->primary_button()->invoke_action();
    drain();
    mark(*be.open_file, "Kept");
    const std::string target = path_in_dir("broken.vyk3");

    // The save reports that the recovered project could not be read; it writes no file and leaves
    // the open project "Kept" as it was.
    be.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(target)));

    const auto failed = save_failed(target, "The recovered project could not be read.");
    EXPECT_EQ(be.prompt->title(), failed.first);
    EXPECT_EQ(be.prompt->message(), failed.second);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(be.open_file->info.friendly_name, "Kept");
}

// A start after a crash keeps an auto-save only for work its project file
// lacks: the note beside the auto-save says which file that is, and so does
// the lock file, where earlier versions read it.
TEST_F(project_commands, the_auto_save_names_the_project_file_of_its_work) {
    back_end be(nowhere);
    const std::string project = path_in_dir("Room.vyk3");
    // The path is set before the write, so the auto-save's note and lock file can name it.
    be.set_current_file_path(project);
    vyk::persisted_file work;
    mark(work, "Room");
    // auto_save_writer is called directly with the work; finish_auto_save then waits until the
    // write is done.
    be.auto_save_writer(work);
    ASSERT_TRUE(be.file_manager->finish_auto_save());
    // Both files hold exactly the project's path as their bytes, nothing else.
    for (const char* note : {"/auto_save.note", "/auto_save.lock"}) {
        EXPECT_EQ(vyk::mini_pals::read_regular_file(config_folder() + note).bytes, project) << note;
    }
}

// After several copies crashed, each offer says which project its work
// belongs to and when that work was written, the newest first: the first
// copy's auto-save, the second's ("auto_save_2.vyk3") and a later one's.
TEST_F(project_commands, each_recovery_offer_names_its_project_and_when_its_work_was_written) {
    // One clock reading serves both for setting the write times and for the expected messages, so
    // both give the same instants.
    const auto now = std::chrono::system_clock::now();
    struct crashed_t {
        const char* project;  // nullptr: never saved
        int hours_ago;
    };
    // Ages 30, 2 and 50 hours; the offers come newest first, so the never-saved work (2 hours) is
    // offered first, then "Living room.vyk3" (30), then "Den.vyk3" (50), as expected lists them.
    const crashed_t crashed[] = {{"Living room.vyk3", 30}, {nullptr, 2}, {"Den.vyk3", 50}};
    {
        // The three file_managers share one pool and one settings folder; each takes the next free
        // slot while the others still live, so the second writes auto_save_2.vyk3.
        vyk::worker_threadpool pool;
        std::vector<std::unique_ptr<vyk::file_manager>> copies;
        for (const crashed_t& c : crashed) {
            copies.push_back(std::make_unique<vyk::file_manager>(config_folder(), &pool));
            vyk::persisted_file work;
            mark(work, c.project ? c.project : "New");
            // An empty path is a project never saved, which the offer words differently.
            copies.back()->update_auto_save(work, c.project ? path_in_dir(c.project) : std::string());
            ASSERT_TRUE(copies.back()->finish_auto_save());
            // The auto-save's write time is set back by the row's hours; the offer's "from" time
            // follows it, as the expected messages show.
            fs::last_write_time(copies.back()->auto_save_path(),
                                fs::file_time_type::clock::from_sys(now - std::chrono::hours(c.hours_ago)));
        }
        ASSERT_EQ(copies[1]->auto_save_path(), config_folder() + "/auto_save_2.vyk3");
    }  // all end as a crash ends them: their auto-saves stay

    // Formats a time as the expected message does: whole milliseconds since the epoch, in the
    // current locale's short format.
    const auto when = [&](int hours_ago) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            (now - std::chrono::hours(hours_ago)).time_since_epoch());
        return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms.count()), QLocale::ShortFormat);
    };
    const QString question = QStringLiteral("\n\nSave or discard progress?");
    const QString expected[] = {
        QStringLiteral("Unsaved work on a new project that was never saved, from %1.").arg(when(2)) + question,
        QStringLiteral("Unsaved work on the project Living room.vyk3, from %1.").arg(when(30)) + question,
        QStringLiteral("Unsaved work on the project Den.vyk3, from %1.").arg(when(50)) + question,
    };
    back_end be(nowhere);
    // Each offer is discarded in turn, which brings up the next; after the third nothing is left
    // to offer.
    for (const QString& message : expected) {
        ASSERT_TRUE(be.prompt->active());
        EXPECT_EQ(be.prompt->title(), QStringLiteral("Autosave exists"));
        EXPECT_EQ(be.prompt->message().toStdString(), message.toStdString());
        be.prompt->secondary_button()->invoke_action();  // "Discard"
        drain();
    }
    EXPECT_FALSE(be.prompt->active()) << be.prompt->message().toStdString();
}

// A running copy's lock file deleted lets a start take its slot and set its
// live auto-save aside: the offer still names the project of that work.
TEST_F(project_commands, the_offer_of_a_running_copys_auto_save_whose_lock_file_went_names_its_project) {
    // A copy still running, holding the first slot with "Room" work for Room.vyk3.
    vyk::worker_threadpool pool;
    vyk::file_manager running(config_folder(), &pool);
    ASSERT_EQ(running.auto_save_path(), config_folder() + "/auto_save.vyk3");
    vyk::persisted_file work;
    mark(work, "Room");
    running.update_auto_save(work, path_in_dir("Room.vyk3"));
    ASSERT_TRUE(running.finish_auto_save());
    // With its lock file deleted, the slot looks free to the next start.
    fs::remove(config_folder() + "/auto_save.lock");

    // The new back end takes that slot and sets the live auto-save aside; the lock file is gone,
    // but the note beside the auto-save still holds the project's path, and the offer names
    // Room.vyk3.
    back_end be(nowhere);
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Autosave exists"));
    EXPECT_TRUE(be.prompt->message().startsWith(QStringLiteral("Unsaved work on the project Room.vyk3, from ")))
        << be.prompt->message().toStdString();
}

// The program's own copies of unsaved work in the settings folder are no
// place for a project: the save dialog's choice of one, also without the
// ending the save adds, is refused with the reason and the dialog comes back; the open dialog's (or the recent list's)
// is refused with the reason, and the open project stays. A note or a lock
// file holds no project at all, and says so; neither is called a copy of
// unsaved work when a save is refused either. Neither dialog starts in the
// settings folder next time.
TEST_F(project_commands, the_programs_own_files_are_refused_as_projects_with_the_reason) {
    const std::string own = config_folder() + "/auto_save.vyk3";
    const std::string note = config_folder() + "/auto_save.note";
    const std::string lock = config_folder() + "/auto_save.lock";
    // A link in the test folder to the lock file, made for each row and removed at its end:
    // opening it must be refused as the lock file itself is.
    const std::string linked_lock = path_in_dir("lock.vyk3");
    // The reason given when a save is refused for the auto-save's own name; a lock file's refusal
    // gives kept_for_itself, as the cases show.
    const char* const copies_kept = "VYK Solvane keeps its own copies of unsaved work there and replaces or "
                                    "removes them by itself. Choose another name or folder.";
    const char* const kept_for_itself = "VYK Solvane keeps this file for itself. Choose another name or folder.";
    const auto open_refused = [](const std::string& path) {
        return std::pair<QString, QString>{
            QStringLiteral("Unable to open"),
            QStringLiteral("The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or "
                           "removes by itself. Save the work under another name when VYK Solvane offers it at "
                           "start, or open a copy of the file kept in another folder.")
                .arg(QString::fromStdString(path))};
    };
    const auto no_project = [](const std::string& path) {
        return std::pair<QString, QString>{
            QStringLiteral("Unable to open"),
            QStringLiteral("The file %1 holds no project. VYK Solvane keeps this file for itself.")
                .arg(QString::fromStdString(path))};
    };
    // Both save rows aimed at the auto-save expect the message naming auto_save.vyk3: the save
    // adds ".vyk3" to "auto_save" before the name is checked.
    const struct {
        const char* name;
        bool save;
        std::string path;
        std::pair<QString, QString> told;
    } cases[] = {
        {"save as the auto-save", true, own, save_failed(own, copies_kept)},
        {"save as the auto-save, its ending left out", true, config_folder() + "/auto_save",
         save_failed(own, copies_kept)},
        {"save as its lock file", true, lock, save_failed(lock, kept_for_itself)},
        {"open the auto-save", false, own, open_refused(own)},
        {"open its note", false, note, no_project(note)},
        {"open its lock file", false, lock, no_project(lock)},
        {"open a link to its lock file", false, linked_lock, no_project(linked_lock)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has an open project "Den" at the configuration, whose path room.vyk3 is never
        // written, and the dialogs' folder in the test folder; the refusal must leave all of them
        // and the auto-save as they were.
        back_end be(nowhere);
        be.current_state = APP_STATE::RUN_VYK;
        be.run_vyk_state = RUN_VYK_STATE::CONFIGURATION;
        mark(*be.open_file, "Den");
        const std::string project = path_in_dir("room.vyk3");
        be.set_current_file_path(project);
        be.set_last_used_file_path(QUrl::fromLocalFile(dir.path()));
        write_auto_save(be, "Den");
        fs::create_symlink(lock, linked_lock);
        // The auto-save's bytes before the command, compared once the refusal is answered.
        const std::string auto_saved = vyk::mini_pals::read_regular_file(own).bytes;
        if (c.save) {
            // The save-as flow is opened first, so that a refused save can bring the dialog back;
            // the empty completion does nothing here.
            be.go_to_save_as_window([] {});
            be.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(c.path)));
        } else {
            be.go_to_open_file(QUrl::fromLocalFile(QString::fromStdString(c.path)));
        }
        ASSERT_TRUE(be.prompt->active());
        EXPECT_EQ(be.prompt->title(), c.told.first);
        EXPECT_EQ(be.prompt->message().toStdString(), c.told.second.toStdString());
        // OK on the refusal; the save rows then show the dialog again, the open rows do not.
        be.prompt->primary_button()->invoke_action();
        drain();
        EXPECT_EQ(be.show_save_as(), c.save) << "the save dialog comes back for another name";
        EXPECT_EQ(be.last_used_file_path().toLocalFile().toStdString(), dir.path().toStdString())
            << "the dialogs stay where the user was";
        EXPECT_EQ(be.current_file_path, project);
        EXPECT_EQ(be.open_file->info.friendly_name, "Den");
        EXPECT_EQ(vyk::mini_pals::read_regular_file(own).bytes, auto_saved) << "the auto-save is as it was";
        fs::remove(linked_lock);
    }
}

TEST_F(project_commands, discarding_the_auto_save_deletes_it) {
    {
        back_end writer(nowhere);
        write_auto_save(writer, "Old");
    }
    back_end be(nowhere);
    // "Discard" on the offer at start.
    be.prompt->secondary_button()->invoke_action();
    drain();
    // Discarded, the work is gone in every form: nothing pending, no file, nothing set aside, and
    // no further offer.
    EXPECT_FALSE(be.auto_save_pending());
    EXPECT_FALSE(auto_save_exists());
    EXPECT_TRUE(be.file_manager->recovered_auto_saves().empty()) << "nor is it kept aside";
    EXPECT_FALSE(be.prompt->active()) << "nothing else to offer";
}

TEST_F(project_commands, removing_a_recent_file_asks_whether_to_delete_it_too) {
    struct removal_case {
        const char* name;
        int answer;  // 0 "Yes", 1 "No", 2 "Cancel"
        bool file_kept;
        bool listed;
    };
    // Yes deletes the file and its entry; No keeps the file but drops the entry; Cancel changes
    // neither.
    const removal_case cases[] = {
        {"yes", 0, false, false},
        {"no", 1, true, false},
        {"cancel", 2, true, true},
    };
    for (const removal_case& c : cases) {
        SCOPED_TRACE(c.name);
        back_end be(nowhere);
        const std::string target = path_in_dir("listed.vyk3");
        mark(*be.open_file, "Listed");
        // Saving through the file manager writes the file and lists it among the recent files, so
        // there is a row to remove.
        ASSERT_TRUE(be.file_manager->save_file(target, *be.open_file));
        // The launch screen's list is refreshed so rowCount counts the new entry.
        be.get_launch_screen()->refresh_recent_files();
        const int rows_before = be.get_launch_screen()->recent_file_list()->rowCount();
        ASSERT_GE(rows_before, 1);

        be.go_remove_recent_file(QString::fromStdString(target));
        ASSERT_TRUE(be.prompt->active());
        EXPECT_EQ(be.prompt->title(), QStringLiteral("Removing File"));
        EXPECT_EQ(be.prompt->message(), QStringLiteral("Would you like to remove the actual file source too?"));
        EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Yes"));
        EXPECT_EQ(be.prompt->secondary_button()->text(), QStringLiteral("No"));
        EXPECT_EQ(be.prompt->tertiary_button()->text(), QStringLiteral("Cancel"));
        qbutton* buttons[] = {be.prompt->primary_button(), be.prompt->secondary_button(),
                              be.prompt->tertiary_button()};
        buttons[c.answer]->invoke_action();
        drain();

        EXPECT_EQ(fs::exists(target), c.file_kept);
        const auto entries = be.file_manager->recent_list().entries();
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const auto& e) { return e.file_path == target; });
        EXPECT_EQ(listed, c.listed);
        // The launch screen's list loses exactly one row when the entry went, and none on Cancel.
        EXPECT_EQ(be.get_launch_screen()->recent_file_list()->rowCount(), rows_before - (c.listed ? 0 : 1));
        // Cleanup for the next row: the file and any entry left go, so the next save lists the
        // file afresh.
        fs::remove(target);
        be.file_manager->remove_recent_file(target, false);
    }
}

TEST_F(project_commands, the_menu_save_reports_a_failed_write) {
    back_end be(nowhere);
    be.current_state = APP_STATE::RUN_VYK;
    be.run_vyk_state = RUN_VYK_STATE::CONFIGURATION;
    // In a folder that does not exist, so the write fails.
    const std::string project = path_in_dir("missing/room.vyk3");
    be.set_current_file_path(project);
    mark(*be.open_file, "Den");

    // The menu's Save writes to the project's own path, without a dialog.
    be.go_to_save();

    ASSERT_TRUE(be.prompt->active());
    const auto failed = save_failed(project, folder_missing);
    EXPECT_EQ(be.prompt->title(), failed.first);
    EXPECT_EQ(be.prompt->message(), failed.second);
    // A failed write reports the reason and offers no save-as dialog; the project keeps its path.
    EXPECT_FALSE(be.show_save_as());
    EXPECT_FALSE(fs::exists(project));
    EXPECT_EQ(be.current_file_path, project);
}

// A back end of its own, at the configuration of the project "Den" opened
// from the file its argument names, saves; it tells the message shown, the
// project's path and whether the project is still open.
VYK_CHILD_BODY(saves_the_open_project) {
    // Set up as the fixture's tests are, so the back end starts on the launch screen with nothing
    // offered, then put at the configuration with the path its argument names.
    start_as_a_later_run();
    back_end be(nowhere);
    be.current_state = APP_STATE::RUN_VYK;
    be.run_vyk_state = RUN_VYK_STATE::CONFIGURATION;
    be.set_current_file_path(arguments.at(0));
    mark(*be.open_file, "Den");
    be.go_to_save();
    // Still open when the wizard is at the configuration it started at and the project is still
    // named "Den".
    const bool still_open = be.current_state == APP_STATE::RUN_VYK &&
                            be.run_vyk_state == RUN_VYK_STATE::CONFIGURATION &&
                            be.open_file->info.friendly_name == "Den";
    // One line each for the message title, the message (or "no message"), the project's path and
    // "still open" or "closed"; the parent compares the whole text.
    return (be.prompt->active() ? be.prompt->title() + "\n" + be.prompt->message() : QStringLiteral("no message"))
               .toStdString() +
           "\n" + be.current_file_path + (still_open ? "\nstill open" : "\nclosed");
}

// Root, who runs the tests, may write any file: the save runs in a child that
// has given up root's rights. The folder takes new files; only the file's own
// permission bits refuse, and the file saved before stays as it was.
TEST_F(project_commands, a_read_only_project_file_is_not_replaced_and_the_message_says_why) {
    const std::string project = path_in_dir("room.vyk3");
    // Content that is no project: if it changes, the save replaced the file.
    std::ofstream(project) << "the project saved before";
    // The folder lets anyone create files in it, so only the file's own read-only bits can refuse
    // the write.
    fs::permissions(dir.path().toStdString(), fs::perms::all);
    fs::permissions(project, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Runs saves_the_open_project in a child without root's rights, passing the project path as
    // its argument, and returns what the child reported.
    const std::string seen = vyk::testing::in_unprivileged_child("saves_the_open_project", {project});

    const auto failed = save_failed(project, "Permission denied: the file or its folder may not be written.");
    // The failure with the permission reason, the same path, and the project still open.
    EXPECT_EQ(seen, (failed.first + "\n" + failed.second).toStdString() + "\n" + project + "\nstill open");
    std::ifstream in(project);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "the project saved before");
    // The folder's only entry is room.vyk3 itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path().toStdString()), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

// The save dialog may hand over a name without the extension: the project is
// written with it, so that the open dialog lists it. A file the extension
// names was not confirmed by the dialog: it is asked about first. A name that
// would hide the file is refused with the reason, and the dialog comes back.
// The dialogs start next time in the folder where the name was chosen.
TEST_F(project_commands, save_as_adds_the_extension_and_asks_before_replacing_a_file_it_names) {
    // none: no question; yes and no answer the "Replace File" question; refused: an "Invalid File
    // Name" notice is acknowledged.
    enum answer { none, yes, no, refused };
    // "Wohnzimmer Müller" is written as "Wohnzimmer Müller.vyk3"; with a trailing blank the blank
    // goes and no second ending is added; ".vyk3" and ".." name no file and are refused.
    const struct {
        const char* name;
        const char* chosen;
        bool exists;
        answer pressed;
        bool written;
        bool dialog_again;
    } cases[] = {
        {"a new name", "Wohnzimmer Müller", false, none, true, false},
        {"an existing file, replaced", "Wohnzimmer Müller", true, yes, true, false},
        {"an existing file, kept", "Wohnzimmer Müller", true, no, false, true},
        {"a trailing blank", "Wohnzimmer Müller.vyk3 ", false, none, true, false},
        {"the extension alone", ".vyk3", false, refused, false, true},
        {"two dots", "..", false, refused, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        back_end be(nowhere);
        be.current_state = APP_STATE::RUN_VYK;
        be.run_vyk_state = RUN_VYK_STATE::CONFIGURATION;
        mark(*be.open_file, "Wohnzimmer");
        const std::string written = path_in_dir("Wohnzimmer Müller.vyk3");
        // The older content is no project, so reading the file back shows the new project only
        // when it was replaced.
        if (c.exists) std::ofstream(written) << "an older project";
        // Cleared, so the check below sees the dialogs' folder change only when a file was
        // written.
        be.set_last_used_file_path({});
        int completions = 0;
        // The completion must run once when the project is written, and not at all on a refusal or
        // a No.
        be.go_to_save_as_window([&completions] { ++completions; });

        // The chosen name lies in the test folder, handed over as a local file URL as the dialog
        // would.
        be.go_to_save_as(QUrl::fromLocalFile(dir.path() + QLatin1Char('/') + QString::fromUtf8(c.chosen)));
        if (c.pressed == refused) {
            ASSERT_TRUE(be.prompt->active());
            EXPECT_EQ(be.prompt->title(), QStringLiteral("Invalid File Name"));
            be.prompt->primary_button()->invoke_action();
            drain();
        } else if (c.pressed != none) {
            ASSERT_TRUE(be.prompt->active());
            EXPECT_EQ(be.prompt->title(), QStringLiteral("Replace File"));
            EXPECT_EQ(be.prompt->message(),
                      QStringLiteral("The file %1 already exists. Do you want to replace it?").arg(QString::fromStdString(written)));
            (c.pressed == yes ? be.prompt->primary_button() : be.prompt->secondary_button())->invoke_action();
            drain();
        }

        const auto read_back = vyk::read<vyk::file>(written);
        EXPECT_EQ(read_back.has_value() && read_back->info.friendly_name == "Wohnzimmer", c.written);
        // None of these files may exist: not the bare name, not a doubled ending, not ".vyk3" or
        // "..vyk3" made from the refused names.
        for (const char* other : {"Wohnzimmer Müller", "Wohnzimmer Müller.vyk3 .vyk3", ".vyk3", "..vyk3"}) {
            EXPECT_FALSE(fs::exists(path_in_dir(other))) << other << " is written";
        }
        // Only a written file becomes the project's path.
        EXPECT_EQ(be.current_file_path, c.written ? written : std::string());
        EXPECT_EQ(completions, c.written ? 1 : 0);
        EXPECT_EQ(be.show_save_as(), c.dialog_again);
        EXPECT_FALSE(be.prompt->active());
        EXPECT_EQ(be.last_used_file_path().toLocalFile() == dir.path(), c.written)
            << "the dialogs start where a file was written";
        // After No the dialog comes back proposing the name as typed, without the ending; after a
        // refusal nothing is proposed.
        if (c.pressed == no) {
            EXPECT_EQ(be.proposed_save_file().toLocalFile().toStdString(), path_in_dir(c.chosen))
                << "the dialog comes back with the file chosen";
        } else if (c.pressed == refused) {
            EXPECT_EQ(be.proposed_save_file().toString().toStdString(), "") << "a name of no file is not proposed";
        }
        fs::remove(written);
        be.file_manager->remove_recent_file(written, false);
    }
}

// A full disk (here a file-size limit) or a folder that may not be written:
// the auto-save and the recent list are not written, and the user is told so
// once, with the folder. A question showing keeps its place; the notice
// follows its answer.
TEST_F(project_commands, unwritten_auto_save_and_recent_list_are_told_once_with_the_folder) {
    {
        back_end writer(nowhere);
        write_auto_save(writer, "Recovered");
    }
    back_end be(nowhere);
    ASSERT_TRUE(be.prompt->active());
    const QString offer = be.prompt->title();
    vyk::persisted_file project;
    mark(project, "Den");
    // Runs both writes under a file-size limit that lasts for this lambda's scope only: the
    // auto-save reports failure and the recent list cannot record the save.
    const auto fail_both_writes = [&] {
        vyk::testing::file_size_limit full(16);
        be.file_manager->update_auto_save(project);
        EXPECT_FALSE(be.file_manager->finish_auto_save());
        be.file_manager->recent_list().record_saved(path_in_dir("den.vyk3"), project.info);
    };
    // The first failures come while the offer is showing.
    fail_both_writes();
    drain();
    EXPECT_EQ(be.prompt->title(), offer) << "the question keeps its place";

    // Answering the offer is what lets the notice show.
    be.prompt->secondary_button()->invoke_action();  // Discard
    drain();
    // The notice names the settings folder with the platform's separators.
    ASSERT_TRUE(be.prompt->active()) << "the notice follows the answer";
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Cannot write to folder"));
    EXPECT_EQ(be.prompt->message(), QStringLiteral("VYK Solvane cannot write to the folder %1. Settings, recent files "
                                                   "and crash recovery are off until it can.")
                                        .arg(QDir::toNativeSeparators(QString::fromStdString(config_folder()))));
    be.prompt->primary_button()->invoke_action();
    drain();
    EXPECT_FALSE(be.prompt->active());

    // The same failures again bring no second notice.
    fail_both_writes();
    drain();
    EXPECT_FALSE(be.prompt->active()) << "told once";
}

// Closing the window while a message shows (the open of a file that is not
// there failed) keeps the message: the quit question would take its place,
// and the step that leaves once the message is read would stay busy for good.
TEST_F(project_commands, a_message_showing_is_answered_before_the_quit_question) {
    back_end be(nowhere);
    int quits = 0;
    be.quit_application = [&quits]() { ++quits; };
    // A file never created: its open fails on a worker and reports "File Corrupted".
    be.go_to_open_file(QString::fromStdString(path_in_dir("not there.vyk3")));
    ASSERT_TRUE(vyk::testing::within_time([&be] { return be.prompt->title() == "File Corrupted"; }));
    EXPECT_FALSE(be.go_to_quit()) << "the window stays";
    EXPECT_EQ(be.prompt->title().toStdString(), "File Corrupted");
    // OK on the message lets the opening step leave for the launch screen; only then does quitting
    // find nothing to ask.
    be.prompt->primary_button()->invoke_action();  // "OK"
    ASSERT_TRUE(vyk::testing::within_time([&be] { return be.current_state == APP_STATE::LAUNCH; }));
    EXPECT_TRUE(be.go_to_quit()) << "nothing left to save";
    // From the launch screen go_to_quit returns true without calling quit_application, as the
    // table's "quit from launch" row also expects.
    EXPECT_EQ(quits, 0);
}

TEST_F(project_commands, quitting_from_launch_returns_true_and_hides_the_preferences) {
    back_end be(nowhere);
    // Quitting must announce the preferences' visibility once.
    QSignalSpy preferences(be.window_controller_, &window_controller::show_preferences_changed);
    EXPECT_TRUE(be.go_to_quit());
    EXPECT_EQ(preferences.count(), 1);
    EXPECT_EQ(be.current_state, APP_STATE::CLOSING);
}

TEST_F(project_commands, opening_a_project_forgets_the_device_shown_so_far) {
    back_end be(nowhere);
    ASSERT_EQ(be.current_state, APP_STATE::LAUNCH);
    // A device shown before, as if from an earlier connection.
    be.run_vyk_controller->device.device = {"Den", "KVR-T1", "Brand", "42"};
    QSignalSpy changed(&be.run_vyk_controller->device, &qt_device_information::changed);
    // room.vyk3 does not exist; the opening step is reached all the same, and the device
    // information is cleared with one change signal.
    be.go_to_open_file(QString::fromStdString(path_in_dir("room.vyk3")));
    drain();
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::OPENING_FILE);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(be.run_vyk_controller->device.friendly_name(), QString());
    EXPECT_EQ(be.run_vyk_controller->device.serial_number(), QString());
}

// The preferences popup edits its own copy of the settings: what reaches the
// file on close is the user's edit, over what others wrote meanwhile.
class preferences_of_the_back_end : public project_commands {
protected:
    // The back end's application settings object seen as its rows; row 0 is the mode selector.
    static settings_rows& rows(back_end& be) { return *dynamic_cast<settings_rows*>(be.get_application_settings()); }
    static QPIStringListSelector& mode_row(back_end& be) {
        return dynamic_cast<QPIStringListSelector&>(*rows(be).rows().at(0));
    }
    // Read with a new controller, so the result is what the file holds, not the back end's copy.
    static vyk::app_settings in_file() { return vyk::app_settings_controller(config_folder()).get_settings(); }
    // Writes the mode as another writer would, straight to the file.
    static void write_mode(vyk::app_mode mode) {
        vyk::app_settings_controller other(config_folder());
        other.get_settings();
        other.current().is_professional_app_mode = mode;
        other.submit();
    }
    void SetUp() override {
        project_commands::SetUp();
        // Every test here starts with auto mode in the file.
        write_mode(vyk::app_mode::auto_mode);
    }
};

TEST_F(preferences_of_the_back_end, an_edit_survives_a_settings_read_and_is_written_on_close) {
    back_end be(nowhere);
    be.window_controller_->set_show_preferences(true);
    // The popup, once shown, has five rows.
    ASSERT_EQ(rows(be).count(), 5);
    // Index 1 of the mode row; the file must end with professional_mode.
    mode_row(be).set_index(1);
    // A reread of the settings between the edit and the close; the popup's own copy keeps the
    // edit.
    be.settings_controller->get_settings();
    be.window_controller_->set_show_preferences(false);
    // Closing the popup and submitting writes the edit to the file.
    be.submit_application_settings();
    EXPECT_EQ(in_file().is_professional_app_mode, vyk::app_mode::professional_mode);
}

TEST_F(preferences_of_the_back_end, the_mode_chosen_at_first_launch_survives_opening_and_closing) {
    back_end be(nowhere);
    // Written after the back end started: showing the popup must read the file's mode, not the one
    // read at start.
    write_mode(vyk::app_mode::professional_mode);
    be.window_controller_->set_show_preferences(true);
    EXPECT_EQ(mode_row(be).index(), 1);
    be.window_controller_->set_show_preferences(false);
    be.submit_application_settings();
    EXPECT_EQ(in_file().is_professional_app_mode, vyk::app_mode::professional_mode);
}

// The dialogs' folder is kept as a local path; the forms earlier versions
// stored (the URL's decoded path, or its text) read back as the same folder.
TEST_F(project_commands, the_dialog_folder_reads_back_after_a_restart_as_that_local_folder) {
    // A folder name with a space and a non-ASCII letter, so the URL text, its decoded path and the
    // local path all differ.
    const QString folder = dir.path() + QStringLiteral("/my rooms/M\u00fcller");
    QDir().mkpath(folder);
    const std::pair<const char*, std::function<void()>> forms[] = {
        {"written by the dialog", [&]() {
             back_end be(nowhere);
             be.set_last_used_file_path(QUrl::fromLocalFile(folder));
         }},
        {"decoded path", [&]() {
             vyk::app_settings_controller settings(config_folder());
             settings.get_settings();
             // The decoded-path form of the folder, written straight to the settings.
             settings.current().last_used_file_path = QUrl::fromLocalFile(folder).path(QUrl::FullyDecoded).toStdString();
             settings.submit();
         }},
        {"URL text", [&]() {
             vyk::app_settings_controller settings(config_folder());
             settings.get_settings();
             // The URL text, with its scheme and percent-encoding.
             settings.current().last_used_file_path = QUrl::fromLocalFile(folder).toString().toStdString();
             settings.submit();
         }},
    };
    for (const auto& [name, store] : forms) {
        SCOPED_TRACE(name);
        store();
        // Each form, read by a new back end, must give a local file URL of the same folder.
        back_end later(nowhere);
        EXPECT_TRUE(later.last_used_file_path().isLocalFile());
        EXPECT_EQ(later.last_used_file_path().toLocalFile(), folder);
    }
}

// The save dialog proposes, in the folder it starts in, the name last typed
// for the open project, else its file's name; never one of the program's own
// files, and nothing typed for another project. A save that fails leaves the
// folder the dialogs start in where it was.
TEST_F(project_commands, the_save_dialog_proposes_the_name_typed_or_the_projects_own_never_the_programs) {
    const QString projects = dir.path();
    const QString settings = QString::fromStdString(config_folder());
    // "a project's own file" proposes Room.vyk3 in the last folder, not in /elsewhere; a name
    // typed into a missing folder is proposed though its save failed; the lock file is never
    // proposed and does not replace an earlier typed name; a new project forgets typed names; a
    // project named auto_save.vyk3 with the settings folder last used gets no proposal.
    const struct {
        const char* name;
        QString last_folder;
        std::string project;
        std::vector<QString> typed;  // each chosen in the dialog in turn
        bool another_project;        // started after the names were typed
        QString proposed;            // a file name in last_folder; empty: none
    } rows[] = {
        {"a project never saved", projects, "", {}, false, ""},
        {"a project's own file", projects, "/elsewhere/Room.vyk3", {}, false, "Room.vyk3"},
        {"a name typed in a folder that is not there", projects, "/elsewhere/Room.vyk3", {projects + "/not there/Den"}, false, "Den"},
        {"the lock file typed after a name", projects, "", {projects + "/not there/Den", settings + "/auto_save.lock"}, false, "Den"},
        {"the lock file typed alone", projects, "", {settings + "/auto_save.lock"}, false, ""},
        {"a name typed for the project before", projects, "", {projects + "/not there/Den"}, true, ""},
        {"a project named as the auto-save, the settings folder last used", settings, "/elsewhere/auto_save.vyk3", {}, false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        back_end be(nowhere);
        be.set_last_used_file_path(QUrl::fromLocalFile(r.last_folder));
        be.current_state = APP_STATE::RUN_VYK;
        be.run_vyk_state = RUN_VYK_STATE::CONFIGURATION;
        mark(*be.open_file, "Den");
        // Each typed name fails to save, into a missing folder or as the lock file, and its
        // message is acknowledged.
        for (const QString& typed : r.typed) {
            be.go_to_save_as(QUrl::fromLocalFile(typed));
            ASSERT_EQ(be.prompt->title(), QStringLiteral("Unable to save"));
            be.prompt->primary_button()->invoke_action();
            drain();
        }
        // new_file_clicked starts another project, which must not be offered what was typed for
        // the one before.
        if (r.another_project) be.new_file_clicked();
        // The path is set after the typing, so the name proposed could come from either.
        be.set_current_file_path(r.project);
        EXPECT_EQ(be.last_used_file_path().toLocalFile(), r.last_folder) << "where no file was written";
        EXPECT_EQ(be.proposed_save_file().toString().toStdString(),
                  r.proposed.isEmpty() ? "" : QUrl::fromLocalFile(r.last_folder + "/" + r.proposed).toString().toStdString());
    }
}

TEST_F(project_commands, the_update_offer_names_both_versions_and_never_hides_a_prompt) {
    struct offer_case {
        bool beta;
        QString title, message;
    };
    const offer_case cases[] = {
        {false, "Update Avalaible",
         "There is an update availble for VYK Solvane. Press 'Download' to update from version 1.11.3 to version "
         "1.12.0."},
        {true, "Beta Update Available",
         "There is a beta update availble for VYK Solvane. Press 'Download' to update from version 1.11.3 to "
         "version 1.12.0."},
    };
    for (const offer_case& c : cases) {
        back_end be(nowhere);
        set_beta(be, c.beta);
        // The beta setting decides title and wording; both versions are named in the message.
        be.prompt_updates_available(QStringLiteral("1.11.3"), QStringLiteral("1.12.0"));
        EXPECT_EQ(be.prompt->title(), c.title);
        EXPECT_EQ(be.prompt->message(), c.message);
        EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Download"));
        EXPECT_EQ(be.prompt->secondary_button()->text(), QStringLiteral("Cancel"));
        EXPECT_FALSE(be.prompt->tertiary_button()->visible());

        // Another message shows first; a later update offer must leave it in place.
        be.prompt->show_ok(QStringLiteral("Other"), QStringLiteral("question"), [] {});
        be.prompt_updates_available(QStringLiteral("1.11.3"), QStringLiteral("1.12.0"));
        EXPECT_EQ(be.prompt->title(), QStringLiteral("Other"));
    }
}

TEST_F(project_commands, the_update_check_reports_each_outcome) {
    struct check_case {
        bool beta;
        int status;
        QByteArray body;
        QString title, message;
    };
    // The running version is 1.11.3: the body "1.11.3" matches it, so it is up to date; "1.11.10"
    // is newer though it sorts before "1.11.3" as text, so versions are compared part by part;
    // "1.x" cannot be read, and 404 is reported as a network failure.
    const check_case cases[] = {
        {false, 200, "1.11.3\n", "VYK Solvane is up-to-date", "You have the latest version of VYK Solvane, 1.11.3"},
        {true, 200, "", "VYK Solvane Beta is up-to-date", "You have the latest version of VYK Solvane Beta, 1.11.3"},
        {false, 200, "1.x", "Unable to Check for Updates",
         "Unable to check for updates because an error occured. Please report this error."},
        {false, 200, "1.11.10", "Update Avalaible",
         "There is an update availble for VYK Solvane. Press 'Download' to update from version 1.11.3 to version "
         "1.11.10."},
        {false, 404, "", "Unable to Check for Updates",
         "Unable to check for updates. Please check your network connection or try again at a later time."},
    };
    for (const check_case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // The server answers every request with the row's status and body.
        http_script_server server([&](QTcpSocket* socket, const QByteArray&) {
            http_script_server::answer(socket, http_script_server::response(c.status, c.body));
        });
        ASSERT_TRUE(server.listening());
        // Both of the back end's server addresses point at the local script server.
        back_end be({server.base(), server.base()});
        set_beta(be, c.beta);

        be.check_for_updates();
        // The spy is made after the call, so the prompt must change later, once the check's answer
        // arrives.
        QSignalSpy shown(be.prompt.get(), &qprompt::content_changed);
        // Up to five seconds for the answer.
        ASSERT_TRUE(shown.wait(5000));

        EXPECT_EQ(be.prompt->title(), c.title);
        EXPECT_EQ(be.prompt->message(), c.message);
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
