#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

// The back end keeps its settings, recent files and auto-save in the user's
// folders: each test program gets folders of its own, gone when it ends.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
