// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/experiment.h"

namespace ruvaru2::setup {

// "Задать T00, с": reads the thirteen inputs, derives T00, Nv0, Vrel and G,
// puts the bodies back by T00 and draws the initial scene. Handles its own
// failures with their messages.
void SetUpPeriods(engine::Experiment& e);

}  // namespace ruvaru2::setup
