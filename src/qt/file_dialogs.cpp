// The file dialogs: Qt's own (never the desktop's native ones, which tests cannot drive).
#include "qt/file_dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QStringList>

namespace {

// Columns of QFileSystemModel.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

// "ヴェルボゲームデータ(*.QfN)" with "*.QfN" is already a Qt filter; a description without
// its pattern gets it appended.
QString FilterText(const FileFilter& f) {
    QString description = QString::fromStdString(f.Description);
    QString pattern = QString::fromStdString(f.Pattern);
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))) return description;
    return description + QLatin1String(" (") + pattern + QLatin1Char(')');
}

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
    QFileDialog dialog(parent, QString::fromStdString(request.Title), QString::fromStdString(request.StartFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setItemDelegate(new FileListDelegate(&dialog));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!save && request.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
    QStringList filters;
    for (const FileFilter& f : request.Filters) filters << FilterText(f);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return result;
    result.Path = chosen.front().toStdString();
    result.FilterIndex = filters.isEmpty() ? 1 : static_cast<int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.FilterIndex < 1) result.FilterIndex = 1;
    return result;
}
