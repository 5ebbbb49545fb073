// The Qt application around the backend's tests, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/qt_app.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Also when the test list is read at build time, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareQtApplication(app);
    return RUN_ALL_TESTS();
}
