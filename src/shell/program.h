#pragma once

#include <string_view>

#include "core/canvas.h"
#include "core/forms.h"
#include "core/toolkit.h"
#include "engine/experiment.h"
#include "engine/state.h"

namespace ruvaru2::shell {

// The toolkit a program runs on: the Qt windows or the headless runner.
struct Toolkit {
    core::Canvas& picture1;
    core::Canvas& picMain;
    core::Dialogs& dialogs;
    core::EventPump& pump;
    core::WindowHost& windows;
};

// Owns the one ExperimentState and the three windows' controls; every user
// action is one of its handlers. The desktop program and ruvaru2-run drive
// the very same handlers.
class Program {
public:
    explicit Program(const Toolkit& toolkit);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window's start-up initialisation, once, when it opens.
    void StartUp();

    // A user's click: a button is pressed; a check box toggles, then its click
    // handler runs; an option becomes selected, then its click handler runs.
    // False when the window has no clickable control of that name.
    bool Click(core::FormId form, std::string_view control);
    // Brings a check box to a state; its click handler runs only if that
    // changed it. False when the window has no check box of that name.
    bool SetCheck(core::FormId form, std::string_view control, int value);
    // The window's own close control.
    void CloseByUser(core::FormId form);
    // The scroll bar's Change and Scroll.
    void vsbScrollChange();

    int OpenWindows() const;
    bool IsOpen(core::FormId form) const;
    std::vector<core::Control> Controls(core::FormId form);

    engine::ExperimentState state;
    core::Form1 form1;
    core::Form2 form2;
    core::Form3 form3;

    // Main window
    void Command1Click();   // "Начать эксперимент"
    void Command2Click();   // "Остановить"
    void Command3Click();   // "Продолжить"
    void Command4Click();   // "NC0 шагов"
    void Command13Click();  // "Задать T00, с"
    void Check2Click();     // "*G"
    void Check3Click();     // "/G"

private:
    void RunClickHandler(core::FormId form, std::string_view control);
    engine::Experiment Experiment();

    Toolkit toolkit_;
    engine::CurveCache curve_;
};

}  // namespace ruvaru2::shell
