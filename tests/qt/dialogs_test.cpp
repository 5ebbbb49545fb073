// The standard dialogs speak Japanese, whatever the locale the tests run under (main.cpp sets
// an English one), and the colour dialog answers the colour chosen in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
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
    // Must be called before the dialog is opened, because opening a modal dialog blocks the
    // caller. The timer then fires inside the dialog's own event loop.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // With no modal widget, or one of another type on top, the cast gives null and the next
        // look comes 20 ms later. A poll for a message box can therefore be started while a file
        // dialog is still the active one.
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopped before `act` runs, since `act` may let events run itself and the timer would
        // then fire into it a second time. It is deleted later because this code is running from
        // the timer's own signal.
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

// The texts keep their mnemonic marks, so callers compare with "保存(&S)" and not with "保存".
QStringList ButtonTexts(QWidget* dialog) {
    QStringList texts;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons()) texts << b->text();
    return texts;
}

// The whole text must match, mnemonic mark included; a label that only contains the text does not
// count.
bool HasLabel(QWidget* dialog, const char* text) {
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(text)) return true;
    return false;
}

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { SetToolkit(&toolkit); }
    // The owner is unloaded while its toolkit is still running and set. The global pointer is
    // cleared last, so it does not outlive the toolkit it points to.
    void TearDown() override {
        owner.Unload();
        toolkit.Shutdown();
        SetToolkit(nullptr);
    }
    // Declared before the form, so it is destroyed after it.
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
    // The flags start at the value that fails if the dialog never opens, except `customWhite`,
    // which starts true and is cleared by the first custom colour that is not white.
    bool modal = false, ownedByTheWindow = false, startsBlack = false, customWhite = true, japanese = false;
    QStringList buttons;
    // Runs inside the ColorDialog call below. It only collects what it sees, and the checks follow
    // once the dialog has closed.
    WhenOpen<QColorDialog>([&](QColorDialog* d) {
        modal = d->isModal();
        ownedByTheWindow = d->parentWidget() == window;
        // The request names no starting colour, and black is what the dialog must then show.
        startsBlack = d->currentColor() == QColor(Qt::black);
        for (int i = 0; i < QColorDialog::customCount(); ++i) customWhite &= QColorDialog::customColor(i) == QColor(Qt::white);
        japanese = HasLabel(d, "基本カラー(&B)") && HasLabel(d, "カスタムカラー(&C)") && HasLabel(d, "HTML(&H):");
        buttons = ButtonTexts(d);
        // Three different channel values, so an answer with red and blue swapped would not equal
        // RGB(0x12, 0x34, 0x56).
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
        // A colour is picked before the cancel, so the answer must depend on how the dialog was
        // closed and not on whether its colour changed.
        d->setCurrentColor(QColor(Qt::red));
        d->reject();
    });
    EXPECT_FALSE(toolkit.ColorDialog(request).Chosen);
}

TEST_F(DialogsTest, SaveDialogListsAndAsksInJapanese) {
    TempFolder folder;
    // A folder and a file of known size, so that the type column can be read from one and the size
    // and date columns from the other.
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
        // The dialog must carry the project's own delegate: the size and date are read through its
        // TextFor, not from the model's data.
        auto* delegate = dynamic_cast<FileListDelegate*>(d->itemDelegate());
        QString start = QString::fromStdString(folder.Path());
        // The model reads the folder in the background, so the rows are waited for: "saves" and
        // "town.QfN" make 2. If they do not come, the dialog is rejected so that SaveFileDialog
        // returns and the expectations fail instead of the test hanging.
        if (!model || !list || !delegate ||
            !QTest::qWaitFor([&] { return model->rowCount(model->index(start)) == 2; })) {
            d->reject();
            return;
        }
        for (int c = 0; c < 4; ++c) headers << model->headerData(c, Qt::Horizontal).toString();
        QModelIndex saves = model->index(QString::fromStdString(folder.Path() + "/saves"));
        // Same row as the folder, column 2, which is the type. Below, columns 1 and 3 of the
        // file's row are its size and date.
        folderType = model->index(saves.row(), 2, saves.parent()).data().toString();
        QModelIndex town = model->index(file);
        fileSize = delegate->TextFor(model->index(town.row(), 1, town.parent()));
        fileDate = delegate->TextFor(model->index(town.row(), 3, town.parent()));
        buttons = ButtonTexts(d);

        // Choosing the file that is there asks before it is replaced.
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            // This inner poll has to be started before accept is called, since accept opens the
            // question and does not return until it is answered.
            question = box->text();
            yes = box->button(QMessageBox::Yes)->text();
            box->button(QMessageBox::Yes)->click();
        });
        // Only the bare name is typed, yet the result is expected as a full path, so the name is
        // taken as lying in the start folder.
        d->findChild<QLineEdit*>("fileNameEdit")->setText(QStringLiteral("town.QfN"));
        // Called by name through the meta-object because accept is protected in QFileDialog.
        QMetaObject::invokeMethod(d, "accept");  // the dialog's own accept, as its save button
    });
    FileDialogResult r = toolkit.SaveFileDialog(request);
    EXPECT_EQ(r.Path, file.toStdString());

    EXPECT_EQ(headers.join(u'|').toStdString(), "名前|サイズ|タイプ|更新日");
    EXPECT_EQ(folderType.toStdString(), "フォルダー");
    // The expected date and size are formatted here with an explicit Japanese locale, so they
    // depend neither on the default locale nor on the time at which the file was written.
    QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QDateTime modified = QFileInfo(file).lastModified();
    EXPECT_EQ(fileDate.toStdString(), japanese.toString(modified, QLocale::ShortFormat).toStdString());
    EXPECT_EQ(fileSize.toStdString(), japanese.formattedDataSize(3000).toStdString());
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("保存(&S)"))) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("キャンセル"))) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(question.contains(QString::fromUtf8("置き換えますか"))) << question.toStdString();
    EXPECT_EQ(yes.toStdString(), "はい(&Y)");
}

TEST_F(DialogsTest, FileListShowsEveryColumnWhole) {
    TempFolder folder;
    std::filesystem::create_directory(std::filesystem::path(folder.Path()) / "saves");
    // Text content gives the longest type name a save can have ("平文テキストドキュメント").
    std::ofstream(std::filesystem::path(folder.Path()) / "town.QfN") << std::string(3000, 'v') << "\r\n";
    // A long name and a seven-digit size, to make the name and size columns wide as well.
    std::ofstream(std::filesystem::path(folder.Path()) / "大きな町の記録.QfN") << std::string(1234567, '\0');

    FileDialogRequest request;
    request.StartFolder = folder.Path();
    request.Filters = {{"ヴェルボゲームデータ(*.QfN)", "*.QfN"}};
    // Gathers one message for each measure that is too small, so a failure reports them all at
    // once with their widths.
    std::vector<std::string> narrow;
    bool listed = false;
    WhenOpen<QFileDialog>([&](QFileDialog* d) {
        auto* model = d->findChild<QFileSystemModel*>();
        auto* list = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        QString start = QString::fromStdString(folder.Path());
        // Two files and the folder make 3 rows. Short-circuiting keeps the wait from using a model
        // or list that was not found.
        listed = model && list && QTest::qWaitFor([&] { return model->rowCount(model->index(start)) == 3; });
        QTest::qWait(100);  // the list's own layout after the last entry
        if (listed) {
            QHeaderView* header = list->header();
            int total = 0;
            for (int c = 0; c < 4; ++c) {
                total += header->sectionSize(c);
                // The name column is not held to its contents, as a name can be of any length; it
                // must only keep the 200 pixels checked after the loop.
                if (c == 0) continue;
                // A column has to hold both its widest cell and its heading. The cast is needed
                // because QTreeView makes sizeHintForColumn protected while its base class has it
                // public; the call is virtual, so the tree view's own version still runs.
                int wanted = std::max(static_cast<QAbstractItemView*>(list)->sizeHintForColumn(c), header->sectionSizeHint(c));
                if (header->sectionSize(c) < wanted)
                    narrow.push_back(header->model()->headerData(c, Qt::Horizontal).toString().toStdString() + " " +
                                     std::to_string(header->sectionSize(c)) + " < " + std::to_string(wanted));
            }
            if (header->sectionSize(0) < 200) narrow.push_back("名前 " + std::to_string(header->sectionSize(0)));
            // Columns that are wide enough one by one may still add up to more than the visible
            // width, and the list would then scroll sideways.
            if (total > list->viewport()->width())
                narrow.push_back("the list scrolls: " + std::to_string(total) + " > " + std::to_string(list->viewport()->width()));
        }
        // Done whether or not the files were listed, since the call below returns only when the
        // dialog closes.
        d->reject();
    });
    toolkit.SaveFileDialog(request);
    // Checked first, because an empty `narrow` says nothing if the columns were never measured.
    ASSERT_TRUE(listed);
    EXPECT_TRUE(narrow.empty()) << ::testing::PrintToString(narrow);
}

TEST_F(DialogsTest, AFileThatMayNotBeWrittenIsRefusedAndTheDialogStaysOpen) {
    TempFolder folder;
    const std::string locked = folder.Write("locked.QfN", "v1.00\r\n");
    // Takes the write bit from the owner as well, so the file counts as read-only for the user
    // running the test.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    struct Case {
        std::string typed;
        std::string refusal;
    };
    // One refusal for each cause: a folder that does not exist, and a file without write
    // permission in a folder that can be written. The box shows the typed path followed by the
    // text, hence the leading line break.
    const Case cases[] = {
        {folder.Path() + "/gone/town.QfN", "\nこのフォルダーには書き込みができません。\n別のフォルダーを選んでください。"},
        {locked, "\nこのファイルには書き込みができません。\n別のファイルを選んでください。"},
    };
    // Both dialogs must refuse in the same way, as MustBeWritable is set for opening too.
    for (bool save : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((save ? "save: " : "open: ") + c.typed);
            FileDialogRequest request;
            request.StartFolder = folder.Path();
            request.Filters = {{"ヴェルボゲームデータ(*.QfN)", "*.QfN"}};
            request.MustBeWritable = true;
            QString refusal;
            bool stayedOpen = false;
            WhenOpen<QFileDialog>([&](QFileDialog* d) {
                // `d` is copied because the timer set in here fires after the outer function has
                // returned. `refusal` and `stayedOpen` can be held by reference: they belong to
                // the loop body, which waits in the dialog call meanwhile.
                WhenOpen<QMessageBox>([&, d](QMessageBox* box) {
                    refusal = box->text();
                    box->button(QMessageBox::Ok)->click();
                    // Back in the dialog, which takes another name.
                    QTimer::singleShot(50, [&, d] {
                        // Read after the box has had 50 ms to close, so the file dialog must be
                        // the active modal window again and not merely still exist.
                        stayedOpen = QApplication::activeModalWidget() == d && d->isVisible();
                        // The refused file stays picked in the list until the player types,
                        // which a test cannot do here.
                        d->findChild<QTreeView*>(QStringLiteral("treeView"))->selectionModel()->clear();
                        // A name in the start folder, which can be written, so this second accept
                        // closes the dialog and lets the call return.
                        d->findChild<QLineEdit*>("fileNameEdit")->setText(QStringLiteral("town.QfN"));
                        QMetaObject::invokeMethod(d, "accept");
                    });
                });
                d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(c.typed));
                QMetaObject::invokeMethod(d, "accept");
            });
            FileDialogResult r = save ? toolkit.SaveFileDialog(request) : toolkit.OpenFileDialog(request);
            EXPECT_EQ(refusal.toStdString(), c.typed + c.refusal);
            EXPECT_TRUE(stayedOpen);
            // The path is that of the second name, not the refused one. No such file was created,
            // so the open dialog too must accept a name that does not exist yet.
            EXPECT_EQ(r.Path, folder.Path() + "/town.QfN");
        }
    }
}
