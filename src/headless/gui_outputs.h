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

// What needs Qt Widgets, Qt Charts or FFmpeg. ruvaru2-run keeps it in a
// module of its own, loaded the first time a script asks for one of these,
// so that a plain script starts without those libraries.
class GuiOutputs {
public:
    virtual ~GuiOutputs() = default;

    // The frequency plot, PNG or SVG by the extension.
    virtual void SavePlot(const engine::LastReport& report, const std::string& path,
                          const shell::PlotView& view) = 0;
    // The lab report as PDF: the conditions of the form and the state, the
    // report, the drawing, the time it was made.
    virtual void SaveLabReport(const core::Form1& form, const engine::ExperimentState& state,
                               const engine::LastReport& report, const QImage& drawing,
                               const QDateTime& when, const std::string& path) = 0;
    // Starts an animation of the picture's refreshes (changes counts them,
    // clock gives T and T00). Throws core::Failure for a name that is
    // neither .mp4 nor .gif.
    virtual std::unique_ptr<GuiRecording> Record(
        std::function<QImage()> picture, std::function<std::uint64_t()> changes,
        std::function<std::pair<double, double>()> clock, const std::string& path,
        double pace) = 0;
};

// Where the outputs come from: the runner loads its module, an in-process
// run uses the ones linked in. Throws core::Failure when they cannot be had.
using GuiOutputsSource = GuiOutputs& (*)();
void SetGuiOutputsSource(GuiOutputsSource source);
GuiOutputs& Gui();

// The outputs linked into this program (ruvaru2_gui_outputs), for runs
// inside a program that has its QApplication already.
GuiOutputs& LinkedGuiOutputs();

// The module's one entry: makes the QApplication the outputs need (and the
// canvas font) on the first call, and returns the outputs.
using GuiModuleEntry = GuiOutputs* (*)(char* programName);
inline constexpr const char* kGuiModuleEntry = "ruvaru2_run_gui";

}  // namespace ruvaru2::headless
