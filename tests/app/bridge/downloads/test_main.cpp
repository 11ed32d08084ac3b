#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkProxy>

// Downloads run on the Qt event loop. The servers the tests talk to are on
// loopback: no proxy from the environment may stand in between.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
