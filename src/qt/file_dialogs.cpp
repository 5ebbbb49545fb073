// The file dialogs: Qt's own (never the desktop's native ones, which tests cannot drive), wide
// enough for their file list, refusing what the game may not write when it asks for that.
#include "qt/file_dialogs.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTreeView>

#include "platform/write_rights.h"

namespace {

// Columns of QFileSystemModel.
constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;
constexpr int ColumnCount = 4;
// Room the name column keeps beside the others, and the file list's margin.
constexpr int NameColumnWidth = 280;
constexpr int ListMargin = 24;

// "ヴェルボゲームデータ(*.QfN)" with "*.QfN" is already a Qt filter; a description without
// its pattern gets it appended.
QString FilterText(const FileFilter& f) {
    QString description = QString::fromStdString(f.Description);
    QString pattern = QString::fromStdString(f.Pattern);
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))) return description;
    return description + QLatin1String(" (") + pattern + QLatin1Char(')');
}

// Why a chosen file may not be taken when a writable one is asked for: the message the player
// sees, naming the file, or an empty text when it may.
QString WriteRefusal(const QString& path) {
    switch (RightsOfChoice(path.toStdString())) {
        case ChoiceRights::Writable: return QString();
        case ChoiceRights::FileReadOnly:
            return path + QStringLiteral("\nこのファイルには書き込みができません。\n別のファイルを選んでください。");
        case ChoiceRights::FolderReadOnly:
            return path + QStringLiteral("\nこのフォルダーには書き込みができません。\n別のフォルダーを選んでください。");
    }
    return QString();
}

// Widens the file list so that its size, type and date columns show whole; the dialog grows
// within its screen to keep room for the names.
void FitFileList(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list || !list->model()) return;
    // Size, type and date as wide as what they show (their headings included); the name keeps
    // its room beside them.
    QHeaderView* header = list->header();
    int columns = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        if (c == NameColumn || header->isSectionHidden(c)) continue;
        int wanted = std::max(static_cast<QAbstractItemView*>(list)->sizeHintForColumn(c), header->sectionSizeHint(c));
        if (header->sectionSize(c) < wanted) header->resizeSection(c, wanted);
        columns += header->sectionSize(c);
    }
    if (header->sectionSize(NameColumn) < NameColumnWidth) header->resizeSection(NameColumn, NameColumnWidth);
    // The dialog grows (within its screen) until the whole list fits beside the side bar.
    int needed = dialog.width() - list->viewport()->width() + NameColumnWidth + columns + ListMargin;
    QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    int room = screen ? screen->availableGeometry().width() : needed;
    int width = std::min(needed, room);
    if (dialog.width() < width) dialog.resize(width, dialog.height());
}

// Qt's dialog, which also refuses a file the caller may not write: the player is told which and
// chooses again.
class GameFileDialog : public QFileDialog {
public:
    GameFileDialog(QWidget* parent, const QString& title, const QString& folder, bool mustBeWritable)
        : QFileDialog(parent, title, folder), mustBeWritable_(mustBeWritable) {}

protected:
    void accept() override {
        QStringList chosen = selectedFiles();
        if (mustBeWritable_ && !chosen.isEmpty() && !QFileInfo(chosen.front()).isDir()) {
            // A folder typed in is opened, as the dialog does; a file is looked at here.
            QString refusal = WriteRefusal(chosen.front());
            if (!refusal.isEmpty()) {
                QMessageBox box(QMessageBox::Warning, windowTitle(), refusal, QMessageBox::Ok, this);
                box.setTextFormat(Qt::PlainText);
                box.exec();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    bool mustBeWritable_;
};

}  // namespace

QString FileListDelegate::TextFor(const QModelIndex& index) const {
    const auto* model = qobject_cast<const QFileSystemModel*>(index.model());
    if (model && index.column() == SizeColumn)
        return model->isDir(index) ? QString() : QLocale().formattedDataSize(model->size(index));
    if (model && index.column() == DateColumn)
        return QLocale().toString(model->lastModified(index), QLocale::ShortFormat);
    return index.data(Qt::DisplayRole).toString();
}

void FileListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == SizeColumn || index.column() == DateColumn) option->text = TextFor(index);
}

FileDialogResult RunFileDialog(QWidget* parent, const FileDialogRequest& request, bool save) {
    GameFileDialog dialog(parent, QString::fromStdString(request.Title), QString::fromStdString(request.StartFolder),
                          request.MustBeWritable);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setItemDelegate(new FileListDelegate(&dialog));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!save && request.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
    dialog.setViewMode(QFileDialog::Detail);
    QStringList filters;
    for (const FileFilter& f : request.Filters) filters << FilterText(f);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // The list is read in the background: fitted when it opens, and again as each folder's
    // entries arrive (a longer type or date may come with them).
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [&dialog] { FitFileList(dialog); });
    dialog.resize(dialog.sizeHint());
    FitFileList(dialog);
    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return result;
    result.Path = chosen.front().toStdString();
    result.FilterIndex = filters.isEmpty() ? 1 : static_cast<int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.FilterIndex < 1) result.FilterIndex = 1;
    return result;
}
