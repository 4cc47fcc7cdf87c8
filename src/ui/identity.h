// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace ruvaru2::ui {

// The reverse-DNS id of the installed desktop entry and icon.
inline constexpr char kDesktopId[] = "io.github.ruvaru2.Ruvaru2";

// Names the application by its desktop id, so that the window manager's
// WM_CLASS, Wayland's app id and the settings file all match the installed
// entry, and gives every window the program's icon. Before any window or
// QSettings: a default-constructed QSettings reads these names.
void NameTheApplication(QApplication& app);

}  // namespace ruvaru2::ui
