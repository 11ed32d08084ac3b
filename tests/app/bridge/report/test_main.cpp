/*
 * Runs the tests in a widget application whose config and data homes sit in a temporary directory,
 * offscreen unless a platform is set, with resources and assets loaded first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "assets/assets.h"
#include "bridge/resources/resources.h"

// Charts are widgets: the report needs a widget application (offscreen).
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    // These variables are set before the QApplication below, because it picks its platform when it
    // is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vyk3_qml_cpp::init_qml_resources();
    vyk3_qml_cpp::init_program_assets();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
