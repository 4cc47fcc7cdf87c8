// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/experiment.h"

namespace ruvaru2::engine {

// The experiment's loop: steps until a stop (then the report), a failure, or
// no window left. Handles its own failures.
void RunSteps(Experiment& e);

// A start clicked while a run pumps its events runs inside that run, on the
// same stack. So many runs inside each other are far more than anyone
// clicks; in the desktop program they take about 1.5 MB of stack, 2.2 MB
// when built with the sanitizers, of the usual 8 MB.
inline constexpr int kMaxNestedRuns = 500;

// Whether one more run may start inside those going; if not, says so.
bool RunMayStart(core::Dialogs& dialogs);

// The runs going now, each inside the one before, and how many runs have
// started so far: a run's own number tells it from one started later.
int RunsGoing();
std::uint64_t RunsStarted();

// "Остановить"
void StopRun(ExperimentState& s);
// "Продолжить": NC0 read again, then the run goes on.
void ContinueRun(Experiment& e);
// "NC0 шагов": NC0 read again, one step, then the report.
void StepRun(Experiment& e);

}  // namespace ruvaru2::engine
