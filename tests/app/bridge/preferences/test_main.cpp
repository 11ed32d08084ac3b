#include <gtest/gtest.h>

#include <QCoreApplication>

// The rows are QObjects of the GUI thread: one application object for the
// program. No translator is installed: texts show their source texts.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
