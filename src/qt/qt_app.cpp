// The Qt application around the game.
#include "qt/qt_app.h"

#include <QApplication>
#include <QFont>

#include "forms/toolkit.h"
#include "qt/japanese_texts.h"
#include "qt/qt_toolkit.h"

void PrepareQtApplication(QApplication& app) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    app.setQuitOnLastWindowClosed(false);

    // Every standard dialog in Japanese, whatever the user's locale.
    InstallJapaneseTexts(app);

    // The faces the game names, and the installed faces that draw them.
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

int RunQtApplication(int argc, char** argv, void (*entry)()) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    PrepareQtApplication(app);
    QtToolkit toolkit;
    return RunGame(toolkit, entry);
}

int RunGame(QtToolkit& toolkit, void (*entry)()) {
    SetToolkit(&toolkit);
    entry();
    int code = 0;
    if (!toolkit.Ending() && toolkit.AnyFormVisible()) {
        toolkit.SetEventLoopRunning(true);
        code = QApplication::exec();
        toolkit.SetEventLoopRunning(false);
    }

    // Windows go before the application does; the game's form objects outlive them.
    toolkit.Shutdown();
    SetToolkit(nullptr);
    return code;
}
