// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/start.h"

#include <string>

#include "core/bearing.h"
#include "core/checked.h"
#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "core/trap.h"
#include "engine/grid.h"
#include "engine/inputs.h"
#include "engine/run_steps.h"
#include "engine/texts.h"

namespace ruvaru2::engine {

namespace {

using core::Add;
using core::Mul;
using core::NumText;
using core::Sub;

constexpr const char* kCrLf = "\r\n";

std::string Legend(double QV1, double QV2, const ExperimentState& s) {
    using core::Tr;
    std::string t = Tr(kTimesLegend);
    t += " QV1= " + core::CutText(QV1, 2) + Tr(kQV1Meaning) + kCrLf;
    t += Tr(kQn1Legend) + kCrLf;
    t += " QV2= " + core::CutText(QV2, 2) + Tr(kQV2Meaning) + kCrLf;
    t += Tr(kQn2Legend) + kCrLf;
    t += " T00=  " + NumText(s.T00) + Tr(kT00Meaning) + kCrLf;
    t += " v0=  " + NumText(s.v0) + Tr(kV0Meaning) + kCrLf;
    t += " Nv0=  " + NumText(s.Nv0) + Tr(kNv0Meaning) + kCrLf;
    return t;
}

// Steps 3 to 15 of a start: everything after the inputs are read.
void Prepare(Experiment& e) {
    ExperimentState& s = e.s;
    // Tk1 must be back at 0 before a run: ReportRowOf takes a zero there as a period whose end was
    // never recorded.
    for (int j = 0; j <= PeriodArray::kLast; ++j) {
        for (PeriodArray* a : {&s.Qray, &s.Qn1, &s.Qn2, &s.Tn1, &s.Tn2, &s.Tk1, &s.Xn1, &s.Xn2,
                               &s.Xk1, &s.Xk2, &s.Yn1, &s.Yn2, &s.Yk1, &s.Yk2})
            (*a)[j] = 0;
    }

    // Both bodies back by one conditional period.
    s.X2 = Sub(s.X2, Mul(s.T00, s.VX2));
    s.Y2 = Sub(s.Y2, Mul(s.T00, s.VY2));
    // Slot 1 is where period 1 is sent from at time 0, and the base of the source's schedule
    // below.
    s.Xn2[1] = s.X2;
    s.Yn2[1] = s.Y2;
    s.Xn2[0] = s.X2;
    s.Yn2[0] = s.Y2;
    PutReceiverBack(s, s.X1, s.Y1);

    s.V1 = core::Sqrt(Add(core::Sq(s.VX1), core::Sq(s.VY1)));
    s.V2 = core::Sqrt(Add(core::Sq(s.VX2), core::Sq(s.VY2)));
    const double dVX = Sub(s.VX1, s.VX2);
    const double dVY = Sub(s.VY1, s.VY2);
    s.Vrel = core::Sqrt(Add(core::Sq(dVX), core::Sq(dVY)));

    // A zero velocity counts as positive. Advance multiplies both sides of its hold test by the
    // source's sign, so one comparison serves both directions: moving left with the emission point
    // at -30 and the source at -10, 30 > 10 still holds the front.
    s.sx1 = s.VX1 < 0 ? -1 : 1;
    s.sx2 = s.VX2 < 0 ? -1 : 1;
    s.sy2 = s.VY2 < 0 ? -1 : 1;

    e.picMain.MoveTextTo(0, 599.9);
    e.picMain.PrintText(core::Tr(kBodiesLegend) + kCrLf);

    const double QV1 = core::BearingDeg(s.VX1, s.VY1);
    const double QV2 = core::BearingDeg(s.VX2, s.VY2);
    const double QVrel = core::BearingDeg(dVX, dVY);

    e.picMain.MoveTextTo(0, 599.3);
    e.picMain.PrintText(Legend(QV1, QV2, s));

    s.Qn1.Fill(QV1);
    s.Qn2.Fill(QV2);
    s.Qrel.Fill(QVrel);

    s.StopFlag = 0;
    s.Arrived = 0;
    s.Rs = 0;
    s.RsDrawn = 0;
    s.T = 0;
    s.Tb = 0;
    s.StepCount = 0;
    // The run tracks the start of period 1 first, and RecordArrival stores its arrival in slot 0.
    s.PeriodNo = 1;
    e.window.shown.PeriodNo = NumText(1);

    // Period j is sent at (j - 1) T00 and ends at j T00: with T00 = 5, period 3 has Tn2 = 10 and
    // Tn1 = 15. Each entry is computed from the base position, so rounding does not build up from
    // period to period.
    for (int j = 1; j <= PeriodArray::kLast; ++j) {
        s.Tn1[j] = Mul(j, s.T00);
        s.Tn2[j] = Mul(j - 1, s.T00);
        s.Xn1[j] = Add(Mul(Mul(j, s.T00), s.VX1), s.Xn1[0]);
        s.Yn1[j] = Add(Mul(Mul(j, s.T00), s.VY1), s.Yn1[0]);
        s.Xn2[j] = Add(Mul(Mul(j - 1, s.T00), s.VX2), s.Xn2[1]);
        s.Yn2[j] = Add(Mul(Mul(j - 1, s.T00), s.VY2), s.Yn2[1]);
    }
}

}  // namespace

// Needs T00 and the receiver's velocity already set. With x1 = 100, VX1 = 10 and T00 = 5 it starts
// at 50 and is at 100 again when T = 5.
void PutReceiverBack(ExperimentState& s, double x1, double y1) {
    s.X1 = Sub(x1, Mul(s.T00, s.VX1));
    s.Y1 = Sub(y1, Mul(s.T00, s.VY1));
    s.Xn1[0] = s.X1;
    s.Yn1[0] = s.Y1;
    s.Tn1[0] = 0;
}

void StartUp(Experiment& e) {
    e.s.deg = core::kDegPerRadian;
    e.s.RoundF = 1e6;
    e.s.v0 = kStartUpV0;
    DrawExperimentGrid(e.picture1);
    e.picMain.SetScale(0, core::kPicMainTop, 10, core::kPicMainBottom);
}

void StartExperiment(Experiment& e) {
    // Asked before the inputs are read, so a refused start leaves the state of the run around it
    // untouched.
    if (!RunMayStart(e.dialogs)) return;
    if (!core::Trapped(e.dialogs, {kBadInput, kTitle1}, [&] { ReadExperimentInputs(e.s, e.window.in, e.settings.Unit()); }))
        return;
    if (!core::Trapped(e.dialogs, {kSolveFailed, kTitle1}, [&] { Prepare(e); })) return;
    RunSteps(e);
}

}  // namespace ruvaru2::engine
