#pragma once

#include "core/forms.h"

#include <functional>
#include <memory>
#include <string>

#include <QWidget>

class QCloseEvent;
class QPaintEvent;

namespace Ui {
class Form1;
}

namespace ruvaru2::shell {
class Program;
}

namespace ruvaru2::canvas {
class KeptImage;
}

namespace ruvaru2::ui {

using canvas::KeptImage;
class FormView;

// The main window: a view of the program's Form1 controls. Edits and clicks
// go to the program; after every handler the widgets are set from the
// controls again, which stay the one source of truth.
class Form1Window : public QWidget {
    Q_OBJECT

public:
    // afterClick runs after every handler a widget of this window started.
    Form1Window(shell::Program& program, KeptImage& picture1, KeptImage& picMain,
                std::function<void()> afterClick);
    ~Form1Window() override;

    // Texts, check and option states, Label14, the scroll bar (its range
    // following the printed report) and picMain's place, from the controls.
    // A field's text is set only when it differs, so the cursor of a field
    // being edited stays where it is.
    void SyncFromControls();
    // Schedules repaints of what changed on both canvases; false when nothing did.
    bool UpdateCanvases();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The mouse wheel over the report panel scrolls it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    FormView& view() { return *view_; }

private:
    void ConnectScrollBar();
    void FitScrollRange();

    shell::Program& program_;
    KeptImage& picMain_;
    std::unique_ptr<Ui::Form1> ui_;
    FormView* view_ = nullptr;
};

}  // namespace ruvaru2::ui
