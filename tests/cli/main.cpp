#include <QGuiApplication>

#include <gtest/gtest.h>

// Runs all tests inside a QGuiApplication, on the offscreen platform unless QT_QPA_PLATFORM is
// already set.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Pages are painted without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
