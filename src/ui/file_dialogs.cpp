/*
 * Asks for the name of a file to save or open, starting in the folder last used for that kind of
 * file. Both askers set up a dialog and pass it to Chosen, which runs it and records the folder of
 * an accepted file. The folders live in QSettings, so they outlast the run, and saving and opening
 * share one folder when they pass the same kind.
 */
#include "ui/file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace ruvaru2::ui {

namespace {

QString FolderKey(const QString& kind) { return QStringLiteral("folders/") + kind; }

// The desktop's own font: the windows' small pixel font is for their fixed
// layouts, and a dialog made over one would take it.
void UseDesktopFont(QFileDialog& dialog) { dialog.setFont(QApplication::font()); }

QString Chosen(QFileDialog& dialog, const QString& kind) {
    UseDesktopFont(dialog);
    // A cancelled dialog returns an empty name and leaves the remembered folder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString file = dialog.selectedFiles().first();
    RememberFolder(kind, file);
    return file;
}

}  // namespace

QString LastFolder(const QString& kind) {
    const QString folder = QSettings().value(FolderKey(kind)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::currentPath();
}

void RememberFolder(const QString& kind, const QString& chosenFile) {
    QSettings().setValue(FolderKey(kind), QFileInfo(chosenFile).absolutePath());
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                        const QStringList& suffixes, const QString& kind) {
    QFileDialog dialog(parent, caption, LastFolder(kind));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // Covers the filter shown at first, before any filterSelected. The list of suffixes must not
    // be empty.
    dialog.setDefaultSuffix(suffixes.first());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        // Suffixes pair with filters by position; a filter without a partner falls back to the
        // first suffix.
        dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter), suffixes.first()));
    });
    return Chosen(dialog, kind);
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                        const QString& kind) {
    QFileDialog dialog(parent, caption, LastFolder(kind));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    return Chosen(dialog, kind);
}

}  // namespace ruvaru2::ui
