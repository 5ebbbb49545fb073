// The Qt application around the backend's tests, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/qt_app.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Also when the test list is read at build time, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The dialogs speak Japanese for a player whose desktop does not: the tests run under the
    // plain English locale, whatever the machine's.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC", "LANGUAGE"}) qunsetenv(name);
    qputenv("LANG", "C.UTF-8");
    QApplication app(argc, argv);
    PrepareQtApplication(app);
    return RUN_ALL_TESTS();
}
