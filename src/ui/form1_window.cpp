#include "ui/form1_window.h"

#include "core/forms.h"
#include "core/panel_sizes.h"
#include "shell/program.h"
#include "canvas/kept_image.h"
#include "ui_form1.h"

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

namespace {

QString ToQString(const std::string& s) { return QString::fromStdString(s); }

void SetChecked(QAbstractButton* button, bool checked) {
    if (button->isChecked() == checked) return;
    // An exclusive option cannot be unchecked directly; the program clears a
    // whole group only when it selects another, but it may hold none selected.
    const bool exclusive = button->autoExclusive();
    if (!checked) button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

// Whether a widget is of the kind that shows the control.
bool Fits(const core::Control& c, QWidget* w) {
    if (c.text) return qobject_cast<QLineEdit*>(w);
    if (c.check) return qobject_cast<QCheckBox*>(w);
    if (c.option) return qobject_cast<QRadioButton*>(w);
    if (c.label) return qobject_cast<QLabel*>(w);
    if (c.scroll) return qobject_cast<QScrollBar*>(w);
    return qobject_cast<QPushButton*>(w);
}

}  // namespace

Form1Window::Form1Window(shell::Program& program, KeptImage& picture1, KeptImage& picMain,
                         QWidget* parent)
    : QWidget(parent), program_(program), ui_(std::make_unique<Ui::Form1>()) {
    ui_->setupUi(this);
    // The layout is in pixels, so the font is too: a point size would grow
    // with the screen's resolution and no longer fit the dense input area.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
    setFixedSize(width(), height());

    ui_->Picture1->SetImage(&picture1);
    ui_->picMain->SetImage(&picMain);
    ConnectControls();
    SyncFromControls();
    ui_->picBox->installEventFilter(this);
    ui_->picMain->installEventFilter(this);
}

Form1Window::~Form1Window() = default;

void Form1Window::ConnectControls() {
    // Controls() points into form1, which lives as long as the program.
    for (const core::Control& c : program_.form1.Controls()) {
        QWidget* widget =
            findChild<QWidget*>(QString::fromUtf8(c.name.data(), qsizetype(c.name.size())));
        if (!widget || !Fits(c, widget)) continue;
        views_.push_back({c, widget});
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            core::TextField* field = c.text;
            connect(edit, &QLineEdit::textEdited, this,
                    [field](const QString& text) { field->text = text.toStdString(); });
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
                program_.form1.vsbScroll.value = value;
                program_.vsbScrollChange();
                ui_->picMain->move(0, program_.form1.picMainTop);
            });
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const std::string name(c.name);
            connect(button, &QAbstractButton::clicked, this, [this, name] { Click(name); });
        }
    }
}

void Form1Window::Click(const std::string& name) {
    program_.Click(core::FormId::Form1, name);
    SyncFromControls();
    UpdateCanvases();
}

void Form1Window::SyncFromControls() {
    const core::Form1& form = program_.form1;
    for (const View& v : views_) {
        const core::Control& c = v.control;
        if (c.text) {
            auto* edit = static_cast<QLineEdit*>(v.widget);
            const QString text = ToQString(c.text->text);
            if (edit->text() != text) {
                edit->setText(text);
                // A long number shows its leading digits, not its tail.
                if (!edit->hasFocus()) edit->setCursorPosition(0);
            }
        } else if (c.check) {
            SetChecked(static_cast<QAbstractButton*>(v.widget), c.check->value != 0);
        } else if (c.option) {
            SetChecked(static_cast<QAbstractButton*>(v.widget), c.option->value);
        } else if (c.label) {
            auto* label = static_cast<QLabel*>(v.widget);
            const QString caption = ToQString(c.label->caption);
            if (label->text() != caption) label->setText(caption);
        } else if (c.scroll) {
            auto* bar = static_cast<QScrollBar*>(v.widget);
            const QSignalBlocker quiet(bar);
            bar->setRange(0, c.scroll->max);
            bar->setSingleStep(c.scroll->smallChange);
            bar->setPageStep(c.scroll->largeChange);
            bar->setValue(c.scroll->value);
        }
    }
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

