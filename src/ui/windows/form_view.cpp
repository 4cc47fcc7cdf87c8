// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/form_view.h"

#include "shell/program.h"
#include "ui/qt_toolkit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace ruvaru2::ui {

namespace {

QString ToQString(const std::string& s) { return QString::fromStdString(s); }

// A multi-line box shows CR LF as one line break.
QString ToPlain(const std::string& s) {
    QString text = ToQString(s);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// True when it changed the button.
bool SetChecked(QAbstractButton* button, bool checked) {
    if (button->isChecked() == checked) return false;
    // An exclusive option cannot be unchecked directly; the program clears a
    // whole group only when it selects another, but it may hold none selected.
    const bool exclusive = button->autoExclusive();
    if (!checked) button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
    return true;
}

// Whether a widget is of the kind that shows the control.
bool Fits(const core::Control& c, QWidget* w) {
    if (c.text) return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
    if (c.check) return qobject_cast<QCheckBox*>(w);
    if (c.option) return qobject_cast<QRadioButton*>(w);
    if (c.label) return qobject_cast<QLabel*>(w);
    if (c.scroll) return false;  // the window that has one drives it itself
    return qobject_cast<QPushButton*>(w);
}

}  // namespace

FormView::FormView(shell::Program& program, core::FormId form, QWidget& root,
                   std::function<void()> afterClick)
    : QObject(&root),
      program_(program),
      form_(form),
      root_(root),
      afterClick_(std::move(afterClick)) {
    Connect();
}

void FormView::Connect() {
    // Controls() points into the program's forms, which live as long as it;
    // a window's load assigns new values to the same objects.
    for (const core::Control& c : program_.Controls(form_)) {
        QWidget* widget = root_.findChild<QWidget*>(
            QString::fromUtf8(c.name.data(), qsizetype(c.name.size())));
        if (!widget || !Fits(c, widget)) continue;
        views_.push_back({c, widget});
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->isReadOnly()) edit->setToolTip(PlainToolTip(edit->text()));
            core::TextField* field = c.text;
            connect(edit, &QLineEdit::textEdited, this,
                    [field](const QString& text) { field->text = text.toStdString(); });
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            core::TextField* field = c.text;
            connect(box, &QPlainTextEdit::textChanged, this, [field, box] {
                QString text = box->toPlainText();
                text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                field->text = text.toStdString();
            });
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const std::string name(c.name);
            connect(button, &QAbstractButton::clicked, this, [this, name] { Click(name); });
        }
    }
}

bool FormView::PointAtField(const char* text) {
    for (const View& v : views_) {
        if (!v.control.text || v.control.text->text.data() != text) continue;
        auto* edit = qobject_cast<QLineEdit*>(v.widget);
        if (!edit || !edit->isVisible()) return false;
        edit->window()->activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return true;
    }
    return false;
}

void FormView::Click(const std::string& name) {
    program_.Click(form_, name);
    if (afterClick_) afterClick_();
}

void FormView::SyncFromControls() {
    bool optionsChanged = !tabStopsSet_;
    for (const View& v : views_) {
        const core::Control& c = v.control;
        if (c.text) {
            if (auto* edit = qobject_cast<QLineEdit*>(v.widget)) {
                const QString text = ToQString(c.text->text);
                // The user's typing reaches the control at once, so a text
                // that differs is the program's, and a long number shows its
                // leading digits, not its tail, focused or not.
                if (edit->text() != text) {
                    edit->setText(text);
                    edit->setCursorPosition(0);
                    // A display cuts a long number; its tooltip has it whole.
                    if (edit->isReadOnly()) edit->setToolTip(PlainToolTip(text));
                }
            } else {
                auto* box = static_cast<QPlainTextEdit*>(v.widget);
                const QString text = ToPlain(c.text->text);
                if (box->toPlainText() != text) {
                    const QSignalBlocker quiet(box);
                    box->setPlainText(text);
                }
            }
        } else if (c.check) {
            SetChecked(static_cast<QAbstractButton*>(v.widget), c.check->value != 0);
        } else if (c.option) {
            if (SetChecked(static_cast<QAbstractButton*>(v.widget), c.option->value))
                optionsChanged = true;
        } else if (c.label) {
            auto* label = static_cast<QLabel*>(v.widget);
            const QString caption = ToQString(c.label->caption);
            if (label->text() != caption) label->setText(caption);
        }
    }
    if (optionsChanged) SetOptionTabStops();
}

// Tab stops once in an option group, at its selected option, as Qt does
// only after one of the group has had the focus; the others take the focus
// by a click or by the arrow keys. A group with none selected keeps a stop
// at each.
void FormView::SetOptionTabStops() {
    tabStopsSet_ = true;
    for (const View& v : views_) {
        if (!v.control.option) continue;
        bool anySelected = false;
        for (const View& other : views_)
            if (other.control.option && other.control.option->group == v.control.option->group)
                anySelected = anySelected || other.control.option->value;
        const bool stop = v.control.option->value || !anySelected;
        v.widget->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace ruvaru2::ui
