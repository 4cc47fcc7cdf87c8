// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/experiment.h"

namespace ruvaru2::engine {

// The transmitter's frequency after start-up, Hz.
inline constexpr double kStartUpV0 = 0.2;

// The receiver one conditional period back from (x1, y1): where it is when
// period 0 begins, at time 0.
void PutReceiverBack(ExperimentState& s, double x1, double y1);

// The main window's start-up initialisation.
void StartUp(Experiment& e);

// "Начать эксперимент": reads the inputs, puts the bodies back by T00,
// schedules the emissions, prints the legend and runs.
void StartExperiment(Experiment& e);

}  // namespace ruvaru2::engine
