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

// The plot and the lab report, on Qt Widgets and Qt Charts.
class ChartOutputs {
public:
    virtual ~ChartOutputs() = default;

    // The frequency plot, PNG or SVG by the extension.
    virtual void SavePlot(const engine::LastReport& report, const std::string& path,
                          const shell::PlotView& view) = 0;
    // The lab report as PDF: the conditions of the form and the state, the
    // report, the drawing, the time it was made.
    virtual void SaveLabReport(const core::Form1& form, const engine::ExperimentState& state,
                               const engine::LastReport& report, const QImage& drawing,
                               const QDateTime& when, const std::string& path) = 0;
};

// The animation, on FFmpeg.
class VideoOutputs {
public:
    virtual ~VideoOutputs() = default;

    // Starts an animation of the picture's refreshes (changes counts them,
    // clock gives T and T00). Throws core::Failure for a name that is
    // neither .mp4 nor .gif.
    virtual std::unique_ptr<GuiRecording> Record(
        canvas::KeptImage& picture, std::function<std::uint64_t()> changes,
        std::function<std::pair<double, double>()> clock, const std::string& path,
        double pace) = 0;
};

// Both, each part got from its source at its first use: ruvaru2-run keeps
// each in a module of its own, loaded the first time a script asks for it,
// so that a plain script starts without those libraries and a plot without
// FFmpeg's. A source throws core::Failure when its part cannot be had.
class GuiOutputs : public ChartOutputs, public VideoOutputs {
public:
    GuiOutputs(ChartOutputs& (*charts)(), VideoOutputs& (*video)())
        : charts_(charts), video_(video) {}

    void SavePlot(const engine::LastReport& report, const std::string& path,
                  const shell::PlotView& view) override {
        charts_().SavePlot(report, path, view);
    }
    void SaveLabReport(const core::Form1& form, const engine::ExperimentState& state,
                       const engine::LastReport& report, const QImage& drawing,
                       const QDateTime& when, const std::string& path) override {
        charts_().SaveLabReport(form, state, report, drawing, when, path);
    }
    std::unique_ptr<GuiRecording> Record(canvas::KeptImage& picture,
                                         std::function<std::uint64_t()> changes,
                                         std::function<std::pair<double, double>()> clock,
                                         const std::string& path, double pace) override {
        return video_().Record(picture, std::move(changes), std::move(clock), path, pace);
    }

private:
    ChartOutputs& (*charts_)();
    VideoOutputs& (*video_)();
};

// The outputs the script runner uses; none until set. Throws core::Failure
// when none are set.
void SetGuiOutputs(GuiOutputs* outputs);
GuiOutputs& Gui();

// The parts linked into this program (ruvaru2_gui_outputs), for runs inside
// a program that has its QApplication already, and for the modules.
ChartOutputs& LinkedChartOutputs();
VideoOutputs& LinkedVideoOutputs();
GuiOutputs& LinkedGuiOutputs();

// The modules' entries. The charts' makes the QApplication they need (and
// the canvas font) at its first call.
using ChartsModuleEntry = ChartOutputs* (*)(char* programName);
inline constexpr const char* kChartsModuleEntry = "ruvaru2_run_charts";
using VideoModuleEntry = VideoOutputs* (*)();
inline constexpr const char* kVideoModuleEntry = "ruvaru2_run_video";

}  // namespace ruvaru2::headless
