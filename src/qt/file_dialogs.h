// Qt's own open and save dialogs as the toolkit's file dialogs, with their file list in the
// application's (Japanese) locale and wide enough to read.
#pragma once

#include <QStyledItemDelegate>

#include "forms/toolkit.h"

class QWidget;

// Shows the open (`save` false) or save dialog modal on `parent` and returns the chosen file.
FileDialogResult RunFileDialog(QWidget* parent, const FileDialogRequest& request, bool save);

// Draws the file list. Qt's file system model writes sizes and dates in the system's locale,
// which is the user's; this writes them in the application's default locale instead.
class FileListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The text the list shows in the cell at `index`.
    QString TextFor(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
