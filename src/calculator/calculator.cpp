// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculator.h"

#include <cmath>

#include "core/bearing.h"
#include "core/checked.h"
#include "core/num_text.h"
#include "core/trap.h"
#include "engine/formulas.h"
#include "engine/texts.h"

namespace ruvaru2::calculator {

namespace {

using core::Add;
using core::Div;
using core::Mul;
using core::NumText;
using core::ReadNumber;
using core::Sq;
using core::Sub;
using engine::ExperimentState;

// Each value is stored as soon as it is read, so a bad field leaves the ones
// before it stored.
void ReadCoordinates(ExperimentState& s, const Fields& f) {
    s.X1 = ReadNumber(f.X1);
    s.Y1 = ReadNumber(f.Y1);
    s.X2 = ReadNumber(f.X2);
    s.Y2 = ReadNumber(f.Y2);
    s.R = ReadNumber(f.R);
    s.Alfa = ReadNumber(f.Alfa);
}

void ReadMotion(ExperimentState& s, const Fields& f) {
    s.VX1 = ReadNumber(f.VX1);
    s.VY1 = ReadNumber(f.VY1);
    s.VX2 = ReadNumber(f.VX2);
    s.VY2 = ReadNumber(f.VY2);
    s.Vs = ReadNumber(f.Vs);
    s.v0 = ReadNumber(f.v0);
}

// One form of the receiver's position from the other. A typed Alfa is used
// whatever its range.
void CompleteCoordinates(ExperimentState& s, Fields& f, Given given) {
    if (given == Given::Cartesian) {
        const double dX = Sub(s.X1, s.X2);
        const double dY = Sub(s.Y1, s.Y2);
        s.R = core::Sqrt(Add(Sq(dX), Sq(dY)));
        s.Alfa = core::BearingDeg(dX, dY);
        f.R = NumText(s.R);
        f.Alfa = NumText(s.Alfa);
    }
    if (given == Given::Polar) {
        s.X1 = Add(Mul(s.R, std::cos(Div(s.Alfa, s.deg))), s.X2);
        f.X1 = NumText(s.X1);
        s.Y1 = Add(Mul(s.R, std::sin(Div(s.Alfa, s.deg))), s.Y2);
        f.Y1 = NumText(s.Y1);
    }
}

// Moves the stored source back to where it sent what the receiver gets now,
// assuming it moved uniformly since: |P1 - (P2 - t U2)| = Vs t, squared
// A t^2 - B t + C = 0. Returns the travel time t, which may be negative when
// the source outruns the signal.
double MoveSourceToEmission(ExperimentState& s, SourceMemo& memo) {
    if (memo.valid && s.X2 == memo.leftX2 && s.Y2 == memo.leftY2) {
        s.X2 = memo.fromX2;
        s.Y2 = memo.fromY2;
    }
    const double fromX2 = s.X2;
    const double fromY2 = s.Y2;
    double dX = Sub(s.X1, s.X2);
    double dY = Sub(s.Y1, s.Y2);
    const double A = Sub(Add(Sq(s.VX2), Sq(s.VY2)), Sq(s.Vs));
    const double B = Sub(Mul(Mul(-2, dX), s.VX2), Mul(Mul(2, dY), s.VY2));
    const double C = Add(Sq(dX), Sq(dY));
    const double S = core::Sqrt(Sub(Sq(B), Mul(Mul(4, A), C)));
    const double t1 = Div(Div(Sub(B, S), 2), A);
    const double t2 = Div(Div(Add(B, S), 2), A);
    const double t = t1 < 0 ? t2 : t1;
    s.T00 = t;

    s.X2 = Sub(s.X2, Mul(t, s.VX2));
    s.Y2 = Sub(s.Y2, Mul(t, s.VY2));
    memo = {true, fromX2, fromY2, s.X2, s.Y2};
    dX = Sub(s.X1, s.X2);
    dY = Sub(s.Y1, s.Y2);
    s.R = core::Sqrt(Add(Sq(dX), Sq(dY)));
    return t;
}

// Results are written as they stand, so a later failure leaves the
// earlier fields written.
void Frequency(ExperimentState& s, Fields& f, engine::Formula formula, SourceMemo& memo) {
    s.V1 = core::Sqrt(Add(Sq(s.VY1), Sq(s.VX1)));
    s.V2 = core::Sqrt(Add(Sq(s.VY2), Sq(s.VX2)));
    const double QV1 = core::BearingDeg(s.VX1, s.VY1);
    const double QV2 = core::BearingDeg(s.VX2, s.VY2);

    // The travel time lives in the shared conditional period.
    double t = 0;
    s.T00 = t;
    if (formula == engine::Formula::Author) t = MoveSourceToEmission(s, memo);

    s.Alfa = core::BearingDeg(Sub(s.X1, s.X2), Sub(s.Y1, s.Y2));
    const double Q1 = Sub(s.Alfa, QV1);
    const double Q2 = Sub(s.Alfa, QV2);

    const double v1 = engine::LorentzFrequency(s.v0, Mul(s.V1, std::cos(Div(Q1, s.deg))),
                                               Mul(s.V2, std::cos(Div(Q2, s.deg))), s.Vs);

    f.v1 = NumText(v1);
    f.RShown = NumText(s.R);
    f.AlfaShown = NumText(s.Alfa);
    f.t = NumText(t);
}

}  // namespace

void SetCoordinates(const Press& p) {
    p.memo.Forget();
    Fields form = p.form;
    if (!core::Trapped(p.dialogs, {engine::kBadInput, engine::kTitle1},
                       [&] { ReadCoordinates(p.s, form); }))
        return;
    core::Trapped(p.dialogs, {engine::kSolveFailed, engine::kTitle1},
                  [&] { CompleteCoordinates(p.s, form, p.given); });
}

void ComputeFrequency(const Press& p) {
    Fields form = p.form;
    if (!core::Trapped(p.dialogs, {engine::kBadInput, engine::kTitle1},
                       [&] { ReadMotion(p.s, form); }))
        return;
    core::Trapped(p.dialogs, {engine::kSolveFailed, engine::kTitle1},
                  [&] { Frequency(p.s, form, p.formula, p.memo); });
}

}  // namespace ruvaru2::calculator
