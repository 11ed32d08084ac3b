/*
 * Runs the translation tests inside a core application, after the program's assets are registered.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "assets/assets.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    vyk3_qml_cpp::init_program_assets();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
