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

// Opens `window` (a side window of the program) inside the main window's
// screen: beside the main window while there is room, else over `drawing`
// (a part of the main window that holds no control), shrunk to fit it if
// the window can be sized; never over the main window's buttons and fields
// while the screen allows. The main window moves to the screen's left edge
// when that makes the room beside it.
void PlaceSideWindow(QWidget& main, const QWidget& drawing, QWidget& window);

// Whether `window` stands on the main window's screen and covers of the main
// window nothing but the drawing.
bool KeepsClear(const QWidget& main, const QWidget& drawing, const QWidget& window);

// A window larger than its screen's available area made to fit, where it
// can be sized, and moved into that area.
void KeepOnScreen(QWidget& window);

}  // namespace ruvaru2::ui
