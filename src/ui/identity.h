// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QWidget;

namespace ruvaru2::ui {

// The reverse-DNS id of the installed desktop entry and icon.
inline constexpr char kDesktopId[] = "io.github.ruvaru2.Ruvaru2";

// Names the application by its desktop id, so that the window manager's
// WM_CLASS, Wayland's app id and the settings file all match the installed
// entry. Before any window or QSettings: a default-constructed QSettings
// reads these names.
void NameTheApplication(QApplication& app);

// Gives every window of the program its icon once `window`, the first one
// shown, has painted: the icon's SVG and the theme's lookup load plugins
// that would hold up that first paint.
void GiveIconAfterFirstPaint(QWidget& window);

}  // namespace ruvaru2::ui
