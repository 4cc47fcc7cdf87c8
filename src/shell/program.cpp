// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include <string>

#include "calculator/calculator.h"
#include "core/num_text.h"
#include "core/presets.h"
#include "core/window_fields.h"
#include "core/save_formats.h"
#include "core/trap.h"
#include "engine/grid.h"
#include "engine/run_steps.h"
#include "engine/start.h"
#include "engine/texts.h"
#include "graphs/graphs.h"
#include "setup/setup.h"
#include "shell/experiment_file.h"
#include "shell/guide.h"
#include "shell/texts.h"
#include "tone/tone.h"

namespace ruvaru2::shell {

using core::FormId;

// Joins the windows' controls to the physics and to the front end given as a toolkit. Click and
// SetCheck first change the control and then run its handler, found among the presets or in the
// click tables. The handlers pass the shared state, form and report on to the engine, set-up,
// graph and calculator code. The save methods check the file's extension before writing anything,
// and throw their failures to the caller, whereas the click handlers show theirs in a dialog.
Program::Program(const Toolkit& toolkit) : toolkit_(toolkit) {}

// Made anew for each command. The members are given by position, so their order here must follow
// that of engine::Experiment.
engine::Experiment Program::Experiment() {
    return {state,         form1,  toolkit_.picture1, toolkit_.picMain, toolkit_.dialogs,
            toolkit_.pump, curve_, report,            settings_};
}

void Program::StartUp() {
    auto e = Experiment();
    engine::StartUp(e);
}

// The click tables, from the windows' tables: a row a clicked control.
#define RUVARU2_NO_COMMAND(...)
// Turns a table row with a handler into its name and a member pointer; the other two kinds of row
// expand to nothing.
#define RUVARU2_COMMAND(id, kind, value, handler, menu) Command{#id, &Program::handler},

// Each table is built once, on the first call, and lives as long as the program, so the reference
// returned stays valid.
const std::vector<Program::Command>& Program::Commands(FormId form) {
    static const std::vector<Command> form1Commands{
        RUVARU2_FORM1_CONTROLS(RUVARU2_NO_COMMAND, RUVARU2_NO_COMMAND, RUVARU2_COMMAND)};
    static const std::vector<Command> form2Commands{
        RUVARU2_FORM2_CONTROLS(RUVARU2_NO_COMMAND, RUVARU2_NO_COMMAND, RUVARU2_COMMAND)};
    static const std::vector<Command> form3Commands{
        RUVARU2_FORM3_CONTROLS(RUVARU2_NO_COMMAND, RUVARU2_NO_COMMAND, RUVARU2_COMMAND)};
    switch (form) {
        case FormId::Form1: return form1Commands;
        case FormId::Form2: return form2Commands;
        case FormId::Form3: return form3Commands;
    }
    return form1Commands;
}

#undef RUVARU2_NO_COMMAND
#undef RUVARU2_COMMAND

// Looks in the same places and order as RunClickHandler, so the two have to change together.
bool Program::Handles(FormId form, std::string_view control) {
    if (form == FormId::Form1 && core::FindPreset(control)) return true;
    for (const Command& command : Commands(form))
        if (command.name == control) return true;
    return false;
}

std::vector<core::Control> Program::Controls(FormId form) {
    switch (form) {
        case FormId::Form1: return form1.Controls();
        case FormId::Form2: return form2.Controls();
        case FormId::Form3: return form3.Controls();
    }
    return {};
}

// Gives a reference so that ShowWindow and CloseWindow can write the flag through it.
bool& Program::OpenFlag(FormId form) {
    switch (form) {
        case FormId::Form2: return form2.open;
        case FormId::Form3: return form3.open;
        case FormId::Form1: break;
    }
    return form1.open;
}

// The cast only lets a const method share OpenFlag; the flag is read and not written.
bool Program::IsOpen(FormId form) const { return const_cast<Program*>(this)->OpenFlag(form); }

int Program::OpenWindows() const {
    return int(form1.open) + int(form2.open) + int(form3.open);
}

// False means there is no such control or it cannot be clicked. A button without a handler still
// gives true.
bool Program::Click(FormId form, std::string_view name) {
    auto controls = Controls(form);
    const core::Control* c = core::FindControl(controls, name);
    if (!c || !(c->IsButton() || c->check || c->option)) return false;
    // The value changes before the handler runs, because handlers such as Check2Click read the new
    // one.
    if (c->check) c->check->value = c->check->value == 0 ? 1 : 0;
    if (c->option) core::Select(controls, *c->option);
    RunClickHandler(form, name);
    return true;
}

bool Program::SetCheck(FormId form, std::string_view name, int value) {
    auto controls = Controls(form);
    const core::Control* c = core::FindControl(controls, name);
    if (!c || !c->check) return false;
    // A box already in the wanted state counts as success, but its handler does not run, unlike a
    // Click, which toggles and runs it each time.
    if (c->check->value == value) return true;
    c->check->value = value;
    RunClickHandler(form, name);
    return true;
}

void Program::RunClickHandler(FormId form, std::string_view name) {
    // Presets exist only on the main window, and one is taken before a command of the same name. A
    // name found in neither place does nothing.
    if (const core::Preset* preset = form == FormId::Form1 ? core::FindPreset(name) : nullptr)
        return ApplyPreset(*preset);
    for (const Command& command : Commands(form))
        if (command.name == name) return (this->*command.handler)();
}

// The main window's own close control is "Выход": a program whose main
// window is gone has nothing left to show its side windows' results in.
void Program::CloseByUser(FormId form) {
    if (form == FormId::Form1) return Command16Click();
    CloseWindow(form);
}

// The panel moves against the scroll bar: a value of 300 puts its top at -300.
void Program::vsbScrollChange() { form1.picMainTop = -form1.vsbScroll.value; }

// The side windows start from a default form at each opening, so what was typed in them before is
// gone; the main window keeps its contents.
void Program::Load(FormId form) {
    switch (form) {
        case FormId::Form1: break;
        case FormId::Form2:
            form2 = core::Form2();
            form2.Text1.text = GuideText();
            break;
        case FormId::Form3: form3 = core::Form3(); break;
    }
}

void Program::ShowWindow(FormId form) {
    bool& open = OpenFlag(form);
    // An open window is only brought forward; loading it again would wipe its fields.
    if (open) {
        toolkit_.windows.WindowRaised(form);
        return;
    }
    Load(form);
    // Has to follow Load, which assigns a whole new form and with it the flag that this reference
    // names.
    open = true;
    toolkit_.windows.WindowOpened(form);
}

void Program::CloseWindow(FormId form) {
    bool& open = OpenFlag(form);
    if (!open) return;
    // Cleared before the front end is told, so a second close arriving from that call returns at
    // the test above.
    open = false;
    toolkit_.windows.WindowClosed(form);
}

void Program::Command1Click() {
    // This source outlives a click and is handed to each calculator command. The handlers that
    // start, continue, step or set up an experiment all make it forget before they go on.
    calculatorSource_.Forget();
    auto e = Experiment();
    engine::StartExperiment(e);
}

void Program::Command2Click() { engine::StopRun(state); }

void Program::Command3Click() {
    calculatorSource_.Forget();
    auto e = Experiment();
    engine::ContinueRun(e);
}

void Program::Command4Click() {
    calculatorSource_.Forget();
    auto e = Experiment();
    engine::StepRun(e);
}

// The report panel first, then the drawing, which gets its grid back; the
// scroll position, the fields and the state stay. A run goes on drawing on
// the fresh grid.
void Program::Command5Click() {
    toolkit_.picMain.Clear();
    toolkit_.picture1.Clear();
    engine::DrawExperimentGrid(toolkit_.picture1);
}

void Program::ClearReport() { toolkit_.picMain.Clear(); }

// The number is taken as typed: a name the file system refuses fails the
// save with its message, and nothing is left behind.
void Program::Command6Click() {
    const std::string name = kPictureName + form1.Text21.text + kPictureExtension;
    // A click handler has no caller to catch a failure, so it is trapped and shown here, whereas
    // SavePicture lets it through.
    core::Trapped(toolkit_.dialogs, {kPictureSaveFailed, engine::kTitle2},
                  [&] { toolkit_.picture1.Save(name); });
}

void Program::Command8Click() { ShowWindow(FormId::Form2); }

void Program::Command9Click() { ShowWindow(FormId::Form3); }

// ApplyPreset uses the control it looks up without a null check; this rejects at compile time a
// preset quantity that maps to no input.
static_assert([] {
    for (const core::Preset& p : core::kPresets)
        for (const core::PresetValue& v : p.values)
            if (!v.quantity.empty() && !core::InputControl(v.quantity)) return false;
    return true;
}(), "a preset writes only the main window's inputs");

// Selecting the unit runs its handler, as a click would.
void Program::ApplyPreset(const core::Preset& p) {
    auto controls = form1.Controls();
    core::Select(controls, p.kilometres ? form1.Option5 : form1.Option4);
    if (p.kilometres) Option5Click();
    else Option4Click();
    // The frequency has no field, so it goes straight into the state. The values below only fill
    // text boxes and act when a later command reads them.
    state.v0 = p.v0;
    for (const core::PresetValue& v : p.values) {
        // The first empty quantity ends the list, so a value placed after a gap would not be
        // written.
        if (v.quantity.empty()) break;
        core::FindControl(controls, core::InputControl(v.quantity))->text->text = core::NumText(v.value);
    }
}

void Program::Command12Click() {
    graphs::BuildFormulaGraph(state, core::InputsOf(form1), settings_.Graph(), settings_.Unit(),
                              toolkit_.picture1, toolkit_.picMain, toolkit_.dialogs);
}

void Program::Command13Click() {
    calculatorSource_.Forget();
    auto e = Experiment();
    setup::SetUpPeriods(e);
}

void Program::Command14Click() { graphs::DrawGraphGrid(toolkit_.picture1); }

void Program::Command15Click() {
    graphs::MarkExperimentalPoint(core::InputsOf(form1), toolkit_.picture1, toolkit_.dialogs);
}

// A run still going sees no window at its next pump and returns.
void Program::Command16Click() {
    CloseWindow(FormId::Form1);
    CloseWindow(FormId::Form2);
    CloseWindow(FormId::Form3);
}

void Program::Option4Click() { form1.Label14.caption = core::Tr(kMetresCaption); }

void Program::Option5Click() { form1.Label14.caption = core::Tr(kKilometresCaption); }

// "*G" and "/G" exclude each other: checking one clears the other.
void Program::Check2Click() {
    // Writes the other box's value directly and not through SetCheck, so Check3Click does not run
    // in turn. Clearing a box leaves the other as it is, so both may be off.
    if (form1.Check2.value == 1 && form1.Check3.value == 1) form1.Check3.value = 0;
}

void Program::Check3Click() {
    if (form1.Check3.value == 1 && form1.Check2.value == 1) form1.Check2.value = 0;
}

void Program::Form2Command1Click() { CloseWindow(FormId::Form2); }

// The calculator function is a template argument, which makes each instance a member without
// parameters, the shape a click table's handler must have.
template <void (*command)(const calculator::Press&)>
void Program::Calculate() {
    command({state, core::FieldsOf(form3), GivenCoordinates(form3), CalculatorFormula(form3),
             toolkit_.dialogs, calculatorSource_});
}

void Program::SaveReport(const std::string& file) {
    // Comes first, as in the other saves, so a wrong extension fails before the contents are made
    // or a file is written.
    core::CheckSaveFormat(core::SavedKind::Report, file);
    toolkit_.outputs.WriteFile(file, engine::ReportFileText(report, file));
}

void Program::SaveTone(const std::string& file) {
    core::CheckSaveFormat(core::SavedKind::Sound, file);
    toolkit_.outputs.WriteFile(file, tone::ToneWav(report));
}

void Program::SavePlot(const std::string& file, const PlotView& view) {
    core::CheckSaveFormat(core::SavedKind::Plot, file);
    toolkit_.outputs.SavePlot(report, file, view);
}

void Program::SavePicture(const std::string& file) {
    core::CheckSaveFormat(core::SavedKind::Picture, file);
    toolkit_.picture1.Save(file);
}

void Program::SaveLabReport(const std::string& file) {
    core::CheckSaveFormat(core::SavedKind::Pdf, file);
    toolkit_.outputs.SaveLabReport(LabReport(), file);
}

void Program::PrintLabReport() {
    // A cancelled dialog is the user's choice and passes silently; only a failed print throws.
    if (toolkit_.outputs.PrintLabReport(LabReport()) == Printed::Failed)
        throw core::Failure(core::Tr(kPrintFailed));
}

void Program::SaveExperiment(const std::string& file) {
    core::CheckSaveFormat(core::SavedKind::Experiment, file);
    // Made first: a field no script line can carry fails before any file.
    const std::string script = ExperimentScript(form1);
    toolkit_.outputs.WriteFile(file, script);
}

void Program::StartRecording(const std::string& file, double pace) {
    core::CheckSaveFormat(core::SavedKind::Animation, file);
    // The recorder is optional in the toolkit, so its absence is reported as a failure and not
    // dereferenced.
    if (!toolkit_.recorder) throw core::Failure(core::Tr(kNoRecorder));
    toolkit_.recorder->Start(file, pace);
}

bool Program::StopRecording() {
    // False covers three cases: no recorder, none running, and a Finish that did not succeed.
    // Finish is called only on an active recording.
    return toolkit_.recorder && toolkit_.recorder->Active() && toolkit_.recorder->Finish();
}

void Program::OpenExperiment(const std::string& file) {
    // The whole file is read and checked before the first step is applied, so a refused one leaves
    // the inputs as they were.
    const ExperimentRead read = ReadExperimentFile(file);
    if (!read.error.empty()) throw core::Failure(read.error);
    ApplyExperiment(*this, read.steps);
}

void Program::CopyReport() {
    // With no report yet the clipboard keeps what it holds.
    if (report.text.empty()) return;
    // Plain lines: the clipboard gives them the platform's line ends.
    std::string plain;
    plain.reserve(report.text.size());
    // Drops a CR only when an LF follows: "a\r\nb" becomes "a\nb", while a lone CR stays.
    for (std::size_t i = 0; i < report.text.size(); ++i)
        if (!(report.text[i] == '\r' && i + 1 < report.text.size() && report.text[i + 1] == '\n'))
            plain += report.text[i];
    toolkit_.outputs.CopyText(plain);
}

void Program::PlayTone() { toolkit_.outputs.ToggleTone(report); }

}  // namespace ruvaru2::shell
