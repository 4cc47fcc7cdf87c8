// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QWidget;

namespace ruvaru2::ui {

// Esc and Ctrl+W close a small window (About, the calculator, the plot) as
// its own close control would.
void AddCloseKeys(QWidget& window, std::function<void()> close);

// A key that clicks the button from any of the program's windows (F1 for
// "About", Ctrl+Q for "Выход"); the key is added to the button's tooltip.
void AddProgramKey(QAbstractButton& button, const QKeySequence& key);

// " (Esc, Ctrl+W)" after a tooltip, or the button's text when it has none.
void AddKeysToTooltip(QAbstractButton& button, const QString& keys);

// After a form's retranslateUi: the tooltips above in the new language.
void RetranslateKeyTips(QWidget& window);

}  // namespace ruvaru2::ui
