// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formulas.h"

#include <cmath>

#include "core/bearing.h"
#include "core/checked.h"

namespace ruvaru2::engine {

namespace {

using core::Div;
using core::Mul;
using core::Sub;

// cos of an angle in degrees, through the program's own degree factor.
double CosDeg(const ExperimentState& s, double q) { return std::cos(Div(q, s.deg)); }

double Lorentz(const ExperimentState& s, double qn1, double qn2) {
    return LorentzFrequency(s.v0, Mul(s.V1, CosDeg(s, qn1)), Mul(s.V2, CosDeg(s, qn2)), s.Vs);
}

double Einstein(const ExperimentState& s, double qrel) {
    return EinsteinFrequency(s.v0, Mul(s.Vrel, CosDeg(s, qrel)), s.Vs);
}

}  // namespace

double LorentzFrequency(double v0, double receiverAlong, double sourceAlong, double Vs) {
    const double receiver = Sub(1, Div(receiverAlong, Vs));
    const double source = Sub(1, Div(sourceAlong, Vs));
    return Div(Mul(v0, receiver), source);
}

double EinsteinFrequency(double v0, double relativeAlong, double Vs) {
    return Mul(v0, Sub(1, Div(relativeAlong, Vs)));
}

// The author's branch reads entry n - 1, so n must be at least 1; the other reads the source's
// entry n + 1, which must already be stored.
void RecordPeriodAngles(ExperimentState& s, int n, bool authorsFormula) {
    s.Qray[n] = authorsFormula
                    ? core::BearingDeg(Sub(s.Xk1[n - 1], s.Xn2[n]), Sub(s.Yk1[n - 1], s.Yn2[n]))
                    : core::BearingDeg(Sub(s.Xn1[n], s.Xn2[n + 1]), Sub(s.Yn1[n], s.Yn2[n + 1]));
    // Each angle is replaced in place by its difference from the line of sight, so a second call
    // for the same n would subtract again.
    s.Qn1[n] = Sub(s.Qray[n], s.Qn1[n]);
    s.Qn2[n] = Sub(s.Qray[n], s.Qn2[n]);
    s.Qrel[n] = Sub(s.Qray[n], s.Qrel[n]);
}

void StorePeriodDuration(ExperimentState& s, int i) { s.dT[i] = Sub(s.Tk1[i], s.Tk1[i - 1]); }

// Needs the angles of both i and i + 1 already turned by RecordPeriodAngles, since the end of
// period i is the start of the next. G applies only to Einstein's formula.
void EvaluatePeriodFrequencies(ExperimentState& s, const FormulaChoice& f, int i) {
    if (f.formula != Formula::Einstein) {
        s.v1n[i] = Lorentz(s, s.Qn1[i], s.Qn2[i]);
        s.v1k[i] = Lorentz(s, s.Qn1[i + 1], s.Qn2[i + 1]);
    } else {
        s.v1n[i] = Einstein(s, s.Qrel[i]);
        s.v1k[i] = Einstein(s, s.Qrel[i + 1]);
        // Both ends times G before either is divided: a failure leaves each
        // end as far as it got.
        if (f.timesG) {
            s.v1n[i] = Mul(s.G, s.v1n[i]);
            s.v1k[i] = Mul(s.G, s.v1k[i]);
        }
        if (f.overG) {
            s.v1n[i] = Div(s.v1n[i], s.G);
            s.v1k[i] = Div(s.v1k[i], s.G);
        }
    }
    // The period's frequency is the mean of its two ends: 110 and 106 give 108.
    s.v1[i] = Div(core::Add(s.v1n[i], s.v1k[i]), 2);
}

}  // namespace ruvaru2::engine
