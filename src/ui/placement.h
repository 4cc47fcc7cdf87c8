// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace ruvaru2::ui {

// Where a window of the program of `size` (its frame included) opens: beside
// the main window, at its top, else below or right of the program's windows
// already open there, covering none of them while the screen has room; on a
// screen too small, as near to that as the screen allows.
QPoint PlaceBeside(const QWidget& main, const QWidget& placed, const QSize& size);

// Whether a window of `size` at `at` would cover none of the program's other
// visible windows and stay on the main window's screen.
bool FitsBeside(const QWidget& main, const QWidget& placed, const QPoint& at, const QSize& size);

}  // namespace ruvaru2::ui
