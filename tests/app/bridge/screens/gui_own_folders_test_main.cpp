#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "quick_test/lsan_qt_gui.h"

// The back end keeps its settings in the user's folders, and chart axes carry
// fonts, which need a GUI application (no display is needed).
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
