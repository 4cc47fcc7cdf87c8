// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QWidget;

namespace ruvaru2::ui {

// "О программе": the program's name and version, its licence and the
// embedded font's licence, in a box over `window`. One action, owned by
// the window, for whichever menu offers it; its text follows the language
// through RenameAboutAction.
QAction* NewAboutAction(QWidget& window);
void RenameAboutAction(QAction& action);

}  // namespace ruvaru2::ui
