// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QRectF>
#include <QSize>

namespace ruvaru2::engine {
struct LastReport;
}

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace ruvaru2::plot {

// The size ruvaru2-run saves the plot at.
inline constexpr QSize kSavedPlotSize{800, 500};

// A chart with the four series (object names "observed", "formula",
// "exact", "sent"), the two labelled axes and a legend, and no data yet.
// The caller owns it until a QChartView or a scene takes it.
QChart* MakeFrequencyChart();

// The chart's title, series names and axis titles in the chosen language;
// MakeFrequencyChart names it, a language switch names it again.
void NameFrequencyChart(QChart& chart);

// Puts a report's frequencies on a chart made by MakeFrequencyChart and fits
// both axes to them, forgetting any zoom.
void ShowFrequencies(QChart& chart, const engine::LastReport& report);

// Writes the chart, which a scene or a view holds, as it is laid out now, at
// size pixels: SVG for a name ending in .svg, PNG otherwise. The file is
// replaced only when complete. A failure is a core::Failure.
void SaveChart(QChart& chart, QSize size, const std::string& path);

// The plot of a report at size pixels, offscreen; needs a QApplication.
// shown holds the periods across and the hertz up; an empty one fits the
// report.
void SavePlot(const engine::LastReport& report, const std::string& path,
              QSize size = kSavedPlotSize, const QRectF& shown = QRectF());

}  // namespace ruvaru2::plot
