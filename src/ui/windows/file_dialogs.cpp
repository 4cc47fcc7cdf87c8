// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/file_dialogs.h"

#include "core/checked.h"
#include "core/echo.h"
#include "core/toolkit.h"
#include "core/translate.h"
#include "engine/texts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace ruvaru2::ui {

namespace {

// Runs the open and save dialogs and reports saves that fail. Both dialogs start in the folder
// stored in the settings for their kind, "folders/report" for "report", and end in a shared step
// that stores the new folder only once a file is accepted. Writing is a separate step: the caller
// passes the chosen file to SaveChecked with a function that does the writing.
QString FolderKey(const QString& kind) { return QStringLiteral("folders/") + kind; }

// The desktop's own font: the windows' small pixel font is for their fixed
// layouts, and a dialog made over one would take it.
void UseDesktopFont(QFileDialog& dialog) { dialog.setFont(QApplication::font()); }

QString Chosen(QFileDialog& dialog, const QString& kind) {
    UseDesktopFont(dialog);
    // A cancelled dialog returns before RememberFolder, so the stored folder stays as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString file = dialog.selectedFiles().first();
    RememberFolder(kind, file);
    return file;
}

}  // namespace

QString LastFolder(const QString& kind) {
    const QString folder = QSettings().value(FolderKey(kind)).toString();
    // The stored folder may have been removed or renamed since.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::currentPath();
}

void RememberFolder(const QString& kind, const QString& chosenFile) {
    // Stored as an absolute path, so it doesn't depend on the current directory of a later run.
    QSettings().setValue(FolderKey(kind), QFileInfo(chosenFile).absolutePath());
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                        const QStringList& suffixes, const QString& kind, const QString& name) {
    QFileDialog dialog(parent, caption, LastFolder(kind));
    if (!name.isEmpty()) dialog.selectFile(name);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // suffixes runs parallel to filters and must not be empty; the first suffix holds until the
    // user picks another filter.
    dialog.setDefaultSuffix(suffixes.first());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        // With suffixes "txt" and "csv", choosing the second filter gives index 1 and so "csv". A
        // filter not in the list gives -1, and value falls back to the first suffix.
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

std::string SaveFailedText(const char* message, const std::string& path,
                           const core::Failure& failure) {
    return core::Tr(message) + "\n" + core::Echoed(path) + ": " + failure.what();
}

// write runs only for an accepted extension and reports failure by throwing core::Failure; other
// exceptions pass through. With null dialogs a refusal or failure goes unreported.
void SaveChecked(core::Dialogs* dialogs, const QString& file, core::SavedKind kind,
                 const char* failed, const std::function<void(const std::string&)>& write) {
    const std::string path = file.toUtf8().toStdString();
    std::string message;
    if (!core::WritesFormat(kind, path)) {
        message = core::FormatRefusedText(kind);
    } else {
        try {
            write(path);
            return;
        } catch (const core::Failure& failure) {
            message = SaveFailedText(failed, path, failure);
        }
    }
    if (dialogs) dialogs->ShowMessage(message, core::Tr(engine::kTitle2));
}

}  // namespace ruvaru2::ui
