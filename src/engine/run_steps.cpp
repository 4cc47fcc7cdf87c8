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
#include <optional>

namespace ruvaru2::engine {

namespace {

using core::Add;
using core::Mul;
using core::Sub;

void Refresh(Experiment& e) {
    ExperimentState& s = e.s;
    e.form.Text13.text = core::NumText(s.X1);
    e.form.Text15.text = core::NumText(s.Y1);
    e.form.Text14.text = core::NumText(s.X2);
    e.form.Text16.text = core::NumText(s.Y2);
    e.form.Text17.text = core::NumText(s.T);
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
    e.form.Text20.text = core::NumText(s.PeriodNo);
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

// Where a step leaves time, bodies and front.
struct Motion {
    double T, X1, Y1, X2, Y2, Rdist, Rs;
};

// What stays the same from step to step while no handler runs, with the
// tracked period's emission point. Named as in the state, which serves as
// its own course in the checked step.
struct Course {
    double Step, VX1, VY1, VX2, VY2, Vs, sx2, sy2, xn2, yn2;
};

struct Point {
    double x, y;
};

// A course whose front is held along x (VX2 not 0) or along y, known before
// the quiet loop so that it does not ask every step.
template <bool kAlongX>
struct FixedCourse : Course {};

bool AlongX(const ExperimentState& s) { return s.VX2 != 0; }
bool AlongX(const Course& c) { return c.VX2 != 0; }
template <bool kAlongX>
constexpr bool AlongX(const FixedCourse<kAlongX>&) {
    return kAlongX;
}

// Period i's emission point: read from the arrays in the checked step, so a
// bad index fails there; a course holds it.
Point EmissionPoint(const ExperimentState& s) { return {s.Xn2[s.PeriodNo], s.Yn2[s.PeriodNo]}; }
Point EmissionPoint(const Course& c) { return {c.xn2, c.yn2}; }

// The checked step counts itself; quiet steps are counted by their loop.
void CountStep(ExperimentState& s) { s.StepCount = core::Inc32(s.StepCount); }
void CountStep(Motion&) {}

// Moves time and bodies, grows the tracked front: one step, written once for
// both kinds of arithmetic so the quiet steps cannot drift from the checked.
template <class Math, class Body, class Of>
inline void Advance(const Of& c, Body& b) {
    b.T = Math::Add(b.T, c.Step);
    CountStep(b);

    b.X1 = Math::Add(b.X1, Math::Mul(c.VX1, c.Step));
    b.Y1 = Math::Add(b.Y1, Math::Mul(c.VY1, c.Step));
    b.X2 = Math::Add(b.X2, Math::Mul(c.VX2, c.Step));
    b.Y2 = Math::Add(b.Y2, Math::Mul(c.VY2, c.Step));

    const Point n = EmissionPoint(c);
    b.Rdist = Math::Sqrt(Math::Add(Math::Sq(Math::Sub(b.X1, n.x)), Math::Sq(Math::Sub(b.Y1, n.y))));

    // Hold the front while the source has not reached period i's emission
    // point along its direction of motion.
    if (AlongX(c)) {
        if (c.sx2 * n.x > c.sx2 * b.X2) b.Rs = 0;
    } else if (c.sy2 * n.y > c.sy2 * b.Y2) {
        b.Rs = 0;
    }
    b.Rs = Math::Add(Math::Mul(c.Vs, c.Step), b.Rs);
}

void MoveAndGrow(ExperimentState& s) { Advance<CheckedMath>(s, s); }

Course CourseOf(const ExperimentState& s, unsigned i) {
    return {s.Step, s.VX1, s.VY1, s.VX2, s.VY2, s.Vs, double(s.sx2), double(s.sy2),
            s.Xn2.values()[i], s.Yn2.values()[i]};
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

// The bare step: a fault anywhere leaves inf or NaN in T, X2, Y2, Rdist or
// Rs (X1 and Y1 reach Rdist), and so in their sum, which the callers test
// once; the sum may also overflow from finite values, which only costs a
// detour. On a fault the caller keeps the state as it was and the checked
// step runs again, failing exactly where the fault arose. This keeps the
// loop near bare arithmetic.
bool MoveAndGrowFast(ExperimentState& s) {
    const int i = s.PeriodNo;
    if (i < 0 || i > PeriodArray::kLast || s.StepCount == std::numeric_limits<std::int32_t>::max())
        return false;
    Motion next = MotionOf(s);
    Advance<BareMath>(CourseOf(s, static_cast<unsigned>(i)), next);
    if (!std::isfinite(next.T + next.X2 + next.Y2 + next.Rdist + next.Rs)) [[unlikely]]
        return false;
    Store(s, next);
    s.StepCount = s.StepCount + 1;
    return true;
}

// Whether a quiet step is still quiet as far as time goes: no inf or NaN
// made (see MoveAndGrowFast) and the signal within one conditional period,
// Rdist / Vs > T00 being the step's own test.
struct TravelByDivision {
    double Vs, T00;
    bool InTime(const Motion& m) const {
        // Rdist reaches the travel time; a fault in it shows there.
        const double travel = m.Rdist / Vs;
        return std::isfinite(m.T + m.X2 + m.Y2 + m.Rs + travel) && !(travel > T00);
    }
};

// The same test without the division. With Vs > 0 the quotient Rdist / Vs,
// rounded, never falls as Rdist grows, so Rdist / Vs > T00 holds exactly for
// the Rdist above some largest double `last` for which it does not; a NaN
// fails both. A quotient that would overflow has Rdist above `last` too.
struct TravelByBound {
    double last;
    bool InTime(const Motion& m) const {
        return std::isfinite(m.T + m.X2 + m.Y2 + m.Rs + m.Rdist) && !(m.Rdist > last);
    }
};

// TravelByBound over steps known to make no inf or NaN but Rdist's (see
// FiniteThroughout), which is above `last`: no sum to test.
struct TravelByBoundFinite {
    double last;
    bool InTime(const Motion& m) const { return !(m.Rdist > last); }
};

// How many steps x = x + dx surely stays finite: while |x| + k |dx| stays
// within half the largest double, the roundings of at most 2^31 sums, each
// within a factor 1 + 2^-53, cannot carry it past the largest. Also true of
// Rs, which the hold only brings back to 0 before its sum.
std::int64_t FiniteFor(double x, double dx) {
    constexpr double kHalf = std::numeric_limits<double>::max() / 2;
    constexpr std::int64_t kEver = std::int64_t{1} << 62;
    if (!std::isfinite(x) || !std::isfinite(dx)) return 0;
    if (dx == 0) return kEver;
    const double k = (kHalf - std::fabs(x)) / std::fabs(dx);
    if (!(k > 0)) return 0;
    return k < 0x1p62 ? static_cast<std::int64_t>(k) : kEver;
}

// Whether `steps` steps from m surely make no inf or NaN anywhere but in
// Rdist, where X1 or Y1 far from the emission point may overflow the squares
// (to inf, never NaN, as the point is finite). The increments are the step's
// own products.
bool FiniteThroughout(const Course& c, const Motion& m, std::int64_t steps) {
    if (!std::isfinite(c.xn2) || !std::isfinite(c.yn2)) return false;
    for (const std::int64_t k :
         {FiniteFor(m.T, c.Step), FiniteFor(m.X1, c.VX1 * c.Step), FiniteFor(m.Y1, c.VY1 * c.Step),
          FiniteFor(m.X2, c.VX2 * c.Step), FiniteFor(m.Y2, c.VY2 * c.Step), FiniteFor(m.Rs, c.Vs * c.Step)})
        if (k < steps) return false;
    return true;
}

// Finds `last` for TravelByBound by trying the doubles next to T00 * Vs; none
// when Vs is not positive or nothing nearby brackets the test.
std::optional<TravelByBound> BoundOf(double vs, double t00) {
    if (!(vs > 0) || !std::isfinite(vs) || !std::isfinite(t00)) return std::nullopt;
    const auto late = [&](double r) { return r / vs > t00; };
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double r = t00 * vs;
    for (int tries = 0; tries < 64 && std::isfinite(r); ++tries) {
        const double next = std::nextafter(r, kInf);
        const bool lateAtR = late(r);
        if (!lateAtR && late(next)) return TravelByBound{r};
        r = lateAtR ? std::nextafter(r, -kInf) : next;
    }
    return std::nullopt;
}

// The quiet steps themselves, on locals; `m` is written once, at the end.
template <class Of, class Travel>
std::int64_t QuietLoop(const Of& c, const Travel& travel, Motion& m, std::int64_t limit) {
    Motion now = m;
    std::int64_t made = 0;
    for (; made < limit; ++made) {
        Motion next = now;
        Advance<BareMath>(c, next);
        if (!travel.InTime(next) || next.Rs > next.Rdist) [[unlikely]]
            break;
        now = next;
    }
    m = now;
    return made;
}

template <class Of>
std::int64_t QuietLoop(const Of& c, const ExperimentState& s, Motion& m, std::int64_t limit) {
    if (const std::optional<TravelByBound> bound = BoundOf(s.Vs, s.T00)) {
        if (FiniteThroughout(c, m, limit)) return QuietLoop(c, TravelByBoundFinite{bound->last}, m, limit);
        return QuietLoop(c, *bound, m, limit);
    }
    return QuietLoop(c, TravelByDivision{s.Vs, s.T00}, m, limit);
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

    const Course c = CourseOf(s, static_cast<unsigned>(i));
    Motion m = MotionOf(s);
    const std::int64_t made = AlongX(c) ? QuietLoop(FixedCourse<true>{c}, s, m, limit)
                                        : QuietLoop(FixedCourse<false>{c}, s, m, limit);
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
    if (!MoveAndGrowFast(s)) MoveAndGrow(s);
    if (s.Rs > s.Rdist) s.Arrived = 1;

    if (core::Div(s.Rdist, s.Vs) > s.T00) {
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
                         [&] { e.s.NC0 = core::ReadWhole32(e.form.Text10.text); });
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
            if (e.pump.PumpEvents() == 0 || !e.form.open) return;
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
