#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ruvaru2::ui {

// File dialogs that open in the folder their kind ("experiment", "report",
// "picture", ...) was last used in, kept in the program's settings. Empty
// when the user cancels.

// Saving: the default extension follows the chosen filter, so a name typed
// without one gets the filter's.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                        const QStringList& suffixes, const QString& kind);
QString AskOpenFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                        const QString& kind);

// The folder a dialog of that kind opens in: the last one used, while it
// still exists, else the current directory.
QString LastFolder(const QString& kind);
void RememberFolder(const QString& kind, const QString& chosenFile);

}  // namespace ruvaru2::ui
