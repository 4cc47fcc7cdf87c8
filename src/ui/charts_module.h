// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QSize>

class QWidget;

namespace ruvaru2::core {
struct Form1;
}

namespace ruvaru2::engine {
struct ExperimentState;
struct LastReport;
}  // namespace ruvaru2::engine

namespace ruvaru2::ui {

// What the lab report is made of, read when it is made.
struct LabReportInputs {
    const core::Form1& form;
    const engine::ExperimentState& state;
    const engine::LastReport& report;
    // Picture1 as the page shows it; asked for only when the report is made.
    std::function<QImage()> drawing;
};

enum class Printed { Cancelled, Done, Failed };

// What the desktop program keeps out of its start: the plot window and its
// saves (Qt Charts, Qt Svg) and the lab report with its printing (Qt Print
// Support). They live in a module loaded at the first plot, save or report;
// its code takes the rest (the translations among it) from the executable.
// Every call may throw core::Failure, as the linked ones do.
struct ChartsModule {
    // The window "Частоты по периодам", owned by the caller.
    QWidget* (*newPlotWindow)();
    void (*updatePlot)(QWidget* window, const engine::LastReport& report);
    void (*showPlot)(QWidget* window);
    void (*setPlotSave)(QWidget* window, std::function<void()> save);
    QSize (*plotShownSize)(const QWidget* window);
    QRectF (*plotShownRanges)(const QWidget* window);
    // PNG or SVG by the extension.
    void (*savePlot)(const engine::LastReport& report, const std::string& path, QSize size,
                     QRectF ranges);
    void (*saveLabReport)(const LabReportInputs& lab, const std::string& path);
    // Asks for the printer over parent, then prints.
    Printed (*printLabReport)(QWidget* parent, const LabReportInputs& lab);
};

// The parts, loaded at their first use (linked in, for the tests). Throws
// core::Failure naming the module when it cannot be had.
const ChartsModule& Charts();

// The parts as linked into this code, for the module and the tests.
const ChartsModule& LinkedCharts();

// The module's one entry.
using ChartsModuleEntry = const ChartsModule* (*)();
inline constexpr const char* kChartsModuleEntry = "ruvaru2_charts";

}  // namespace ruvaru2::ui
