// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <QDateTime>
#include <QImage>

#include "shell/outputs.h"

namespace ruvaru2::core {
struct Form1;
}

namespace ruvaru2::canvas {
class KeptImage;
}

namespace ruvaru2::engine {
struct ExperimentState;
}

namespace ruvaru2::headless {

// An animation being recorded: the refreshes the picture shows from its
// start on.
class GuiRecording {
public:
    virtual ~GuiRecording() = default;
    virtual bool HasFrames() const = 0;
    // Takes a refresh drawn since the last call.
    virtual void Sample() = 0;
    // Takes a last refresh and writes the file. Throws core::Failure.
    virtual void Stop() = 0;
};

// What the runner makes beyond its trace and files of its own: the plot
// and the lab report on Qt Charts, which first make the application object
// Qt Charts draws with (StartGui), and the animation.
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
    // Starts an animation of the picture's refreshes (changes counts them,
    // clock gives T and T00). Throws core::Failure for a name that is
    // neither .mp4 nor .gif, or when the encoder cannot be had.
    std::unique_ptr<GuiRecording> Record(canvas::KeptImage& picture,
                                         std::function<std::uint64_t()> changes,
                                         std::function<std::pair<double, double>()> clock,
                                         const std::string& path, double pace);
};

GuiOutputs& Gui();

// The application the plot, the lab report and the canvas font need, made
// at the first need: a QApplication named after argv[0] (SetProgramName),
// unless the program has one already.
void StartGui();
void SetProgramName(char* name);

}  // namespace ruvaru2::headless
