// SPDX-License-Identifier: GPL-3.0-or-later
// The plot and the lab report on Qt Charts.
#include "headless/gui_outputs.h"

#include "labreport/lab_report.h"
#include "plot/frequency_chart.h"

namespace ruvaru2::headless {

namespace {

class LinkedCharts : public ChartOutputs {
public:
    void SavePlot(const engine::LastReport& report, const std::string& path,
                  const shell::PlotView& view) override {
        // The rectangle is given by two corners, with periods along x and hertz along y. Its top
        // edge therefore holds the lowest frequency and its bottom edge the highest, which keeps
        // the height positive when highestHz is above lowestHz.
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
};

}  // namespace

// One object, made at the first call; the charts module hands out its address, so it must outlive
// the call.
ChartOutputs& LinkedChartOutputs() {
    static LinkedCharts outputs;
    return outputs;
}

}  // namespace ruvaru2::headless
