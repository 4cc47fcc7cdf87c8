// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs on Qt Charts, the lab report and FFmpeg: linked into the
// runner's module, and into programs that run scripts in process.
#include "headless/gui_outputs.h"

#include "labreport/lab_report.h"
#include "plot/frequency_chart.h"
#include "video/recorder.h"

namespace ruvaru2::headless {

namespace {

class LinkedRecording : public GuiRecording {
public:
    LinkedRecording(std::function<QImage()> picture, std::function<std::uint64_t()> changes,
                    std::function<std::pair<double, double>()> clock)
        : recorder_(std::move(picture), std::move(changes), std::move(clock)) {}

    void Start(const std::string& path, double pace) { recorder_.Start(path, pace); }
    bool HasFrames() const override { return recorder_.HasFrames(); }
    void Sample() override { recorder_.Sample(); }
    void Stop() override { recorder_.Stop(); }

private:
    video::Recorder recorder_;
};

class Linked : public GuiOutputs {
public:
    void SavePlot(const engine::LastReport& report, const std::string& path,
                  const shell::PlotView& view) override {
        plot::SavePlot(report, path, QSize(view.width, view.height),
                       QRectF(QPointF(view.firstPeriod, view.lowestHz),
                              QPointF(view.lastPeriod, view.highestHz)));
    }

    void SaveLabReport(const core::Form1& form, const engine::ExperimentState& state,
                       const engine::LastReport& report, const QImage& drawing,
                       const QDateTime& when, const std::string& path) override {
        labreport::SaveLabReport(
            {labreport::ConditionsOf(form, state, report), &report, drawing, when}, path);
    }

    std::unique_ptr<GuiRecording> Record(std::function<QImage()> picture,
                                         std::function<std::uint64_t()> changes,
                                         std::function<std::pair<double, double>()> clock,
                                         const std::string& path, double pace) override {
        auto recording = std::make_unique<LinkedRecording>(std::move(picture), std::move(changes),
                                                           std::move(clock));
        recording->Start(path, pace);
        return recording;
    }
};

}  // namespace

GuiOutputs& LinkedGuiOutputs() {
    static Linked outputs;
    return outputs;
}

}  // namespace ruvaru2::headless
