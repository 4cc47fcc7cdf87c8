#include "setup/setup.h"

namespace ruvaru2::setup {
void SetUpPeriods(engine::Experiment&) {}
}  // namespace ruvaru2::setup
