#pragma once

#include "core/canvas.h"
#include "core/forms.h"
#include "engine/experiment.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// One refresh of the animation: front, grid, paths, marks, period numbers
// and the "+sin" curve. Writes only RsDrawn and PeriodDx. Throws Failure.
void DrawExperimentFrame(ExperimentState& s, const core::Form1& form, core::Canvas& picture,
                         CurveCache& curve);

}  // namespace ruvaru2::engine
