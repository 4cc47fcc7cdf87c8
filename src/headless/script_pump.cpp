// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/script_pump.h"

#include <algorithm>
#include <utility>

#include "shell/program.h"

namespace ruvaru2::headless {

// Delivers scheduled clicks from inside the program's event pump and ends a run at its step limit.
// ClickAfter and ClickOnPeriod fill two heaps, and Recompute caches their earliest due values in
// nextEvent_ and firstPeriod_. PumpEvents tests just those two, so a change to a heap or to
// limited_ must be followed by Recompute. Attach has to come before the first pump, which goes
// through program_.
ScriptPump::ScriptPump(std::int64_t maxSteps) : maxSteps_(maxSteps), nextEvent_(maxSteps) {}

void ScriptPump::Attach(shell::Program& program, Deliver deliver) {
    program_ = &program;
    deliver_ = std::move(deliver);
}

void ScriptPump::ClickAfter(std::int64_t steps, ScheduledClick click) {
    // Saturates instead of overflowing: after 40 pumps, 5 steps means pump 45, while a sum past
    // the range becomes kNever.
    const std::int64_t due = steps > kNever - pumps_ ? kNever : pumps_ + steps;
    Add(bySteps_, due, std::move(click));
}

void ScriptPump::ClickOnPeriod(std::int32_t period, ScheduledClick click) {
    Add(byPeriod_, period, std::move(click));
}

void ScriptPump::Add(Schedule& schedule, std::int64_t due, ScheduledClick click) {
    schedule.push_back({due, scheduled_++, std::move(click)});
    std::push_heap(schedule.begin(), schedule.end(), Later{});
    Recompute();
}

void ScriptPump::TakeDue(Schedule& schedule, std::int64_t now, std::vector<Pending>& due) {
    while (!schedule.empty() && schedule.front().due <= now) {
        std::pop_heap(schedule.begin(), schedule.end(), Later{});
        due.push_back(std::move(schedule.back()));
        schedule.pop_back();
    }
}

void ScriptPump::Recompute() {
    const std::int64_t nextStep = bySteps_.empty() ? kNever : bySteps_.front().due;
    firstPeriod_ = byPeriod_.empty() ? kNoPeriod : std::int32_t(byPeriod_.front().due);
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
    // The pump at nextEvent_ has work itself: after 3 pumps with the next event at 10, pumps 4 to
    // 9 are quiet, which makes 6.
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
    std::vector<Pending> due;
    TakeDue(bySteps_, pumps_, due);
    TakeDue(byPeriod_, program_->state.PeriodNo, due);
    Recompute();
    // Both schedules draw order from one counter, so step and period clicks due together go out in
    // the order they were scheduled.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.order < b.order; });
    for (const Pending& p : due) {
        // A click can start a nested run that reaches the limit; the clicks left are then dropped.
        if (limited_) break;
        deliver_(p.click);
    }
    return limited_ ? 0 : program_->OpenWindows();
}

void ScriptPump::ReachLimit() {
    // Set before the windows close, so a pump made while closing returns 0 instead of entering
    // here again.
    limited_ = true;
    bySteps_.clear();
    byPeriod_.clear();
    Recompute();
    // As "Выход" closes them.
    for (core::FormId form : {core::FormId::Form1, core::FormId::Form2, core::FormId::Form3})
        program_->CloseByUser(form);
}

}  // namespace ruvaru2::headless
