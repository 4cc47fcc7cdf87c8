// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "core/canvas.h"
#include "core/forms.h"
#include "core/presets.h"
#include "core/toolkit.h"
#include "engine/experiment.h"
#include "engine/report_table.h"
#include "engine/state.h"
#include "shell/form_settings.h"
#include "shell/outputs.h"

namespace ruvaru2::shell {

// The toolkit a program runs on: the Qt windows or the headless runner.
struct Toolkit {
    core::Canvas& picture1;
    core::Canvas& picMain;
    core::Dialogs& dialogs;
    core::EventPump& pump;
    core::WindowHost& windows;
    Outputs& outputs;
    // None where the program records no animation.
    core::Recorder* recorder = nullptr;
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
    // The window's own close control. It has no handler: the window closes,
    // and a run notices at its next pump. For the main window it is "Выход".
    void CloseByUser(core::FormId form);
    // The scroll bar's Change and Scroll.
    void vsbScrollChange();

    // Opens a closed window with its load (defaults, the guide text), or
    // brings an open one to the front with its contents kept.
    void ShowWindow(core::FormId form);
    // Closes and unloads; a window that is not open is left alone.
    void CloseWindow(core::FormId form);

    // Whether the window's table gives the control a click handler.
    static bool Handles(core::FormId form, std::string_view control);

    int OpenWindows() const;
    bool IsOpen(core::FormId form) const;
    std::vector<core::Control> Controls(core::FormId form);

    engine::ExperimentState state;
    core::Form1 form1;
    core::Form2 form2;
    core::Form3 form3;
    // The report last printed on picMain, as text and as numbers.
    engine::LastReport report;

    // Main window
    void Command1Click();   // "Начать эксперимент"
    void Command2Click();   // "Остановить"
    void Command3Click();   // "Продолжить"
    void Command4Click();   // "NC0 шагов"
    void Command5Click();   // "Очистить"
    void Command6Click();   // "Сохранить№"
    void Command8Click();   // "About"
    void Command9Click();   // "Калькулятор"
    void Command12Click();  // "Построить рафик по"
    void Command13Click();  // "Задать T00, с"
    void Command14Click();  // "Очистить график"
    void Command15Click();  // "*"
    void Command16Click();  // "Выход"
    void Option4Click();    // "м"
    void Option5Click();    // "км"
    void Check2Click();     // "*G"
    void Check3Click();     // "/G"

    // "Очистить отчёт" in the report's menu: the report panel alone, as
    // "Очистить" clears it; the drawing and the report last printed stay.
    void ClearReport();

    // The report's files, the commands of its menu and of the runner's save:
    // the report as printed (.txt) or as its table (.csv), the received tone
    // (.wav), the frequency plot (.png, .svg). A name of another kind is
    // refused; each throws core::Failure and leaves no file when it fails.
    void SaveReport(const std::string& file);
    void SaveTone(const std::string& file);
    void SavePlot(const std::string& file, const PlotView& view = {});
    // Picture1 as PNG or BMP by the extension, from the drawing's menu and the
    // runner's save; throws core::Failure like the others.
    void SavePicture(const std::string& file);
    // The lab report as PDF, from the report's menu and the runner's save:
    // the conditions, the drawing and, once there is a report, its plot,
    // table and summary. Throws core::Failure like the others.
    void SaveLabReport(const std::string& file);
    // The lab report on a printer the front end lets the user choose; a
    // cancelled choice prints nothing. Throws core::Failure when printing
    // fails.
    void PrintLabReport();
    // The main window's inputs as an experiment file (.r2s), a script that
    // brings them back; throws core::Failure like the saves above.
    void SaveExperiment(const std::string& file);
    // The refreshes to come as an animation, MP4 or GIF by the extension, a
    // conditional period lasting pace seconds of it; one already on is
    // given up. Throws core::Failure like the saves.
    void StartRecording(const std::string& file, double pace);
    // Ends it: true when its file is written, false when none was on or it
    // holds no frame (no file then). Throws core::Failure when the file
    // cannot be written.
    bool StopRecording();
    // Sets the main window's inputs from an experiment file. A file that is
    // refused changes nothing and throws core::Failure with the reason,
    // naming the file.
    void OpenExperiment(const std::string& file);
    // The whole report on the clipboard, its lines as plain lines; nothing
    // before a report.
    void CopyReport();
    // The received tone of the last report through the speakers, or silence
    // when it plays: a second press stops it.
    void PlayTone();

    // About window
    void Form2Command1Click();  // "Закрыть"

    // Calculator: a button's command with the window's fields and options.
    template <void (*command)(const calculator::Press&)>
    void Calculate();

private:
    using Handler = void (Program::*)();
    struct Command {
        std::string_view name;
        Handler handler;
    };
    static const std::vector<Command>& Commands(core::FormId form);

    void RunClickHandler(core::FormId form, std::string_view control);
    bool& OpenFlag(core::FormId form);
    void Load(core::FormId form);
    // A preset's button, the one handler of them all.
    void ApplyPreset(const core::Preset& preset);
    engine::Experiment Experiment();
    LabReportContent LabReport() const { return {form1, state, report}; }

    Toolkit toolkit_;
    engine::CurveCache curve_;
    calculator::SourceMemo calculatorSource_;
    // The main window's options and check boxes, read at each question.
    Form1Settings settings_{form1};
};

}  // namespace ruvaru2::shell
