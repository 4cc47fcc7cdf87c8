#include "ui/form1_window.h"

#include "core/forms.h"
#include "shell/program.h"
#include "ui/kept_image.h"
#include "ui_form1.h"

#include <string>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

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
}

Form1Window::~Form1Window() = default;

void Form1Window::ConnectControls() {
    for (const core::Control& c : program_.form1.Controls()) {
        const QString name = QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
        if (c.text) {
            auto* edit = findChild<QLineEdit*>(name);
            if (!edit) continue;
            // Controls() points into form1, which lives as long as the program.
            core::TextField* field = c.text;
            connect(edit, &QLineEdit::textEdited, this,
                    [field](const QString& text) { field->text = text.toStdString(); });
        } else if (c.scroll) {
            connect(ui_->vsbScroll, &QScrollBar::valueChanged, this, [this](int value) {
                program_.form1.vsbScroll.value = value;
                program_.vsbScrollChange();
                ui_->picMain->move(0, program_.form1.picMainTop);
            });
        } else if (c.check || c.option || c.IsButton()) {
            auto* button = findChild<QAbstractButton*>(name);
            if (!button) continue;
            connect(button, &QAbstractButton::clicked, this, [this, name] { Click(name); });
        }
    }
}

void Form1Window::Click(const QString& name) {
    program_.Click(core::FormId::Form1, name.toStdString());
    SyncFromControls();
    UpdateCanvases();
}

void Form1Window::SyncFromControls() {
    core::Form1& form = program_.form1;
    for (const core::Control& c : form.Controls()) {
        const QString name = QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
        if (c.text) {
            if (auto* edit = findChild<QLineEdit*>(name)) {
                const QString text = ToQString(c.text->text);
                if (edit->text() != text) {
                    edit->setText(text);
                    // A long number shows its leading digits, not its tail.
                    if (!edit->hasFocus()) edit->setCursorPosition(0);
                }
            }
        } else if (c.check) {
            if (auto* box = findChild<QCheckBox*>(name)) SetChecked(box, c.check->value != 0);
        } else if (c.option) {
            if (auto* option = findChild<QRadioButton*>(name)) SetChecked(option, c.option->value);
        } else if (c.label) {
            if (auto* label = findChild<QLabel*>(name)) {
                const QString caption = ToQString(c.label->caption);
                if (label->text() != caption) label->setText(caption);
            }
        }
    }
    QScrollBar* bar = ui_->vsbScroll;
    {
        const QSignalBlocker quiet(bar);
        bar->setRange(0, form.vsbScroll.max);
        bar->setSingleStep(form.vsbScroll.smallChange);
        bar->setPageStep(form.vsbScroll.largeChange);
        bar->setValue(form.vsbScroll.value);
    }
    if (ui_->picMain->y() != form.picMainTop) ui_->picMain->move(0, form.picMainTop);
}

bool Form1Window::UpdateCanvases() {
    // Both, always: each forgets its changes only when asked.
    const bool picture = ui_->Picture1->UpdateDirty();
    const bool report = ui_->picMain->UpdateDirty();
    return picture || report;
}

void Form1Window::closeEvent(QCloseEvent* event) {
    if (program_.form1.open) program_.CloseByUser(core::FormId::Form1);
    event->accept();
}

}  // namespace ruvaru2::ui
