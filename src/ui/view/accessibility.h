// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ruvaru2::canvas {
class TextPanel;
}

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

// The program's top-level windows with the role of a window, not of a
// client area. Before the windows are shown.
void InstallWindowAccessibility();

// The report panel's printed text, which is pixels on the screen, for
// assistive technology: a read-only text widget in reportBox, covered by
// the panel, whose text SyncReportText makes the panel's after each change.
void AddReportText(QWidget& reportBox);
void SyncReportText(QWidget& reportBox, const canvas::TextPanel& panel);

}  // namespace ruvaru2::ui
