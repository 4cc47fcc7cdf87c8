#pragma once

#include "engine/experiment.h"

namespace ruvaru2::engine {

// The blocks of periods 1 to PeriodNo - 1 and the summary table, printed on
// picMain. Handles its own failure.
void ReportPeriods(Experiment& e);

}  // namespace ruvaru2::engine
