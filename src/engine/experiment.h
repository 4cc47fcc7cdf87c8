// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/canvas.h"
#include "core/window_fields.h"
#include "core/toolkit.h"
#include "engine/report_table.h"
#include "engine/settings.h"
#include "engine/state.h"

namespace ruvaru2::engine {

// The oscillation curve's points, kept between refreshes: the same inputs
// give the same points, and computing 2000 sines per period at every refresh
// would cost more than drawing them.
struct CurveCache {
    double periodDx = 0, ml = 0, nv0 = 0, x0 = 0;
    int first = 0;  // the point number of x[0]
    std::vector<double> x, y;
};

// The main window's fields, by what they hold.
using Inputs = core::MainInputs;
using Displays = core::MainDisplays;

// What the experiment's commands work on and through: the state, the main
// window's inputs and displays, its canvases and the toolkit.
struct Experiment {
    ExperimentState& s;
    core::MainWindowFields window;
    core::Canvas& picture1;
    core::Canvas& picMain;
    core::Dialogs& dialogs;
    core::EventPump& pump;
    CurveCache& curve;
    LastReport& report;
    // The window's options and check boxes, read when the run needs them.
    const Settings& settings;
};

}  // namespace ruvaru2::engine
