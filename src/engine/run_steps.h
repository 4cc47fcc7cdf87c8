#pragma once

#include "engine/experiment.h"

namespace ruvaru2::engine {

// The experiment's loop: steps until a stop (then the report), a failure, or
// no window left. Handles its own failures.
void RunSteps(Experiment& e);

// "Остановить"
void StopRun(ExperimentState& s);
// "Продолжить": NC0 read again, then the run goes on.
void ContinueRun(Experiment& e);
// "NC0 шагов": NC0 read again, one step, then the report.
void StepRun(Experiment& e);

}  // namespace ruvaru2::engine
