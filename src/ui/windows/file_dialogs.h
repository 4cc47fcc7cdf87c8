// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "core/save_formats.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace ruvaru2::core {
class Dialogs;
struct Failure;
}

namespace ruvaru2::ui {

// File dialogs that open in the folder their kind ("experiment", "report",
// "picture", ...) was last used in, kept in the program's settings. Empty
// when the user cancels.

// Saving: the default extension follows the chosen filter, so a name typed
// without one gets the filter's; name, when given, is offered first.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                        const QStringList& suffixes, const QString& kind,
                        const QString& name = QString());
QString AskOpenFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                        const QString& kind);

// The folder a dialog of that kind opens in: the last one used, while it
// still exists, else the current directory.
QString LastFolder(const QString& kind);
void RememberFolder(const QString& kind, const QString& chosenFile);

// The message of a failed save: message, then the file once and the system's
// reason.
std::string SaveFailedText(const char* message, const std::string& path,
                           const core::Failure& failure);

// Writes the chosen file unless its extension is not one of kind's; a refusal
// or a failure is shown through dialogs, the failure under failed.
void SaveChecked(core::Dialogs* dialogs, const QString& file, core::SavedKind kind,
                 const char* failed, const std::function<void(const std::string&)>& write);

}  // namespace ruvaru2::ui
