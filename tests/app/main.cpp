/*
 * Runs every test inside one QApplication, after Google Test has taken its own flags from the
 * arguments and ensureTahoma has run.
 */
#include "app/Fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    zimbrel::ensureTahoma();
    return RUN_ALL_TESTS();
}
