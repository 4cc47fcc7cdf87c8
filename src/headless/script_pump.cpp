#include "headless/script_pump.h"

#include <algorithm>
#include <utility>

#include "shell/program.h"

namespace ruvaru2::headless {

ScriptPump::ScriptPump(std::int64_t maxSteps) : maxSteps_(maxSteps), nextEvent_(maxSteps) {}

void ScriptPump::Attach(shell::Program& program, Deliver deliver) {
    program_ = &program;
    deliver_ = std::move(deliver);
}

void ScriptPump::ClickAfter(std::int64_t steps, ScheduledClick click) {
    const std::int64_t due = steps > kNever - pumps_ ? kNever : pumps_ + steps;
    pending_.push_back({false, due, std::move(click)});
    Recompute();
}

void ScriptPump::ClickOnPeriod(std::int32_t period, ScheduledClick click) {
    pending_.push_back({true, period, std::move(click)});
    Recompute();
}

void ScriptPump::Recompute() {
    std::int64_t nextStep = kNever;
    firstPeriod_ = kNoPeriod;
    for (const Pending& p : pending_) {
        if (p.byPeriod) firstPeriod_ = std::min<std::int32_t>(firstPeriod_, std::int32_t(p.due));
        else nextStep = std::min(nextStep, p.due);
    }
    nextEvent_ = limited_ ? 0 : std::min(maxSteps_, nextStep);
}

int ScriptPump::PumpEvents() {
    ++pumps_;
    if (pumps_ < nextEvent_ && program_->state.PeriodNo < firstPeriod_) [[likely]]
        return program_->OpenWindows();
    return SlowPump();
}

std::int64_t ScriptPump::QuietPumps() {
    if (limited_ || program_->state.PeriodNo >= firstPeriod_) return 0;
    return nextEvent_ - pumps_ - 1;
}

int ScriptPump::SlowPump() {
    if (limited_) return 0;
    if (pumps_ >= maxSteps_) {
        ReachLimit();
        return 0;
    }
    // Everything due now leaves the schedule before the first delivery: a
    // nested run started by one of them must not deliver the others.
    std::vector<ScheduledClick> due;
    const std::int32_t period = program_->state.PeriodNo;
    auto isDue = [&](const Pending& p) { return p.byPeriod ? period >= p.due : pumps_ >= p.due; };
    for (Pending& p : pending_)
        if (isDue(p)) due.push_back(std::move(p.click));
    std::erase_if(pending_, isDue);
    Recompute();
    for (const ScheduledClick& click : due) {
        if (limited_) break;
        deliver_(click);
    }
    return limited_ ? 0 : program_->OpenWindows();
}

void ScriptPump::ReachLimit() {
    limited_ = true;
    pending_.clear();
    Recompute();
    // As "Выход" closes them.
    for (core::FormId form : {core::FormId::Form1, core::FormId::Form2, core::FormId::Form3})
        program_->CloseByUser(form);
}

}  // namespace ruvaru2::headless
