#pragma once

#include "core/forms.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// The line of sight and the three angles of period n, at the arrival of its
// start. The author's formula looks along the signal's own path.
void RecordPeriodAngles(ExperimentState& s, int n, bool authorsFormula);

// dT(i), then v1n(i), v1k(i), v1(i) by the formula the main window selects.
// Throws Failure; what was stored before the failure stays.
void StorePeriodDuration(ExperimentState& s, int i);
void EvaluatePeriodFrequencies(ExperimentState& s, const core::Form1& form, int i);

}  // namespace ruvaru2::engine
