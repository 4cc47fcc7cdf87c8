// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/report_table_view.h"

#include "engine/report_table.h"
#include "ui/texts.h"

#include <map>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace ruvaru2::ui {

// Shows a report as a read-only grid by splitting its CSV text into a header and rows, and copies
// selected cells as text. Show rebuilds the model only when the report's serial differs from the
// one last shown. The copy action and its shortcut both lead to CopySelection, which reads the
// cells back from the selection. Words are set apart in NameActions, so a language change renames
// them without touching the rows.
ReportTableView::ReportTableView(QWidget* parent) : QTreeView(parent), model_(new QStandardItemModel(this)) {
    setObjectName(QStringLiteral("reportTable"));
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    copy_ = new QAction(this);
    copy_->setShortcut(QKeySequence::Copy);
    // The shortcut acts only while the table itself has the focus, leaving Ctrl+C to other
    // widgets.
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, &ReportTableView::CopySelection);
    addAction(copy_);
    NameActions();
}

// The CSV is the one description of the columns, so the table gains a
// column with it.
void ReportTableView::Show(const engine::LastReport& report) {
    if (report.serial == shown_) return;
    shown_ = report.serial;
    const QStringList lines = QString::fromStdString(engine::ReportCsv(report))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    model_->clear();
    if (lines.isEmpty()) return;
    const QStringList header = lines.front().split(u',');
    // Without such a column this is -1 and no row is left out. With it, a row too short to reach
    // the column counts as not received.
    const int received = header.indexOf(QStringLiteral("received"));
    model_->setHorizontalHeaderLabels(header);
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QStringList cells = lines[k].split(u',');
        // A period whose end never arrived has no frequency to show.
        if (received >= 0 && cells.value(received) != QStringLiteral("1")) continue;
        QList<QStandardItem*> row;
        for (const QString& cell : cells) row << new QStandardItem(cell);
        model_->appendRow(row);
    }
    for (int column = 0; column < model_->columnCount(); ++column) resizeColumnToContents(column);
}

void ReportTableView::CopySelection() const {
    // The selection comes in no promised order; the nested maps sort it by row, then column.
    // Unselected cells leave no gap: columns 0 and 2 of a row become two fields side by side.
    std::map<int, std::map<int, QString>> cells;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        cells[index.row()][index.column()] = index.data().toString();
    QStringList lines;
    for (const auto& [row, columns] : cells) {
        QStringList line;
        for (const auto& [column, text] : columns) line << text;
        lines << line.join(u'\t');
    }
    // The last line is ended too. With nothing selected the clipboard receives empty text.
    QApplication::clipboard()->setText(lines.join(u'\n') + (lines.isEmpty() ? "" : "\n"));
}

void ReportTableView::NameActions() {
    copy_->setText(Text(kCopyCellsEntry));
    setAccessibleName(Text(kTableDockTitle));
    viewport()->setAccessibleName(Text(kTableDockTitle));
}

void ReportTableView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) NameActions();
    QTreeView::changeEvent(event);
}

}  // namespace ruvaru2::ui
