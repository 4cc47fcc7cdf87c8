// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QObject>

#include "core/forms.h"
#include "core/toolkit.h"

class QWidget;

namespace ruvaru2::shell {
class Program;
}

namespace ruvaru2::ui {

// Shows one window's controls on its widgets, found by objectName: a text
// field in a QLineEdit or QPlainTextEdit, a check box, an option, a label, a
// button. Edits go into the controls at once; a click goes to the program,
// then `afterClick` lets the desktop bring every window up to date. The
// controls stay the one source of truth.
class FormView : public QObject {
    Q_OBJECT

public:
    FormView(shell::Program& program, core::FormId form, QWidget& root,
             std::function<void()> afterClick);

    // Widgets from the controls. A text is set only when it differs, so the
    // cursor of a field being edited stays where it is; a text the program
    // has written shows from its start.
    void SyncFromControls();

    // A click as the user's, from a button, a shortcut or a key.
    void Click(const std::string& name);

    // The field whose text is the one at `text` gets the focus with all of
    // its text selected; false when no field of the window holds it.
    bool PointAtField(const char* text);

private:
    void Connect();
    void SetOptionTabStops();

    // A control and the widget showing it, found once: a sync runs up to a
    // thousand times a second during a run.
    struct View {
        core::Control control;
        QWidget* widget;
    };

    shell::Program& program_;
    core::FormId form_;
    QWidget& root_;
    std::function<void()> afterClick_;
    std::vector<View> views_;
    bool tabStopsSet_ = false;
};

}  // namespace ruvaru2::ui
