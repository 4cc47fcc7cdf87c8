// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/canvas.h"
#include "engine/experiment.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// The "+sin" curve of the completed periods before period i. Throws Failure
// where a point overflows, after the points before it.
void DrawCurve(const ExperimentState& s, core::Canvas& picture, CurveCache& curve, int i);

// One refresh of the animation: front, grid, paths, marks, period numbers
// and, withSine, the oscillation curve. Writes only RsDrawn and PeriodDx.
// Throws Failure.
void DrawExperimentFrame(ExperimentState& s, bool withSine, core::Canvas& picture,
                         CurveCache& curve);

}  // namespace ruvaru2::engine
