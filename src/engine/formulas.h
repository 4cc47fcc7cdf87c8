// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/settings.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// The received frequencies, each written once for the experiment, the
// formula graph and the calculator. A speed "along" is its component on the
// line of sight, away from the other body. Checked: throw Failure.
//
// Lorentz's (the author's shares it; only the angles differ).
double LorentzFrequency(double v0, double receiverAlong, double sourceAlong, double Vs);
// Einstein's from the relative speed, before G.
double EinsteinFrequency(double v0, double relativeAlong, double Vs);

// The line of sight and the three angles of period n, at the arrival of its
// start. The author's formula looks along the signal's own path.
void RecordPeriodAngles(ExperimentState& s, int n, bool authorsFormula);

// dT(i), then v1n(i), v1k(i), v1(i) by the chosen formula. Throws Failure;
// what was stored before the failure stays.
void StorePeriodDuration(ExperimentState& s, int i);
void EvaluatePeriodFrequencies(ExperimentState& s, const FormulaChoice& f, int i);

}  // namespace ruvaru2::engine
