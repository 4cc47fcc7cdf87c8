#include "engine/run_steps.h"

namespace ruvaru2::engine {
void RunSteps(Experiment&) {}
void StopRun(ExperimentState& s) { s.StopFlag = 1; }
void ContinueRun(Experiment&) {}
void StepRun(Experiment&) {}
}  // namespace ruvaru2::engine
