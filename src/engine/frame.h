#pragma once

#include "core/canvas.h"
#include "core/forms.h"
#include "engine/experiment.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// One refresh of the animation: front, grid, paths, marks, period numbers
// and the "+sin" curve. Writes only RsDrawn and PeriodDx. Throws Failure.
// The "+sin" curve of the completed periods before period i. Throws Failure
// where a point overflows, after the points before it.
void DrawCurve(const ExperimentState& s, core::Canvas& picture, CurveCache& curve, int i);

void DrawExperimentFrame(ExperimentState& s, const core::Form1& form, core::Canvas& picture,
                         CurveCache& curve);

}  // namespace ruvaru2::engine
