// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_steps.h"

#include "core/checked.h"
#include "core/num_text.h"
#include "core/trap.h"
#include "engine/formulas.h"
#include "engine/frame.h"
#include "engine/report.h"
#include "engine/texts.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ruvaru2::engine {

namespace {

using core::Add;
using core::Mul;
using core::Sub;

void Refresh(Experiment& e) {
    ExperimentState& s = e.s;
    Displays& shown = e.window.shown;
    shown.X1 = core::NumText(s.X1);
    shown.Y1 = core::NumText(s.Y1);
    shown.X2 = core::NumText(s.X2);
    shown.Y2 = core::NumText(s.Y2);
    shown.T = core::NumText(s.T);
    s.StepCount = 0;
    DrawExperimentFrame(s, e.settings.WithSine(), e.picture1, e.curve);
}

// The start of period i has reached the receiver.
void RecordArrival(Experiment& e) {
    ExperimentState& s = e.s;
    const int i = s.PeriodNo;
    s.Tk1[i - 1] = s.T;
    s.Xk1[i - 1] = s.X1;
    s.Yk1[i - 1] = s.Y1;
    s.Xk2[i] = s.X2;
    s.Yk2[i] = s.Y2;

    // The arrays end at 100: the start of period 100 is the last arrival that
    // fits. The other formulas' line of sight would need period 101's emission
    // point, so only the author's formula gets its angles; the run then stops
    // and reports periods 1 to 99.
    const bool authors = e.settings.ChosenFormula().formula == Formula::Author;
    const bool last = i == PeriodArray::kLast;
    if (!last || authors) RecordPeriodAngles(s, i, authors);

    if (last) {
        s.StopFlag = 1;
    } else if (!e.settings.Automatic()) {
        // Manual mode: jump to the period boundary and ask.
        const double d = Sub(s.T, s.Tb);
        s.T = Sub(Add(s.T00, s.T), d);
        s.Tb = s.T;
        s.X1 = s.Xn1[i];
        s.Y1 = s.Yn1[i];
        s.X2 = s.Xn2[i + 1];
        s.Y2 = s.Yn2[i + 1];
        if (!e.dialogs.AskYesNo(core::Tr(kContinueQuestion), core::Tr(kTitle2))) s.StopFlag = 1;
    }
    if (s.StopFlag == 0) s.PeriodNo = core::Inc32(s.PeriodNo);
    e.window.shown.PeriodNo = core::NumText(s.PeriodNo);
    s.Arrived = 0;
    s.Rs = 0;
    s.RsDrawn = 0;
}

// The arithmetic of a step, each operation either checked (a fault throws
// at the operation that made it) or bare IEEE (a fault leaves inf or NaN).
struct CheckedMath {
    static double Add(double a, double b) { return core::Add(a, b); }
    static double Sub(double a, double b) { return core::Sub(a, b); }
    static double Mul(double a, double b) { return core::Mul(a, b); }
    static double Sq(double a) { return core::Sq(a); }
    static double Sqrt(double x) { return core::Sqrt(x); }
};

struct BareMath {
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Mul(double a, double b) { return a * b; }
    static double Sq(double a) { return a * a; }
    static double Sqrt(double x) { return std::sqrt(x); }
};

// How the front of a period not yet sent is held: by the source's position
// along its motion, or, for a source at rest, by the send time itself.
enum class Hold { AlongX, AlongY, UntilSent };

Hold HoldOf(double vx2, double vy2) {
    if (vx2 != 0) return Hold::AlongX;
    if (vy2 != 0) return Hold::AlongY;
    return Hold::UntilSent;
}

// Where a step leaves time, bodies and front.
struct Motion {
    double T, X1, Y1, X2, Y2, Rdist, Rs;
};

// What stays the same from step to step while no handler runs, with the
// tracked period's emission point and send time.
struct Course {
    double Step, VX1, VY1, VX2, VY2, Vs, sx2, sy2, xn2, yn2, tn2;
    Hold hold;
};

Course CourseOf(const ExperimentState& s) {
    const int i = s.PeriodNo;
    // Period i's emission read through the arrays' own check, so a bad index
    // fails here as it would in the step.
    return {s.Step,        s.VX1,   s.VY1,   s.VX2,   s.VY2,  s.Vs, double(s.sx2), double(s.sy2),
            s.Xn2[i], s.Yn2[i], s.Tn2[i], HoldOf(s.VX2, s.VY2)};
}

// Moves time and bodies, grows the tracked front: one step, written once for
// both kinds of arithmetic so the quiet steps cannot drift from the checked.
// The checked step counts itself and works on the state in place, so a
// fault leaves what came before it; quiet steps are counted by their loop.
void CountStep(ExperimentState& s) { s.StepCount = core::Inc32(s.StepCount); }
void CountStep(Motion&) {}

// The hold is the course's own, or, for the quiet loop, fixed before it so
// that it is not decided again at every step.
template <class Math, class Body, class HoldKind>
inline void Advance(const Course& c, Body& b, HoldKind hold) {
    b.T = Math::Add(b.T, c.Step);
    CountStep(b);

    b.X1 = Math::Add(b.X1, Math::Mul(c.VX1, c.Step));
    b.Y1 = Math::Add(b.Y1, Math::Mul(c.VY1, c.Step));
    b.X2 = Math::Add(b.X2, Math::Mul(c.VX2, c.Step));
    b.Y2 = Math::Add(b.Y2, Math::Mul(c.VY2, c.Step));

    b.Rdist = Math::Sqrt(Math::Add(Math::Sq(Math::Sub(b.X1, c.xn2)), Math::Sq(Math::Sub(b.Y1, c.yn2))));

    // Hold the front while period i has not been sent.
    switch (hold) {
    case Hold::AlongX:
        if (c.sx2 * c.xn2 > c.sx2 * b.X2) b.Rs = 0;
        break;
    case Hold::AlongY:
        if (c.sy2 * c.yn2 > c.sy2 * b.Y2) b.Rs = 0;
        break;
    case Hold::UntilSent:
        if (c.tn2 > b.T) b.Rs = 0;
        break;
    }
    b.Rs = Math::Add(Math::Mul(c.Vs, c.Step), b.Rs);
}

Motion MotionOf(const ExperimentState& s) { return {s.T, s.X1, s.Y1, s.X2, s.Y2, s.Rdist, s.Rs}; }

void Store(ExperimentState& s, const Motion& m) {
    s.T = m.T;
    s.X1 = m.X1;
    s.Y1 = m.Y1;
    s.X2 = m.X2;
    s.Y2 = m.Y2;
    s.Rdist = m.Rdist;
    s.Rs = m.Rs;
}

// The travel-time test. With a set-up (T00 above 0) a front that has grown
// past what a signal covers in one period and one step without reaching the
// receiver ends the run; without one, the receiver's distance in time does.
struct Travel {
    double T00;
    double reach;  // |Vs| (T00 + Step), when T00 > 0

    bool TooLate(double travel, double rs, bool arrived) const {
        if (T00 > 0) return !arrived && std::fabs(rs) > reach;
        return travel > T00;
    }
};

// The checked step's own reach, so an overflow fails as "Ошибка решения".
Travel TravelOf(const ExperimentState& s) {
    if (!(s.T00 > 0)) return {s.T00, 0};
    return {s.T00, core::Mul(std::fabs(s.Vs), core::Add(s.T00, s.Step))};
}

// The quiet steps themselves, on locals; `m` is written once, at the end. A
// step that would do more than move and grow (arrive, fall behind, make an
// inf or NaN anywhere, Rdist / Vs included) is left for the checked step.
template <Hold kHold>
std::int64_t QuietLoop(const Course& c, const Travel& travel, Motion& m, std::int64_t limit) {
    Motion now = m;
    std::int64_t made = 0;
    for (; made < limit; ++made) {
        Motion next = now;
        Advance<BareMath>(c, next, std::integral_constant<Hold, kHold>{});
        const double time = next.Rdist / c.Vs;
        if (!std::isfinite(next.T + next.X2 + next.Y2 + next.Rs + time) || next.Rs > next.Rdist ||
            travel.TooLate(time, next.Rs, false)) [[unlikely]]
            break;
        now = next;
    }
    m = now;
    return made;
}

// Up to `budget` steps back to back on local copies, for as long as each
// would only move the bodies and grow the front: no arrival, no refresh, no
// fault, the signal in time. The first step that would do more is left
// undone for Step to make, with the same arithmetic. Returns the steps made.
std::int64_t QuietSteps(ExperimentState& s, std::int64_t budget) {
    const int i = s.PeriodNo;
    if (i < 0 || i > PeriodArray::kLast || s.Arrived != 0 || s.Vs == 0) return 0;
    // Neither the refreshing step nor the counter's overflow is quiet.
    std::int64_t limit = std::min<std::int64_t>(
        budget, std::int64_t(std::numeric_limits<std::int32_t>::max()) - s.StepCount);
    if (s.NC0 > s.StepCount) limit = std::min<std::int64_t>(limit, s.NC0 - s.StepCount - 1);
    if (limit <= 0) return 0;

    const Travel travel{s.T00, std::fabs(s.Vs) * (s.T00 + s.Step)};
    if (s.T00 > 0 && !std::isfinite(travel.reach)) return 0;
    Motion m = MotionOf(s);
    const Course c = CourseOf(s);
    std::int64_t made = 0;
    switch (c.hold) {
    case Hold::AlongX: made = QuietLoop<Hold::AlongX>(c, travel, m, limit); break;
    case Hold::AlongY: made = QuietLoop<Hold::AlongY>(c, travel, m, limit); break;
    case Hold::UntilSent: made = QuietLoop<Hold::UntilSent>(c, travel, m, limit); break;
    }
    if (made != 0) {
        Store(s, m);
        s.StepCount = s.StepCount + static_cast<std::int32_t>(made);
    }
    return made;
}

enum class StepEnd { Failed, Quiet, Eventful };

// One step of the experiment. Failed when the signal needs more than one
// conditional period (its message is shown, the caller reports); Eventful when it recorded an
// arrival or refreshed the display, which the next pump must see.
StepEnd Step(Experiment& e) {
    ExperimentState& s = e.s;
    const Course c = CourseOf(s);
    Advance<CheckedMath>(c, s, c.hold);
    if (s.Rs > s.Rdist) s.Arrived = 1;

    const double travel = core::Div(s.Rdist, s.Vs);
    if (TravelOf(s).TooLate(travel, s.Rs, s.Arrived == 1)) {
        e.dialogs.ShowMessage(core::Tr(kTooShortPeriod), core::Tr(kTitle2));
        return StepEnd::Failed;
    }
    StepEnd end = StepEnd::Quiet;
    if (s.Arrived == 1) {
        RecordArrival(e);
        end = StepEnd::Eventful;
    }
    if (s.StepCount == s.NC0) {
        Refresh(e);
        end = StepEnd::Eventful;
    }
    return end;
}

// Pumps counted off instead of called reach the pump however the run ends.
class SkippedPumps {
public:
    explicit SkippedPumps(core::EventPump& pump) : pump_(pump) {}
    ~SkippedPumps() { Flush(); }
    SkippedPumps(const SkippedPumps&) = delete;
    SkippedPumps& operator=(const SkippedPumps&) = delete;

    void Add(std::int64_t pumps = 1) { count_ += pumps; }
    void Flush() {
        if (count_ != 0) pump_.SkipQuietPumps(count_);
        count_ = 0;
    }

private:
    core::EventPump& pump_;
    std::int64_t count_ = 0;
};

// NC0 from its field; a text that is no number stops the command there.
bool ReadNC0(Experiment& e) {
    return core::Trapped(e.dialogs, {kBadInput, kTitle2},
                         [&] { e.s.NC0 = core::ReadWhole32(e.window.in.NC0); });
}

// The runs going on this thread, each inside the one before. The stack they
// share is the thread's, so the count is too.
thread_local int nestedRuns = 0;
thread_local std::uint64_t runsStarted = 0;

class NestedRun {
public:
    NestedRun() {
        ++nestedRuns;
        ++runsStarted;
    }
    ~NestedRun() { --nestedRuns; }
    NestedRun(const NestedRun&) = delete;
    NestedRun& operator=(const NestedRun&) = delete;
};

}  // namespace

int RunsGoing() { return nestedRuns; }

std::uint64_t RunsStarted() { return runsStarted; }

bool RunMayStart(core::Dialogs& dialogs) {
    if (nestedRuns < kMaxNestedRuns) return true;
    dialogs.ShowMessage(core::Tr(kTooManyNestedRuns), core::Tr(kTitle2));
    return false;
}

void RunSteps(Experiment& e) {
    assert(nestedRuns < kMaxNestedRuns);
    const NestedRun nested;
    SkippedPumps skipped(e.pump);
    std::int64_t quiet = e.pump.QuietPumps();
    core::Trapped(e.dialogs, {kSolveFailed, kTitle2}, [&] {
        for (;;) {
            if (quiet > 0 && e.s.StopFlag == 0) {
                const std::int64_t made = QuietSteps(e.s, quiet);
                quiet -= made;
                skipped.Add(made);
            }
            const StepEnd end = Step(e);
            if (end == StepEnd::Failed) {
                // What was received before the signal fell behind is kept, as
                // a stop would report it.
                if (e.s.PeriodNo >= 2) {
                    skipped.Flush();
                    ReportPeriods(e);
                }
                return;
            }
            if (e.s.StopFlag == 1) {
                skipped.Flush();
                ReportPeriods(e);
                return;
            }
            if (end == StepEnd::Quiet && quiet > 0) {
                --quiet;
                skipped.Add();
                continue;
            }
            skipped.Flush();
            // The main window closed by its own control ends the run too, even
            // while another window keeps the program alive.
            if (e.pump.PumpEvents() == 0 || !e.window.open) return;
            quiet = e.pump.QuietPumps();
        }
    });
}

void StopRun(ExperimentState& s) { s.StopFlag = 1; }

void ContinueRun(Experiment& e) {
    if (!RunMayStart(e.dialogs) || !ReadNC0(e)) return;
    e.s.StopFlag = 0;
    RunSteps(e);
}

void StepRun(Experiment& e) {
    if (!RunMayStart(e.dialogs) || !ReadNC0(e)) return;
    e.s.StopFlag = 1;
    RunSteps(e);
}

}  // namespace ruvaru2::engine
