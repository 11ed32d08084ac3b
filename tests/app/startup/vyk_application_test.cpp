// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/file_manager.h"
#include "file_management/processor_project.h"

#include "startup/vyk_application.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QTemporaryDir>

#include "app/bridge/back_end/settings_folder.h"
#include "app/bridge/back_end/step_edits.h"
#include "app/bridge/models/message_log.h"
#include "bridge/back_end/back_end.h"
#include "app/unreachable_servers.h"

namespace vyk3_qml_cpp {
namespace {

using testing::nowhere;

// The project a back end has started to open: its open command names the file
// and moves the wizard to the open-file step.
QStringList opened(const back_end& the_back_end) {
    if (the_back_end.current_file_path.empty() || the_back_end.get_run_vyk_state() != RUN_VYK_STATE::OPENING_FILE) {
        return {};
    }
    return {QString::fromStdString(the_back_end.current_file_path)};
}

class vyk_application_test : public ::testing::Test {
protected:
    vyk_application_test() : app(*static_cast<vyk_application*>(QCoreApplication::instance())) {
        app.back_end_ = nullptr;
        app.file_to_open.clear();
    }
    ~vyk_application_test() override { app.back_end_ = nullptr; }

    void send_file_open(const QString& file) {
        QFileOpenEvent event(file);
        QCoreApplication::sendEvent(&app, &event);
    }

    vyk_application& app;
};

TEST_F(vyk_application_test, WritesEveryArgumentAndKeepsOnlyTheFirstAfterTheProgram) {
    message_log log;
    app.take_command_line({"/usr/bin/vyk3", "/home/a/room.vyk3", "/home/a/other.vyk3"});
    EXPECT_EQ(log.all(), QStringList({"Arg 0 : /usr/bin/vyk3", "Arg 1 : /home/a/room.vyk3",
                                      "Arg 2 : /home/a/other.vyk3"}));
    EXPECT_EQ(app.file_to_open, "/home/a/room.vyk3");
}

TEST_F(vyk_application_test, ProgramAloneLeavesNothingToOpen) {
    app.take_command_line({"/usr/bin/vyk3"});
    EXPECT_TRUE(app.file_to_open.isEmpty());
}

TEST_F(vyk_application_test, CommandLineFileOpensOnceTheBackEndWaitsOnTheLaunchScreen) {
    back_end the_back_end(nowhere);
    ASSERT_EQ(the_back_end.get_current_state(), APP_STATE::LAUNCH);
    app.take_command_line({"vyk3", "/home/a/room.vyk3"});
    app.back_end_ = &the_back_end;
    app.open_pending_file();
    EXPECT_EQ(opened(the_back_end), QStringList({"/home/a/room.vyk3"}));
}

TEST_F(vyk_application_test, FileOpenEventOpensAtLaunchAndIsOnlyStoredElsewhere) {
    struct row {
        const char* name;
        APP_STATE state;
        bool opens;
    };
    const row table[] = {{"launch", APP_STATE::LAUNCH, true},
                         {"quick measurement", APP_STATE::QUICK_MEASURE, false},
                         {"wizard", APP_STATE::RUN_VYK, false}};
    for (const row& r : table) {
        SCOPED_TRACE(r.name);
        back_end the_back_end(nowhere);
        the_back_end.set_current_state(r.state, {});
        ASSERT_EQ(the_back_end.get_current_state(), r.state);
        app.back_end_ = &the_back_end;
        message_log log;
        send_file_open("/home/a/room.vyk3");
        EXPECT_EQ(app.file_to_open, "/home/a/room.vyk3");
        EXPECT_EQ(log.count("QFileOpenEvent \"/home/a/room.vyk3\""), 1);
        EXPECT_EQ(opened(the_back_end), r.opens ? QStringList({"/home/a/room.vyk3"}) : QStringList());
        app.back_end_ = nullptr;
    }
}

TEST_F(vyk_application_test, FileOpenEventBeforeTheBackEndExistsOpensWhenItStartsAtLaunch) {
    send_file_open("/home/a/early.vyk3");
    back_end the_back_end(nowhere);
    app.back_end_ = &the_back_end;
    app.open_pending_file();
    EXPECT_EQ(opened(the_back_end), QStringList({"/home/a/early.vyk3"}));
}

// A project named by a relative path is kept by its whole path from the
// folder the program was started in: the recent list, the auto-save's note
// and the title then name it wherever the program starts next.
TEST_F(vyk_application_test, ARelativePathOnTheCommandLineIsTakenFromTheFolderTheProgramStartedIn) {
    namespace fs = std::filesystem;
    testing::install_processor_catalog();
    QTemporaryDir dir;
    // The test program goes on in the folder it was started in, however this test ends.
    const struct back_to_start {
        QString folder = QDir::currentPath();
        ~back_to_start() { QDir::setCurrent(folder); }
    } started_in;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString here = QDir::currentPath();
    const struct {
        const char* given;
        QString kept;
    } rows[] = {
        {"Rooms/A.vyk3", here + "/Rooms/A.vyk3"},
        {"./A.vyk3", here + "/A.vyk3"},
        {"/elsewhere/A.vyk3", "/elsewhere/A.vyk3"},
    };
    for (const auto& r : rows) {
        app.take_command_line({"vyk3", r.given});
        EXPECT_EQ(app.file_to_open.toStdString(), r.kept.toStdString()) << r.given;
    }

    fs::create_directories(dir.filePath("Rooms").toStdString());
    ASSERT_TRUE(testing::write_saved_project(dir.filePath("Rooms/A.vyk3").toStdString()));
    testing::opened_project start;
    app.take_command_line({"vyk3", "Rooms/A.vyk3"});
    app.back_end_ = &start.be;
    app.open_pending_file();
    ASSERT_TRUE(vyk::testing::within_time([&] { return start.be.run_vyk_state == RUN_VYK_STATE::TARGETS; }));
    // Kept by its whole path: the same from the folder the test started in.
    ASSERT_TRUE(QDir::setCurrent(started_in.folder));
    const std::string whole = (here + "/Rooms/A.vyk3").toStdString();
    EXPECT_EQ(start.be.current_file_path, whole);
    const auto recent = start.be.file_manager->recent_list().entries();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.front().file_path, whole);
    app.back_end_ = nullptr;
}

// One of the program's own files named on the command line (the auto-save
// left by a crash, found and double-clicked) is refused, and the offer of an
// earlier run's work that the start made follows the refusal, as it would
// have come without it; each answer to it then does what it always does.
TEST_F(vyk_application_test, AnOwnFileOnTheCommandLineIsRefusedBeforeTheOfferOfEarlierWork) {
    namespace fs = std::filesystem;
    const std::string folder = testing::settings_folder();
    const QString work_copy = QStringLiteral("is a copy of unsaved work that VYK Solvane keeps for itself");
    const QString no_project = QStringLiteral("holds no project. VYK Solvane keeps this file for itself.");
    enum answer { none, save, discard };
    const struct {
        const char* name;
        bool earlier_work;
        const char* file;
        QString refusal;
        answer pressed;
    } rows[] = {
        {"the auto-save, work saved", true, "auto_save.vyk3", work_copy, save},
        {"the recovered auto-save, work discarded", true, "auto_save_recovered_1.vyk3", work_copy, discard},
        {"the lock file, work saved", true, "auto_save.lock", no_project, save},
        {"the lock file, nothing left to offer", false, "auto_save.lock", no_project, none},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        testing::remove_auto_saves();
        if (r.earlier_work) std::ofstream(folder + "/auto_save.vyk3") << "an earlier run's work";
        back_end the_back_end(nowhere);
        qprompt& prompt = *the_back_end.prompt;
        const QString offer = prompt.message();
        ASSERT_EQ(prompt.active() ? prompt.title() : QString(), r.earlier_work ? "Autosave exists" : "");

        const QString own = QString::fromStdString(folder + "/" + r.file);
        app.take_command_line({"vyk3", own});
        app.back_end_ = &the_back_end;
        app.open_pending_file();
        ASSERT_TRUE(prompt.active());
        EXPECT_EQ(prompt.title(), "Unable to open");
        EXPECT_TRUE(prompt.message().startsWith("The file " + own + " " + r.refusal)) << prompt.message().toStdString();
        EXPECT_EQ(opened(the_back_end), QStringList());
        prompt.primary_button()->invoke_action();  // "OK"
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

        if (r.pressed == none) {
            EXPECT_FALSE(prompt.active()) << prompt.title().toStdString();
            app.back_end_ = nullptr;
            continue;
        }
        ASSERT_TRUE(prompt.active()) << "the offer follows the refusal";
        EXPECT_EQ(prompt.title(), "Autosave exists");
        EXPECT_EQ(prompt.message(), offer);
        (r.pressed == save ? prompt.primary_button() : prompt.secondary_button())->invoke_action();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(the_back_end.show_save_as(), r.pressed == save) << "the save dialog asks for a name";
        EXPECT_EQ(the_back_end.auto_save_pending(), r.pressed == save);
        EXPECT_EQ(the_back_end.file_manager->recovered_auto_saves().size(), r.pressed == save ? 1u : 0u);
        EXPECT_FALSE(fs::exists(folder + "/auto_save.vyk3")) << "set aside at start";
        app.back_end_ = nullptr;
    }
    testing::remove_auto_saves();
}

// A project named on the command line while the start offers an earlier
// run's work opens once the offer is answered, and no offer is left on
// screen: "Save" first writes that work under the name chosen (a cancelled
// dialog or a failed save keeps it aside for the next start), "Discard"
// drops it; the work of another earlier run is offered before it opens.
TEST_F(vyk_application_test, AProjectOnTheCommandLineOpensOnceTheOfferOfEarlierWorkIsAnswered) {
    namespace fs = std::filesystem;
    testing::install_processor_catalog();
    QTemporaryDir dir;
    const std::string project = dir.filePath(QStringLiteral("Living room.vyk3")).toStdString();
    ASSERT_TRUE(testing::write_saved_project(project));
    const std::string chosen = dir.filePath(QStringLiteral("Earlier.vyk3")).toStdString();
    const std::string unwritable = dir.filePath(QStringLiteral("missing/Earlier.vyk3")).toStdString();
    enum answer { save, cancel_save, save_fails, discard };
    // What the earlier runs left: a project, a file that holds none, or one
    // that cannot be removed (a folder with something inside, whoever runs
    // the test).
    enum left { project_work, unreadable, unremovable };
    const struct {
        const char* name;
        int earlier_runs;     // each left its work, offered in turn
        left what;
        answer pressed;       // on each offer
        const char* written;  // the project in the chosen file
        std::size_t kept;     // recovered auto-saves left for the next start
    } rows[] = {
        {"saved", 1, project_work, save, "Earlier work", 0},
        {"saved, the dialog cancelled", 1, project_work, cancel_save, "", 1},
        {"saved, the save failed", 1, project_work, save_fails, "", 1},
        {"discarded", 1, project_work, discard, "", 0},
        {"two runs' work, both discarded", 2, project_work, discard, "", 0},
        {"two runs' work, both saved", 2, project_work, save, "Earlier work", 0},
        {"unreadable work, saved", 1, unreadable, save, "", 1},
        {"work that cannot be removed, discarded", 1, unremovable, discard, "", 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        testing::remove_auto_saves();
        fs::remove(chosen);
        if (r.what == unreadable) {
            std::ofstream(testing::settings_folder() + "/auto_save.vyk3") << "not a project";
        } else if (r.what == unremovable) {
            fs::create_directories(testing::settings_folder() + "/auto_save_recovered_1.vyk3/inside");
        } else {
            ASSERT_TRUE(testing::leave_earlier_work(testing::settings_folder(), r.earlier_runs));
        }
        testing::opened_project start;
        back_end& be = start.be;
        qprompt& prompt = *be.prompt;
        app.take_command_line({"vyk3", QString::fromStdString(project)});
        app.back_end_ = &be;
        app.open_pending_file();
        const auto at_targets = [&be] {
            return be.current_state == APP_STATE::RUN_VYK && be.run_vyk_state == RUN_VYK_STATE::TARGETS;
        };

        for (int offer = 0; offer < r.earlier_runs; ++offer) {
            // Whatever the start or the last answer began ends before the
            // user answers.
            vyk::testing::within_time(
                [&] { return (prompt.active() && be.current_file_path != project) || at_targets(); });
            EXPECT_NE(be.current_file_path, project) << "the project waits for the answer";
            ASSERT_TRUE(prompt.active());
            ASSERT_EQ(prompt.title(), "Autosave exists");
            (r.pressed == discard ? prompt.secondary_button() : prompt.primary_button())->invoke_action();
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
            if (r.pressed == discard) continue;
            ASSERT_TRUE(be.show_save_as());
            if (r.pressed == cancel_save) {
                be.save_as_dismissed();
                continue;
            }
            be.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(r.pressed == save ? chosen : unwritable)));
            if (r.pressed == save_fails || r.what == unreadable) {
                ASSERT_EQ(prompt.title(), "Unable to save");
                if (r.what == unreadable) {
                    EXPECT_TRUE(prompt.message().endsWith("The recovered project could not be read."));
                }
                prompt.primary_button()->invoke_action();  // "OK"
            }
        }
        EXPECT_TRUE(vyk::testing::within_time(at_targets));
        EXPECT_EQ(be.current_file_path, project);
        EXPECT_FALSE(prompt.active()) << prompt.title().toStdString();
        const auto written = vyk::read<vyk::persisted_file>(chosen);
        EXPECT_EQ(written ? written->info.friendly_name : std::string(), r.written);
        EXPECT_EQ(be.file_manager->recovered_auto_saves().size(), r.kept);
        app.back_end_ = nullptr;
    }
    testing::remove_auto_saves();
}

}  // namespace
}  // namespace vyk3_qml_cpp
