#include "ui/form1_window.h"

#include "core/forms.h"
#include "core/panel_sizes.h"
#include "shell/program.h"
#include "canvas/kept_image.h"
#include "ui/form_view.h"
#include "ui_form1.h"

#include <algorithm>
#include <string>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace ruvaru2::ui {

Form1Window::Form1Window(shell::Program& program, KeptImage& picture1, KeptImage& picMain,
                         std::function<void()> afterClick)
    : program_(program), picMain_(picMain), ui_(std::make_unique<Ui::Form1>()) {
    ui_->setupUi(this);
    // The layout is in pixels, so the font is too: a point size would grow
    // with the screen's resolution and no longer fit the dense input area.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
    setFixedSize(width(), height());

    ui_->Picture1->SetImage(&picture1);
    ui_->picMain->SetImage(&picMain);
    view_ = new FormView(program, core::FormId::Form1, *this, std::move(afterClick));
    ConnectScrollBar();
    SyncFromControls();
    ui_->picBox->installEventFilter(this);
    ui_->picMain->installEventFilter(this);
}

Form1Window::~Form1Window() = default;

void Form1Window::ConnectScrollBar() {
    connect(ui_->vsbScroll, &QScrollBar::valueChanged, this, [this](int value) {
        program_.form1.vsbScroll.value = value;
        program_.vsbScrollChange();
        ui_->picMain->move(0, program_.form1.picMainTop);
    });
}

// The range ends a line below the lowest printed line: the bar reaches the
// whole report and no empty page under it, and grows with a longer report,
// up to the panel's end. A clear gives it back its empty range of 0.
void Form1Window::FitScrollRange() {
    core::ScrollBar& scroll = program_.form1.vsbScroll;
    const int printed = picMain_.PrintedBottom();
    const int end = printed == 0 ? 0 : printed + core::kTextLineHeight;
    const int panelEnd = core::kPicMainHeight - core::kPicBoxHeight;
    scroll.max = std::clamp(end - core::kPicBoxHeight, 0, panelEnd);
    if (scroll.value > scroll.max) {
        scroll.value = scroll.max;
        program_.vsbScrollChange();
    }
}

void Form1Window::SyncFromControls() {
    view_->SyncFromControls();
    FitScrollRange();
    const core::Form1& form = program_.form1;
    const core::ScrollBar& scroll = form.vsbScroll;
    QScrollBar* bar = ui_->vsbScroll;
    const QSignalBlocker quiet(bar);
    bar->setRange(0, scroll.max);
    bar->setSingleStep(scroll.smallChange);
    bar->setPageStep(scroll.largeChange);
    bar->setValue(scroll.value);
    if (ui_->picMain->y() != form.picMainTop) ui_->picMain->move(0, form.picMainTop);
}

bool Form1Window::UpdateCanvases() {
    // Both, always: each forgets its changes only when asked.
    const bool picture = ui_->Picture1->UpdateDirty();
    const bool report = ui_->picMain->UpdateDirty();
    return picture || report;
}

void Form1Window::paintEvent(QPaintEvent*) {
    // A thin line around the two white panels, on the window's own pixels
    // just outside them.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    for (const QWidget* panel : {static_cast<QWidget*>(ui_->Picture1), ui_->picBox})
        painter.drawRect(panel->geometry().adjusted(-1, -1, 0, 0));
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || (watched != ui_->picBox && watched != ui_->picMain))
        return QWidget::eventFilter(watched, event);
    // Three report lines a notch: the bar's own small step of 2 pixels would
    // take a hundred notches to pass one block.
    const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
    const int lines = 3 * delta.y() / 120;
    auto* bar = findChild<QScrollBar*>(QStringLiteral("vsbScroll"));
    if (bar && lines != 0) bar->setValue(bar->value() - lines * core::kTextLineHeight);
    return true;
}

void Form1Window::closeEvent(QCloseEvent* event) {
    if (program_.form1.open) program_.CloseByUser(core::FormId::Form1);
    event->accept();
}

}  // namespace ruvaru2::ui

