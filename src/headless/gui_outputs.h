// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QDateTime>
#include <QImage>

#include "shell/outputs.h"

namespace ruvaru2::core {
struct Form1;
}

namespace ruvaru2::engine {
struct ExperimentState;
}

namespace ruvaru2::headless {

// What the runner makes beyond its trace and files of its own: the plot
// and the lab report on Qt Charts, which first make the application object
// Qt Charts draws with (StartGui).
class GuiOutputs {
public:
    // The frequency plot, PNG or SVG by the extension.
    void SavePlot(const engine::LastReport& report, const std::string& path,
                  const shell::PlotView& view);
    // The lab report as PDF: the conditions of the form and the state, the
    // report, the drawing, the time it was made.
    void SaveLabReport(const core::Form1& form, const engine::ExperimentState& state,
                       const engine::LastReport& report, const QImage& drawing,
                       const QDateTime& when, const std::string& path);
};

GuiOutputs& Gui();

// The application the plot, the lab report and the canvas font need, made
// at the first need: a QApplication named after argv[0] (SetProgramName),
// unless the program has one already.
void StartGui();
void SetProgramName(char* name);

}  // namespace ruvaru2::headless
