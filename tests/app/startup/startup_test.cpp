/*
 * Checks that run_main_windows enters the event loop only when the main window document loads,
 * over all four pairings of a loading or broken main and other window. Each case writes both
 * documents into a temporary folder and loads them through the supplied loader, while a zero-delay
 * timer marks whether the loop ran and ends it. The test expects exit code 0 and no "Fatal error"
 * log line when the main window loads, and -1 with exactly one such line otherwise.
 */
#include "startup/startup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTimer>

#include "app/bridge/models/message_log.h"

namespace vyk3_qml_cpp {
namespace {

// Two documents stand for the main window and the mode-selection window; either
// may be broken.
struct load_case {
    const char* name;
    bool main_window_loads;
    bool other_window_loads;
    int exit_code;
};

class run_main_windows_test : public ::testing::TestWithParam<load_case> {
protected:
    // Writes the document into the per-test folder and returns its file URL; a failed open is
    // recorded but the URL is still returned.
    QUrl document(const QString& file_name, bool loads) {
        const QString path = folder.filePath(file_name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The broken variant assigns a property that QtObject does not declare, so the engine
        // fails to create it.
        file.write(loads ? "import QtQml 2.15\nQtObject {}\n" : "import QtQml 2.15\nQtObject { no_such_property: 1 }\n");
        return QUrl::fromLocalFile(path);
    }

    QTemporaryDir folder;
};

TEST_P(run_main_windows_test, RunsTheLoopOnlyWhenTheMainWindowLoaded) {
    const load_case& c = GetParam();
    const QUrl main_window = document(QStringLiteral("Main.qml"), c.main_window_loads);
    const QUrl other_window = document(QStringLiteral("Other.qml"), c.other_window_loads);
    QQmlApplicationEngine engine;
    bool loop_ran = false;
    // Ends the loop once it runs; without a loop it dies with the test unfired.
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, [&] {
        loop_ran = true;
        QCoreApplication::exit(0);
    });
    // A zero interval still fires only when an event loop processes timers, so loop_ran proves the
    // loop actually ran.
    quit.start(0);
    message_log log;
    const int exit_code = run_main_windows(engine, main_window, [&] {
        engine.load(main_window);
        engine.load(other_window);
    }, {});
    EXPECT_EQ(exit_code, c.exit_code);
    EXPECT_EQ(loop_ran, c.main_window_loads);
    // The other window's outcome never changes the count: only a broken main window logs the fatal
    // error.
    EXPECT_EQ(log.count(QStringLiteral("Fatal error")), c.main_window_loads ? 0 : 1);
}

// The empty prefix and the name generator give tests names such as
// RunsTheLoopOnlyWhenTheMainWindowLoaded/NeitherLoads.
INSTANTIATE_TEST_SUITE_P(, run_main_windows_test,
                         ::testing::Values(load_case{"BothLoad", true, true, 0},
                                           load_case{"OnlyTheOtherWindowLoads", false, true, -1},
                                           load_case{"OnlyTheMainWindowLoads", true, false, 0},
                                           load_case{"NeitherLoads", false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyk3_qml_cpp
