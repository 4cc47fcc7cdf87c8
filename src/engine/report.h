// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/experiment.h"

namespace ruvaru2::engine {

// The blocks of periods 1 to PeriodNo - 1 and the summary table, printed on
// picMain. Handles its own failure.
void ReportPeriods(Experiment& e);

// The top of block i of a report on picMain, in its user units; the summary
// stands where the block after the last would.
inline double BlockTop(int i) { return 601 - 10.0 * i; }

}  // namespace ruvaru2::engine
