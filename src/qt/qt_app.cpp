// The Qt application around the game.
#include "qt/qt_app.h"

#include <QApplication>

int RunQtApplication(int argc, char** argv, void (*entry)()) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    entry();
    if (QApplication::topLevelWidgets().isEmpty()) return 0;
    return app.exec();
}
