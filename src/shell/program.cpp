#include "shell/program.h"

#include "core/num_text.h"
#include "engine/run_steps.h"
#include "engine/start.h"
#include "setup/setup.h"

namespace ruvaru2::shell {

using core::FormId;

Program::Program(const Toolkit& toolkit) : toolkit_(toolkit) {}

engine::Experiment Program::Experiment() {
    return {state,          form1,           toolkit_.picture1, toolkit_.picMain,
            toolkit_.dialogs, toolkit_.pump, curve_};
}

void Program::StartUp() {
    auto e = Experiment();
    engine::StartUp(e);
}

std::vector<core::Control> Program::Controls(FormId form) {
    switch (form) {
        case FormId::Form1: return form1.Controls();
        case FormId::Form2: return form2.Controls();
        case FormId::Form3: return form3.Controls();
    }
    return {};
}

bool Program::IsOpen(FormId form) const {
    switch (form) {
        case FormId::Form1: return form1.open;
        case FormId::Form2: return form2.open;
        case FormId::Form3: return form3.open;
    }
    return false;
}

int Program::OpenWindows() const {
    return int(form1.open) + int(form2.open) + int(form3.open);
}

bool Program::Click(FormId form, std::string_view name) {
    auto controls = Controls(form);
    const core::Control* c = core::FindControl(controls, name);
    if (!c || !(c->IsButton() || c->check || c->option)) return false;
    if (c->check) c->check->value = c->check->value == 0 ? 1 : 0;
    if (c->option) core::Select(controls, *c->option);
    RunClickHandler(form, name);
    return true;
}

bool Program::SetCheck(FormId form, std::string_view name, int value) {
    auto controls = Controls(form);
    const core::Control* c = core::FindControl(controls, name);
    if (!c || !c->check) return false;
    if (c->check->value == value) return true;
    c->check->value = value;
    RunClickHandler(form, name);
    return true;
}

void Program::CloseByUser(FormId form) {
    // No handler: the window just closes. A run notices at its next pump.
    bool& open = form == FormId::Form1 ? form1.open : form == FormId::Form2 ? form2.open : form3.open;
    if (!open) return;
    open = false;
    toolkit_.windows.WindowClosed(form);
}

void Program::vsbScrollChange() { form1.picMainTop = -form1.vsbScroll.value; }

void Program::RunClickHandler(FormId form, std::string_view name) {
    if (form != FormId::Form1) return;
    if (name == "Command1") Command1Click();
    else if (name == "Command2") Command2Click();
    else if (name == "Command3") Command3Click();
    else if (name == "Command4") Command4Click();
    else if (name == "Command13") Command13Click();
    else if (name == "Check2") Check2Click();
    else if (name == "Check3") Check3Click();
}

void Program::Command1Click() {
    auto e = Experiment();
    engine::StartExperiment(e);
}

void Program::Command2Click() { engine::StopRun(state); }

void Program::Command3Click() {
    auto e = Experiment();
    engine::ContinueRun(e);
}

void Program::Command4Click() {
    auto e = Experiment();
    engine::StepRun(e);
}

void Program::Command13Click() {
    auto e = Experiment();
    setup::SetUpPeriods(e);
}

// "*G" and "/G" exclude each other: checking one clears the other.
void Program::Check2Click() {
    if (form1.Check2.value == 1 && form1.Check3.value == 1) form1.Check3.value = 0;
}

void Program::Check3Click() {
    if (form1.Check3.value == 1 && form1.Check2.value == 1) form1.Check2.value = 0;
}

}  // namespace ruvaru2::shell
