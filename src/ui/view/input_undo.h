// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QObject>
#include <QUndoStack>

class QAction;
class QWidget;

namespace ruvaru2::shell {
class Program;
}

namespace ruvaru2::ui {

// The main window's inputs at one moment: the text of every field a user
// types into, each check box and option, and the transmitter's frequency,
// which the presets set with the fields.
struct InputSnapshot {
    std::vector<std::pair<std::string_view, std::string>> fields;
    std::vector<std::pair<std::string_view, int>> checks;
    std::vector<std::pair<std::string_view, bool>> options;
    double v0 = 0;
    bool operator==(const InputSnapshot&) const = default;
};
InputSnapshot TakeInputs(shell::Program& program);

// Every change of the inputs, typed, dragged on the drawing, loaded from a
// file or an example or set by a preset, as one step back and forth: undo
// and redo bring the inputs back and, when a set-up had been made, make it
// again.
class InputUndo : public QObject {
    Q_OBJECT

public:
    // refresh shows the controls again after a step.
    InputUndo(shell::Program& program, std::function<void()> refresh);

    // A field of the window's typed into is one step once its edit ends
    // (Return, or the focus gone), not one a key.
    void Watch(QWidget& window);
    // Takes what changed since the last note as one step; the field being
    // typed into waits for the end of its edit.
    void Note();

    // Ctrl+Z and Ctrl+Shift+Z, for the menus and the window.
    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    // Their texts in the language chosen now.
    void NameActions();
    const QUndoStack& stack() const { return stack_; }

    // Brings the inputs to a snapshot, then the set-up if one had been made
    // and no run is going on.
    void Restore(const InputSnapshot& inputs);

private:
    void Record(bool finishTyping);

    shell::Program& program_;
    std::function<void()> refresh_;
    QUndoStack stack_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    std::vector<QWidget*> watched_;
    std::optional<InputSnapshot> last_;
    bool restoring_ = false;
};

}  // namespace ruvaru2::ui
