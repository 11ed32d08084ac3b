#include <gtest/gtest.h>

#include <QGuiApplication>

#include "quick_test/lsan_qt_gui.h"

// The font database needs a GUI application; without a display it runs
// offscreen (test discovery starts the program without ctest's environment).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
