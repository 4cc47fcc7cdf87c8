// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/canvas.h"
#include "engine/experiment.h"
#include "core/toolkit.h"
#include "engine/settings.h"
#include "engine/state.h"

namespace ruvaru2::graphs {

// Where on the report panel the graph's table starts: 0.7 units below the
// panel's top.
inline constexpr double kTableTop = 599.3;

// "Очистить график": Picture1 cleared, the graph's scale, grid, labels and axes.
void DrawGraphGrid(core::Canvas& picture1);

// What the graph is of: the formula, and whether the receiver's speed is
// swept (else the source's).
struct GraphChoice {
    engine::FormulaChoice formula;
    bool sweepReceiver = true;
};

// "Построить рафик по": 5000 points of v1/v0 against the swept speed in the
// formula's colour, then the ten-row table on picMain. Speeds are read in
// the given unit.
void BuildFormulaGraph(engine::ExperimentState& s, const engine::Inputs& in,
                       const GraphChoice& choice, double unit, core::Canvas& picture1,
                       core::Canvas& picMain, core::Dialogs& dialogs);

// "*": one experimental point, its speed from the T00 field and its ratio
// from the Nv0 display.
void MarkExperimentalPoint(const engine::Inputs& in, core::Canvas& picture1,
                           core::Dialogs& dialogs);

}  // namespace ruvaru2::graphs
