// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/graphs.h"

#include <cmath>
#include <string>

#include "core/checked.h"
#include "core/num_text.h"
#include "core/trap.h"
#include "engine/formulas.h"
#include "engine/inputs.h"
#include "engine/palette.h"
#include "engine/texts.h"

namespace ruvaru2::graphs {

namespace {

using core::Div;
using core::Mul;
using core::NumText;
using core::Sub;
using engine::ExperimentState;

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTableHeader =
    "         №                                 VX(i)                              v1/v0  ";

constexpr int kPoints = 5000;
// Points from -H in steps of H / 2500, so +H itself is never reached.
constexpr double kStepsPerHalfRange = 2500;
// A head-on approach at the signal's speed would make G zero.
constexpr double kLeastG = 0.00001;
// One grid unit across is 1/20 of Vs, one unit up 1/4 of v0.
constexpr double kSpeedUnits = 20;
constexpr double kRatioUnits = 4;

constexpr core::Rgb kEinsteinRed{250, 0, 0};
constexpr core::Rgb kDuzozizeBlue{0, 0, 250};
constexpr core::Rgb kLorentzGreen{0, 250, 0};

core::Rgb FormulaColour(engine::Formula f) {
    switch (f) {
        case engine::Formula::Einstein: return kEinsteinRed;
        case engine::Formula::Author: return kDuzozizeBlue;
        case engine::Formula::Lorentz: break;
    }
    return kLorentzGreen;
}

void ReadGraphInputs(ExperimentState& s, const engine::Inputs& in, double unit) {
    s.Unit = unit;
    s.VXsys = engine::ReadScaled(in.VXsys, s.Unit);
    s.Vs = engine::ReadScaled(in.Vs, s.Unit);
}

// trunc before the divisions: the speed cut at the sixth decimal in the
// body's own units, then made a fraction of Vs.
std::string TableRow(const ExperimentState& s, int i, double V, double v1) {
    const double speed = Div(Div(std::trunc(Mul(V, 1e6)), s.Vs), 1e6);
    const double ratio = Div(std::trunc(Div(Mul(v1, 1e6), s.v0)), 1e6);
    return "  i= " + NumText(i) + "        V(i) = " + NumText(speed) +
           "        v1(i)/v0 = " + NumText(ratio) + kCrLf;
}

// The sweep and its table; throws at the first failing operation, leaving
// the points before it drawn and the state as that point left it.
void Sweep(ExperimentState& s, const GraphChoice& choice, core::Canvas& picture1,
           core::Canvas& picMain) {
    const double H = Sub(s.Vs, std::abs(s.VXsys));
    const engine::FormulaChoice& f = choice.formula;
    const bool einstein = f.formula == engine::Formula::Einstein;
    const core::Rgb colour = FormulaColour(f.formula);

    s.VX1 = s.VXsys;
    s.VX2 = s.VXsys;
    // StepCount and NC0 pick the table's rows: 499 makes the first point one.
    s.StepCount = 499;
    s.NC0 = 500;

    std::string table = std::string(kTableHeader) + kCrLf + kCrLf;
    for (int i = 0; i < kPoints; ++i) {
        const double V = Sub(Div(Mul(i, H), kStepsPerHalfRange), H);
        (choice.sweepReceiver ? s.VX1 : s.VX2) = V;
        const double dV = Sub(s.VX1, s.VX2);
        s.Vrel = dV;
        double G = core::Sqrt(Sub(1, Div(core::Sq(dV), core::Sq(s.Vs))));
        if (G < kLeastG) G = kLeastG;
        s.G = G;

        double v1 = 0;
        if (einstein) {
            v1 = engine::EinsteinFrequency(s.v0, dV, s.Vs);
            if (f.timesG) v1 = Mul(v1, G);
            if (f.overG) v1 = Div(v1, G);
        } else {
            // Duzozize and Lorentz agree on the X axis; only the colour differs.
            v1 = engine::LorentzFrequency(s.v0, s.VX1, s.VX2, s.Vs);
        }

        picture1.SetPoint(Div(Mul(V, kSpeedUnits), s.Vs), Div(Mul(v1, kRatioUnits), s.v0),
                          colour);

        s.StepCount = core::Inc32(s.StepCount);
        if (s.StepCount == s.NC0) {
            s.StepCount = 0;
            table += TableRow(s, i, V, v1);
        }
    }

    picMain.MoveTextTo(0, kTableTop);
    picMain.PrintText(table);
}

}  // namespace

// Each grey line and label once, every label after the lines it crosses,
// then the axes: the same picture as redrawing them at every crossing.
void DrawGraphGrid(core::Canvas& picture1) {
    picture1.Clear();
    picture1.SetScale(-21, 17, 20, -1);
    for (int i = -20; i <= 20; i += 4) {
        picture1.DrawLine(i, 0, i, 18, engine::kGridGrey);
        picture1.MoveTextTo(i - 0.3, -0.3);
        picture1.PrintNumber(i / kSpeedUnits);
    }
    for (int j = 0; j <= 18; j += 2) {
        picture1.DrawLine(-20, j, 20, j, engine::kGridGrey);
        picture1.MoveTextTo(-21, j + 0.5);
        picture1.PrintNumber(j / kRatioUnits);
    }
    picture1.DrawLine(0, 17, 0, 0, core::kColourOne);
    picture1.DrawLine(-20, 0, 20, 0, core::kColourOne);
}

void BuildFormulaGraph(ExperimentState& s, const engine::Inputs& in, const GraphChoice& choice,
                       double unit, core::Canvas& picture1, core::Canvas& picMain,
                       core::Dialogs& dialogs) {
    if (!core::Trapped(dialogs, {engine::kBadInput, engine::kTitle2},
                       [&] { ReadGraphInputs(s, in, unit); }))
        return;
    core::Trapped(dialogs, {engine::kSolveFailed, engine::kTitle2},
                  [&] { Sweep(s, choice, picture1, picMain); });
}

// A text that is no number, or a value too large for the grid, draws nothing.
void MarkExperimentalPoint(const engine::Inputs& in, core::Canvas& picture1,
                           core::Dialogs& dialogs) {
    double x = 0, y = 0;
    if (!core::Trapped(dialogs, {engine::kBadInput, engine::kTitle2}, [&] {
            x = Mul(core::ReadNumber(in.PointSpeed), kSpeedUnits);
            y = Mul(core::ReadNumber(in.PointRatio), kRatioUnits);
        }))
        return;
    picture1.DrawCircle(x, y, 0.3, core::kColourOne);
}

}  // namespace ruvaru2::graphs
