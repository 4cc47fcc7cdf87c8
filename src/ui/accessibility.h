// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ruvaru2::core {
struct Form1;
}

namespace ruvaru2::ui {

// What a screen reader says for the windows' controls.

// The main window's fields by their label and unit, the unit following the
// window's choice of metres or kilometres; the drawing and the report panel
// by what they show. Again after every change of the unit.
void NameMainWindowControls(QWidget& window, const core::Form1& form);

// A window whose labels carry their units (the calculator) or whose one
// field is the guide: each field by its label.
void NameWindowFields(QWidget& window);

// Lets assistive technology read the report panel's printed text, which is
// pixels on the screen. Once, before the windows are shown.
void InstallReportAccessibility();

}  // namespace ruvaru2::ui
