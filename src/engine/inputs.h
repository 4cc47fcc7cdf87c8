// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/forms.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// A length or speed field: its number times Unit. Throws Failure when the
// text is no number or the product overflows.
double ReadScaled(const core::TextField& field, double unit);
// A velocity field, relative to the system: scaled, then the system's added.
double ReadVelocity(const core::TextField& field, double unit, double system);

// Reads the experiment's fields in their order, lengths and speeds in the
// chosen unit. A field that is no number (or overflows when scaled) throws;
// the fields before it stay stored.
void ReadExperimentInputs(ExperimentState& s, const core::Form1& form, double unit);

}  // namespace ruvaru2::engine
