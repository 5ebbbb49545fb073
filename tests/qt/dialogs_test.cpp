// The standard dialogs speak Japanese, whatever the locale the tests run under (main.cpp sets
// an English one), and the colour dialog answers the colour chosen in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "forms/form.h"
#include "qt/file_dialogs.h"
#include "qt/form_window.h"
#include "qt/qt_toolkit.h"
#include "support/temp_folder.h"

namespace {

// Runs `act` on the modal dialog of type T as soon as one is open (and not yet acted on).
template <typename T>
void WhenOpen(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

QStringList ButtonTexts(QWidget* dialog) {
    QStringList texts;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons()) texts << b->text();
    return texts;
}

bool HasLabel(QWidget* dialog, const char* text) {
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(text)) return true;
    return false;
}

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { SetToolkit(&toolkit); }
    void TearDown() override {
        owner.Unload();
        toolkit.Shutdown();
        SetToolkit(nullptr);
    }
    QtToolkit toolkit;
    Form owner{"frmOwner"};
};

}  // namespace

TEST_F(DialogsTest, ColourDialogIsModalOnItsOwnerInJapaneseAndAnswersTheChosenColour) {
    owner.SetClientSize(200, 100);
    owner.Show();
    FormWindow* window = toolkit.WindowOf(owner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    ColorDialogRequest request;
    request.Owner = &owner;
    request.CustomColours.fill(RGB(255, 255, 255));
    bool modal = false, ownedByTheWindow = false, startsBlack = false, customWhite = true, japanese = false;
    QStringList buttons;
    WhenOpen<QColorDialog>([&](QColorDialog* d) {
        modal = d->isModal();
        ownedByTheWindow = d->parentWidget() == window;
        startsBlack = d->currentColor() == QColor(Qt::black);
        for (int i = 0; i < QColorDialog::customCount(); ++i) customWhite &= QColorDialog::customColor(i) == QColor(Qt::white);
        japanese = HasLabel(d, "基本カラー(&B)") && HasLabel(d, "カスタムカラー(&C)") && HasLabel(d, "HTML(&H):");
        buttons = ButtonTexts(d);
        d->setCurrentColor(QColor(0x12, 0x34, 0x56));
        d->accept();
    });
    ColorDialogResult chosen = toolkit.ColorDialog(request);
    EXPECT_TRUE(chosen.Chosen);
    EXPECT_EQ(chosen.Color, RGB(0x12, 0x34, 0x56));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(ownedByTheWindow);
    EXPECT_TRUE(startsBlack);
    EXPECT_TRUE(customWhite);
    EXPECT_TRUE(japanese);
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("キャンセル"))) << buttons.join(u'|').toStdString();

    WhenOpen<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(Qt::red));
        d->reject();
    });
    EXPECT_FALSE(toolkit.ColorDialog(request).Chosen);
}

TEST_F(DialogsTest, SaveDialogListsAndAsksInJapanese) {
    TempFolder folder;
    std::filesystem::create_directory(std::filesystem::path(folder.Path()) / "saves");
    std::ofstream(std::filesystem::path(folder.Path()) / "town.QfN") << std::string(3000, 'x');
    QString file = QString::fromStdString(folder.Path() + "/town.QfN");

    FileDialogRequest request;
    request.StartFolder = folder.Path();
    request.Filters = {{"ヴェルボゲームデータ(*.QfN)", "*.QfN"}};
    request.OverwritePrompt = true;
    QStringList headers, buttons;
    QString folderType, fileDate, fileSize, question, yes;
    WhenOpen<QFileDialog>([&](QFileDialog* d) {
        auto* model = d->findChild<QFileSystemModel*>();
        auto* list = d->findChild<QTreeView*>();
        auto* delegate = dynamic_cast<FileListDelegate*>(d->itemDelegate());
        QString start = QString::fromStdString(folder.Path());
        if (!model || !list || !delegate ||
            !QTest::qWaitFor([&] { return model->rowCount(model->index(start)) == 2; })) {
            d->reject();
            return;
        }
        for (int c = 0; c < 4; ++c) headers << model->headerData(c, Qt::Horizontal).toString();
        QModelIndex saves = model->index(QString::fromStdString(folder.Path() + "/saves"));
        folderType = model->index(saves.row(), 2, saves.parent()).data().toString();
        QModelIndex town = model->index(file);
        fileSize = delegate->TextFor(model->index(town.row(), 1, town.parent()));
        fileDate = delegate->TextFor(model->index(town.row(), 3, town.parent()));
        buttons = ButtonTexts(d);

        // Choosing the file that is there asks before it is replaced.
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            yes = box->button(QMessageBox::Yes)->text();
            box->button(QMessageBox::Yes)->click();
        });
        d->findChild<QLineEdit*>("fileNameEdit")->setText(QStringLiteral("town.QfN"));
        QMetaObject::invokeMethod(d, "accept");  // the dialog's own accept, as its save button
    });
    FileDialogResult r = toolkit.SaveFileDialog(request);
    EXPECT_EQ(r.Path, file.toStdString());

    EXPECT_EQ(headers.join(u'|').toStdString(), "名前|サイズ|タイプ|更新日");
    EXPECT_EQ(folderType.toStdString(), "フォルダー");
    QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QDateTime modified = QFileInfo(file).lastModified();
    EXPECT_EQ(fileDate.toStdString(), japanese.toString(modified, QLocale::ShortFormat).toStdString());
    EXPECT_EQ(fileSize.toStdString(), japanese.formattedDataSize(3000).toStdString());
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("保存(&S)"))) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("キャンセル"))) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(question.contains(QString::fromUtf8("置き換えますか"))) << question.toStdString();
    EXPECT_EQ(yes.toStdString(), "はい(&Y)");
}
