#pragma once

#include "core/forms.h"
#include "core/toolkit.h"
#include "engine/state.h"

namespace ruvaru2::calculator {

// "Задать координаты": the six coordinate fields into the shared positions,
// R and Alfa; the other form of the receiver's position written back.
void SetCoordinates(engine::ExperimentState& s, core::Form3& form, core::Dialogs& dialogs);

// "Рассчитать частоту приема": v1 at this moment by Lorentz's formula or, with
// the signal's delay, by the author's.
void ComputeFrequency(engine::ExperimentState& s, core::Form3& form, core::Dialogs& dialogs);

}  // namespace ruvaru2::calculator
