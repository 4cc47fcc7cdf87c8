#pragma once

#include "core/forms.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// 1000 with "км" selected, else 1.
double UnitOf(const core::Form1& form);

// Reads the experiment's fields in their order. A field that is no number
// (or overflows when scaled) throws; the fields before it stay stored.
void ReadExperimentInputs(ExperimentState& s, const core::Form1& form);

}  // namespace ruvaru2::engine
