#include "startup/vyk_application.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileOpenEvent>

#include "app/bridge/back_end/settings_folder.h"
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

}  // namespace
}  // namespace vyk3_qml_cpp
