// The Japanese default locale and the translations of Qt's own dialogs.
#include "qt/japanese_texts.h"

#include <cstring>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Texts of Qt's dialogs that its Japanese catalogue (qtbase_ja) does not carry: the file
// list's type of a folder or drive, and two texts of the colour dialog. It is asked first (the
// translator installed last is), answers only these and leaves the rest to Qt's catalogue.
class FilledInTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        struct Text {
            const char* context;
            const char* source;
            const char* japanese;
        };
        static const Text texts[] = {
            {"QAbstractFileIconProvider", "Folder", "フォルダー"},
            {"QAbstractFileIconProvider", "Drive", "ドライブ"},
            {"QColorDialog", "&HTML:", "HTML(&H):"},
            {"QColorDialog", "Cursor at %1, %2, color multiplier of %3\nPress ESC to cancel",
             "カーソル位置 %1, %2、色の倍率 %3\nエスケープキーでキャンセル"},
        };
        if (!context || !sourceText) return {};
        for (const Text& t : texts)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.japanese);
        return {};
    }
};

}  // namespace

void InstallJapaneseTexts(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));

    // Loaded by its file name, never by the user's locale. Without the package the dialogs
    // stay in English, but they still work.
    auto* catalogue = new QTranslator(&app);
    if (catalogue->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(catalogue);
    QCoreApplication::installTranslator(new FilledInTexts(&app));
}
