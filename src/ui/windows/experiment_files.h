// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace ruvaru2::core {
class Dialogs;
}

namespace ruvaru2::shell {
class Program;
}

namespace ruvaru2::ui {

// The main window's inputs kept in a file between lessons: "Сохранить опыт…"
// (Ctrl+S), "Открыть опыт…" (Ctrl+O) and "Исходные данные", in the drawing's
// menu. The file is a script of ruvaru2-run, so the runner replays it.
class ExperimentFiles {
public:
    // refresh shows the controls again after a file or the defaults are loaded.
    ExperimentFiles(shell::Program& program, core::Dialogs& dialogs,
                    std::function<void()> refresh);
    ~ExperimentFiles();
    ExperimentFiles(const ExperimentFiles&) = delete;
    ExperimentFiles& operator=(const ExperimentFiles&) = delete;

    // Ctrl+S and Ctrl+O anywhere in the main window; the dialogs open over it.
    void AttachTo(QWidget& mainWindow);
    // The three entries and the examples, after the drawing's own.
    void AddTo(QMenu& menu);
    // "Примеры": the textbook examples shipped with the program, each loaded
    // over the start-up inputs and set up, then its statement shown.
    void AddExamplesTo(QMenu& menu);
    // An example by its file name in the program's resources, as the menu loads it.
    bool LoadExample(const QString& name);

    void Save();  // asks for the file
    void Open();  // asks for the file
    // False, after a message saying why, when nothing was written or loaded;
    // a refused file leaves every input as it was.
    bool SaveTo(const QString& file);
    bool OpenFile(const std::string& path);
    void RestoreDefaults();  // "Исходные данные"

    QAction* SaveAction() const { return save_.get(); }
    QAction* OpenAction() const { return open_.get(); }
    QAction* DefaultsAction() const { return defaults_.get(); }

private:
    shell::Program& program_;
    core::Dialogs& dialogs_;
    std::function<void()> refresh_;
    QWidget* mainWindow_ = nullptr;
    std::unique_ptr<QAction> save_;
    std::unique_ptr<QAction> open_;
    std::unique_ptr<QAction> defaults_;
};

}  // namespace ruvaru2::ui
