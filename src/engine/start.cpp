#include "engine/start.h"

namespace ruvaru2::engine {
void StartUp(Experiment&) {}
void StartExperiment(Experiment&) {}
}  // namespace ruvaru2::engine
