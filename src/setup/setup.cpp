// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/setup.h"

#include "core/checked.h"
#include "core/num_text.h"
#include "core/trap.h"
#include "engine/grid.h"
#include "engine/inputs.h"
#include "engine/labels.h"
#include "engine/start.h"
#include "engine/palette.h"
#include "engine/texts.h"

namespace ruvaru2::setup {

namespace {

using core::Add;
using core::Div;
using core::Mul;
using core::Sq;
using core::Sub;
using engine::ExperimentState;
using engine::LabelText;
using engine::PrintLabel;

// The positions the user typed: where the bodies are at time T00.
struct GivenPositions {
    double X1n = 0, Y1n = 0, X2n = 0, Y2n = 0;
};

// The typed positions hold at T00, so they come back apart from the state, where SetUp writes the
// positions it derives from them. Runs inside Trapped: when a read fails, SetUp is not reached,
// but the values already stored in s stay.
GivenPositions ReadSetUpInputs(ExperimentState& s, const engine::Inputs& in, double unit) {
    GivenPositions p;
    // Set before the reads below, which scale by it.
    s.Unit = unit;
    engine::ReadBodies(s, in, {p.X1n, p.Y1n, p.X2n, p.Y2n});
    s.ML = engine::ReadScaled(in.ML, s.Unit);
    s.Vs = engine::ReadScaled(in.Vs, s.Unit);
    // A time, so unlike ML and Vs it is read without the length unit.
    s.T00 = core::ReadNumber(in.T00);
    return p;
}

// A body's mark with its coordinate label 0.9 and its time label 1.9 above it.
void DrawScene(const ExperimentState& s, core::Canvas& picture) {
    // ML is the length of one picture unit: with ML = 50 a body at 500 is drawn at 10.
    auto c = [&](double q) { return Div(q, s.ML); };
    const double xr0 = c(s.Xn1[0]), yr0 = c(s.Yn1[0]);
    const double xs1 = c(s.Xn2[1]), ys1 = c(s.Yn2[1]);
    const double xs2 = c(s.Xn2[2]), ys2 = c(s.Yn2[2]);
    const double xr1 = c(s.Xn1[1]), yr1 = c(s.Yn1[1]);

    PrintLabel(picture, xr0 - 0.2, yr0 + 0.9, LabelText("Xn1(0)= ", s.Xn1[0]));
    picture.DrawCircle(xr0, yr0, 0.2, engine::kReceiverBlue);
    PrintLabel(picture, xr0 - 0.2, yr0 + 1.9, LabelText("Tn1(0)= ", s.Tn1[0]));

    PrintLabel(picture, xs1 - 0.2, ys1 + 0.9, LabelText("Xn2(", 1, s.Xn2[1]));
    // The source's first position belongs to time zero, so the label gets a literal 0; SetUp
    // writes no Tn2[1].
    PrintLabel(picture, xs1 - 0.2, ys1 + 1.9, LabelText("Tn2(", 1, 0));
    picture.DrawCircle(xs1, ys1, 0.2, engine::kSourceRed);

    PrintLabel(picture, xs2 - 0.2, ys2 + 0.9, LabelText("Xn2(", 2, s.Xn2[2]));
    PrintLabel(picture, xs2 - 0.2, ys2 + 1.9, LabelText("Tn2(", 2, s.Tn2[2]));
    picture.DrawCircle(xs2, ys2, 0.2, engine::kSourceRed);

    PrintLabel(picture, xr1 - 0.2, yr1 + 0.9, LabelText("Xn1(1)= ", s.Xn1[1]));
    picture.DrawCircle(xr1, yr1, 0.2, engine::kReceiverBlue);
    PrintLabel(picture, xr1 - 0.2, yr1 + 1.9, LabelText("Tn1(1)= ", s.Tn1[1]));

    // The lilac lines join source and receiver at the same moment, at zero and at T00. The green
    // one joins the source at zero to the receiver at T00, the path whose length SetUp puts in R.
    picture.DrawLine(xs1, ys1, xr0, yr0, engine::kSightLilac);
    picture.DrawLine(xs2, ys2, xr1, yr1, engine::kSightLilac);
    picture.DrawLine(xr1, yr1, xs1, ys1, engine::kSignalGreen);
}

// Everything after the inputs; true when the travel time fits in T00.
bool SetUp(engine::Experiment& e, const GivenPositions& p) {
    ExperimentState& s = e.s;
    // The source is moved back along its velocity to where it was at time zero: typed at 500 with
    // a speed of 100 and T00 = 2, it starts at 300.
    s.X2 = Sub(p.X2n, Mul(s.T00, s.VX2));
    s.Y2 = Sub(p.Y2n, Mul(s.T00, s.VY2));
    // The two ends belong to different moments, the receiver at T00 and the source at zero,
    // because the signal leaves at the start of the period and is met at its end.
    const double dx = Sub(p.X1n, s.X2);
    const double dy = Sub(p.Y1n, s.Y2);
    // A hair longer than the straight path, so a travel time equal to T00
    // still arrives within the period.
    const double D = Mul(core::Sqrt(Add(Sq(dy), Sq(dx))), 1.0000000001);
    s.R = D;
    e.window.shown.T = core::NumText(Div(D, s.Vs));

    s.Vrel = core::Sqrt(Add(Sq(Sub(s.VY1, s.VY2)), Sq(Sub(s.VX1, s.VX2))));
    // With Vrel at 0.6 of Vs the root is 0.8; a Vrel above Vs makes its argument negative.
    s.G = core::Sqrt(Sub(1, Div(Sq(s.Vrel), Sq(s.Vs))));

    s.Xn1[1] = p.X1n;
    s.Yn1[1] = p.Y1n;
    s.Tn1[1] = s.T00;
    s.Xn2[1] = s.X2;
    s.Yn2[1] = s.Y2;
    // Moves the source forward again from its start, so entry 2 equals the typed position up to
    // rounding.
    s.Xn2[2] = Add(Mul(s.T00, s.VX2), s.X2);
    s.Yn2[2] = Add(Mul(s.T00, s.VY2), s.Y2);
    s.Tn2[2] = s.T00;
    s.Xn2[0] = s.X2;
    s.Yn2[0] = s.Y2;

    // DrawScene reads the receiver's entry 0, which no assignment above fills, so this call comes
    // before the drawing.
    engine::PutReceiverBack(s, p.X1n, p.Y1n);

    // Nv0 is v0 times T00, the oscillations sent in one period: 10000 Hz over 5 s gives F = 0.2
    // and Nv0 = 50000.
    const double F = Div(1, s.T00);
    s.Nv0 = Div(s.v0, F);
    e.window.shown.Nv0 = core::NumText(s.Nv0);

    engine::DrawExperimentGrid(e.picture1);
    DrawScene(s, e.picture1);

    // The margin of 1e-7 is wider than the 1e-10 added to D, so an exact fit passes: for T00 = 5
    // the limit is 5.0000005.
    return !(Div(D, s.Vs) > Mul(s.T00, 1.0000001));
}

}  // namespace

// Reading and deriving are trapped apart so that each failure has its own message. A travel time
// longer than T00 is no failure: the state is set and the scene drawn by then, and the user is
// only told.
void SetUpPeriods(engine::Experiment& e) {
    GivenPositions given;
    if (!core::Trapped(e.dialogs, {engine::kBadInput, engine::kTitle2},
                       [&] { given = ReadSetUpInputs(e.s, e.window.in, e.settings.Unit()); }))
        return;
    bool fits = false;
    if (!core::Trapped(e.dialogs, {engine::kSetUpFailed, engine::kTitle2},
                       [&] { fits = SetUp(e, given); }))
        return;
    if (!fits) e.dialogs.ShowMessage(core::Tr(engine::kTooShortPeriod), core::Tr(engine::kTitle2));
}

}  // namespace ruvaru2::setup
