#include "calculator/calculator.h"

namespace ruvaru2::calculator {

// TODO: the calculator's commands are being written; until then they do nothing.
void SetCoordinates(engine::ExperimentState&, core::Form3&, core::Dialogs&) {}

void ComputeFrequency(engine::ExperimentState&, core::Form3&, core::Dialogs&) {}

}  // namespace ruvaru2::calculator
