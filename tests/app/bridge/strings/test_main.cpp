#include <gtest/gtest.h>

#include <QCoreApplication>

#include "marking_translator.h"

// The display names are translated once per process, with the translation
// installed then: the marking translator is installed before any test runs.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    vyk::testing::marking_translator translator;
    QCoreApplication::installTranslator(&translator);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
