// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeView>

class QAction;
class QStandardItemModel;

namespace ruvaru2::engine {
struct LastReport;
}

namespace ruvaru2::ui {

// The last report as a table: the columns of its CSV, a row for each
// received period. Read-only; Ctrl+C copies the selected cells as
// tab-separated lines, which a spreadsheet takes as they are. A flat tree
// view rather than a QTableView, whose corner cell a screen reader finds
// without a name.
class ReportTableView : public QTreeView {
    Q_OBJECT

public:
    explicit ReportTableView(QWidget* parent = nullptr);

    // Cheap when the report has not changed since the last call.
    void Show(const engine::LastReport& report);
    void CopySelection() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void NameActions();

    QStandardItemModel* model_;
    QAction* copy_ = nullptr;
    int shown_ = -1;
};

}  // namespace ruvaru2::ui
