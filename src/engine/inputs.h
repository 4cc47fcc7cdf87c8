// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/window_fields.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// A length or speed as typed: its number times Unit. Throws Failure when the
// text is no number or the product overflows.
double ReadScaled(const std::string& text, double unit);
// A velocity as typed, relative to the system: scaled, then the system's added.
double ReadVelocity(const std::string& text, double unit, double system);

// Where the typed positions go: the state's own for a start, the set-up's
// given positions for a set-up.
struct PositionsInto {
    double &X1n, &Y1n, &X2n, &Y2n;
};

// The system's velocity and both bodies' positions and velocities, in the
// order both the start and the set-up read them. Each value is stored as it
// is read, so a field that fails leaves the ones before it stored.
void ReadBodies(ExperimentState& s, const core::MainInputs& in, PositionsInto positions);

// Reads the experiment's fields in their order, lengths and speeds in the
// chosen unit. A field that is no number (or overflows when scaled) throws;
// the fields before it stay stored.
void ReadExperimentInputs(ExperimentState& s, const core::MainInputs& in, double unit);

}  // namespace ruvaru2::engine
