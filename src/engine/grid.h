// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/canvas.h"

namespace ruvaru2::engine {

// Sets Picture1's experiment scale and draws the grey grid with its axes.
void DrawExperimentGrid(core::Canvas& picture);

}  // namespace ruvaru2::engine
