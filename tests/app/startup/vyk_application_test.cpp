#include "startup/vyk_application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileOpenEvent>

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

}  // namespace
}  // namespace vyk3_qml_cpp
