// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/canvas.h"

namespace ruvaru2::engine {

// Picture1's experiment scale, in squares of the grid: x from -1 to 40,
// y from 14 at the top down to -4.
struct ExperimentScale {
    static constexpr double left = -1, top = 14, right = 40, bottom = -4;
};

// Sets Picture1's experiment scale and draws the grey grid with its axes.
void DrawExperimentGrid(core::Canvas& picture);

}  // namespace ruvaru2::engine
