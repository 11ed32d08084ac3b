#include <gtest/gtest.h>

#include <QCoreApplication>

// The bridge runs on a Qt event loop: one application object for the program.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
