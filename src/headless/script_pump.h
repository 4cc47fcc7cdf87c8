// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/toolkit.h"

namespace ruvaru2::shell {
class Program;
}

namespace ruvaru2::headless {

// A click the script scheduled, delivered by a later event pump.
struct ScheduledClick {
    core::FormId form;
    std::string control;
    int line;  // the script line that scheduled it, for notes
};

// The runner's event pump: it counts pumps over the whole script, enforces
// the step limit and delivers the scheduled clicks that fall due. It runs
// once per experiment step, so a pump with nothing due costs two compares.
class ScriptPump : public core::EventPump {
public:
    using Deliver = std::function<void(const ScheduledClick&)>;

    explicit ScriptPump(std::int64_t maxSteps);

    // The program whose windows are counted and closed, and who delivers clicks.
    void Attach(shell::Program& program, Deliver deliver);

    // Due at pump Pumps() + steps (steps >= 1).
    void ClickAfter(std::int64_t steps, ScheduledClick click);
    // Due at the first pump at which PeriodNo >= period.
    void ClickOnPeriod(std::int32_t period, ScheduledClick click);

    int PumpEvents() override;
    // Until the next pump with work; none while a period schedule is due.
    std::int64_t QuietPumps() override;
    void SkipQuietPumps(std::int64_t pumps) override { pumps_ += pumps; }

    std::int64_t Pumps() const { return pumps_; }
    bool LimitReached() const { return limited_; }
    std::int64_t MaxSteps() const { return maxSteps_; }

private:
    struct Pending {
        std::int64_t due;  // a pump number, or a period number
        std::int64_t order;  // when it was scheduled
        ScheduledClick click;
    };
    // The earliest due first, and of those the first scheduled.
    struct Later {
        bool operator()(const Pending& a, const Pending& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    // A heap each, so scheduling and taking off a click cost O(log n).
    using Schedule = std::vector<Pending>;

    void Add(Schedule& schedule, std::int64_t due, ScheduledClick click);
    static void TakeDue(Schedule& schedule, std::int64_t now, std::vector<Pending>& due);
    int SlowPump();
    void ReachLimit();
    void Recompute();

    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int32_t kNoPeriod = std::numeric_limits<std::int32_t>::max();

    shell::Program* program_ = nullptr;
    Deliver deliver_;
    std::int64_t maxSteps_;
    std::int64_t pumps_ = 0;
    // The first pump that has work: the limit or a step-counted click.
    std::int64_t nextEvent_;
    // The lowest period a pending click waits for.
    std::int32_t firstPeriod_ = kNoPeriod;
    bool limited_ = false;
    std::int64_t scheduled_ = 0;
    Schedule bySteps_;
    Schedule byPeriod_;
};

}  // namespace ruvaru2::headless
