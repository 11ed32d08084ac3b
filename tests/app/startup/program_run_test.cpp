#include "file_management/app_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "bridge/back_end/back_end.h"
#include "startup/startup.h"

namespace vyk3_qml_cpp {
namespace {

// The whole program runs here, once: each of its event loops is ended as soon
// as it starts, and the destruction of the three objects it owns is recorded.
TEST(program_run, ReleasesTheEngineThenTheBackEndThenTheApplicationObject) {
    std::vector<std::string> released;
    bool application_watched = false;
    bool engine_watched = false;
    startup_hooks hooks;
    hooks.back_end_made = [&](back_end& made) {
        QObject::connect(&made, &QObject::destroyed, [&] {
            released.push_back(QCoreApplication::instance() != nullptr ? "back end" : "back end without application");
        });
    };
    hooks.before_loop = [&](QQmlApplicationEngine& engine) {
        if (!application_watched) {
            application_watched = true;
            QObject::connect(QCoreApplication::instance(), &QObject::destroyed,
                             [&] { released.push_back("application"); });
        }
        if (!engine_watched) {
            engine_watched = true;
            QObject::connect(&engine, &QObject::destroyed, [&] { released.push_back("engine"); });
        }
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    };

    char name[] = "vyk3";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(run_program(1, argv, hooks), 0);

    EXPECT_TRUE(application_watched);
    EXPECT_EQ(released, (std::vector<std::string>{"engine", "back end", "application"}));
}

}  // namespace
}  // namespace vyk3_qml_cpp

// No application object here: the program makes its own. Its folders are this
// run's, and the settings say it has been started before.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen has no OpenGL: the windows draw with the software renderer.
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setApplicationName(QStringLiteral("VYK Solvane"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    vyk::app_settings settings;
    settings.is_first_time_launch = false;
    vyk::write((config + "/app_settings.json").toStdString(), settings);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
