#pragma once

#include "file_management/app_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

// The main of a test program that runs the whole program, which makes its
// own application object: the run gets folders of its own, gone when it
// ends, holding `settings` as a previous start of the program left them,
// and draws its windows offscreen.
inline int run_program_tests(int argc, char** argv, const vyk::app_settings& settings) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen has no OpenGL: the windows draw with the software renderer.
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setApplicationName(QStringLiteral("VYK Solvane"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    vyk::write((config + "/app_settings.json").toStdString(), settings);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
