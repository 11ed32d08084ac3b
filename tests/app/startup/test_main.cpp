#include "file_management/app_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "startup/vyk_application.h"

// The one application object of the test program is the program's own; the
// back end keeps its files in folders of this run, where the settings say the
// program has been started before.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vyk3_qml_cpp::vyk_application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VYK Solvane"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    vyk::app_settings settings;
    settings.is_first_time_launch = false;
    vyk::write((config + "/app_settings.json").toStdString(), settings);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
