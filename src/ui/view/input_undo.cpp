// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view/input_undo.h"

#include "core/forms.h"
#include "core/window_fields.h"
#include "engine/run_steps.h"
#include "shell/experiment_file.h"
#include "shell/program.h"
#include "ui/texts.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QUndoCommand>
#include <QWidget>

namespace ruvaru2::ui {

namespace {

// One change of the inputs. The change has happened when it is pushed, so
// its first redo does nothing.
class InputStep : public QUndoCommand {
public:
    InputStep(InputUndo& owner, InputSnapshot before, InputSnapshot after)
        : owner_(owner), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { owner_.Restore(before_); }
    void redo() override {
        if (pushed_) owner_.Restore(after_);
        pushed_ = true;
    }

private:
    InputUndo& owner_;
    InputSnapshot before_, after_;
    bool pushed_ = false;
};

}  // namespace

InputSnapshot TakeInputs(shell::Program& program) {
    InputSnapshot s;
    for (const core::Control& c : program.form1.Controls()) {
        if (c.text && core::IsInputField(c.name)) s.fields.emplace_back(c.name, c.text->text);
        if (c.check) s.checks.emplace_back(c.name, c.check->value);
        if (c.option) s.options.emplace_back(c.name, c.option->value);
    }
    s.v0 = program.state.v0;
    return s;
}

InputUndo::InputUndo(shell::Program& program, std::function<void()> refresh)
    : program_(program), refresh_(std::move(refresh)) {
    undo_ = new QAction(this);
    undo_->setObjectName(QStringLiteral("undoInputs"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = new QAction(this);
    redo_->setObjectName(QStringLiteral("redoInputs"));
    redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    for (QAction* a : {undo_, redo_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
    }
    connect(&stack_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(&stack_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    // An edit still being typed is a step of its own before the step back.
    connect(undo_, &QAction::triggered, this, [this] {
        Record(true);
        stack_.undo();
    });
    connect(redo_, &QAction::triggered, this, [this] {
        Record(true);
        stack_.redo();
    });
    NameActions();
}

void InputUndo::NameActions() {
    undo_->setText(Text(kUndoEntry));
    redo_->setText(Text(kRedoEntry));
}

void InputUndo::Watch(QWidget& window) {
    for (auto* edit : window.findChildren<QLineEdit*>()) {
        if (edit->isReadOnly() || !core::IsInputField(edit->objectName().toStdString())) continue;
        watched_.push_back(edit);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            Record(true);
            edit->setModified(false);
        });
    }
}

void InputUndo::Note() { Record(false); }

void InputUndo::Record(bool finishTyping) {
    if (restoring_) return;
    InputSnapshot now = TakeInputs(program_);
    if (!last_) {
        last_ = std::move(now);
        return;
    }
    auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!finishTyping && typing && typing->isModified() &&
        std::find(watched_.begin(), watched_.end(), typing) != watched_.end()) {
        // The field the user is typing into keeps its text of the last step;
        // a text the program wrote there since is a change like any other.
        const std::string name = typing->objectName().toStdString();
        const std::string shown = typing->text().toStdString();
        for (std::size_t i = 0; i < now.fields.size(); ++i)
            if (now.fields[i].first == name && now.fields[i].second == shown)
                now.fields[i].second = last_->fields[i].second;
    }
    if (now == *last_) return;
    // A typed field held back above is taken at the end of its edit.
    InputSnapshot before = std::exchange(*last_, now);
    stack_.push(new InputStep(*this, std::move(before), std::move(now)));
}

void InputUndo::Restore(const InputSnapshot& inputs) {
    restoring_ = true;
    core::Form1& form = program_.form1;
    auto controls = form.Controls();
    for (const auto& [name, text] : inputs.fields)
        if (const core::Control* c = core::FindControl(controls, name); c && c->text)
            c->text->text = text;
    for (const auto& [name, value] : inputs.checks)
        program_.SetCheck(core::FormId::Form1, name, value);
    for (const auto& [name, selected] : inputs.options)
        if (const core::Control* c = core::FindControl(controls, name);
            selected && c && c->option && !c->option->value)
            program_.Click(core::FormId::Form1, name);
    program_.state.v0 = inputs.v0;
    last_ = TakeInputs(program_);
    // The set-up reads the fields as restored, as its button would.
    if (program_.state.T00 != 0 && engine::RunsGoing() == 0)
        program_.Click(core::FormId::Form1, "Command13");  // "Задать T00, с"
    restoring_ = false;
    if (refresh_) refresh_();
}

}  // namespace ruvaru2::ui
