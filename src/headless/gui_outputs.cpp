// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/gui_outputs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "labreport/lab_report.h"
#include "language/language.h"
#include "plot/frequency_chart.h"

namespace ruvaru2::headless {

namespace {

char* g_programName = nullptr;

}  // namespace

void SetProgramName(char* name) { g_programName = name; }

void StartGui() {
    // A program that has its application keeps it.
    if (QCoreApplication::instance()) return;
    // Qt sees none of the script's arguments, so a script named like a Qt
    // option stays a script.
    static int argc = 1;
    static char* argv[] = {g_programName, nullptr};
    // Never destroyed: it is needed to the end of the process.
    new QApplication(argc, argv);
    language::InstallInApplication();
}

void GuiOutputs::SavePlot(const engine::LastReport& report, const std::string& path,
                          const shell::PlotView& view) {
    StartGui();
    plot::SavePlot(report, path, QSize(view.width, view.height),
                   QRectF(QPointF(view.firstPeriod, view.lowestHz),
                          QPointF(view.lastPeriod, view.highestHz)));
}

void GuiOutputs::SaveLabReport(const core::Form1& form, const engine::ExperimentState& state,
                               const engine::LastReport& report, const QImage& drawing,
                               const QDateTime& when, const std::string& path) {
    StartGui();
    labreport::SaveLabReport({labreport::ConditionsOf(form, state, report), &report, drawing, when},
                             path);
}

GuiOutputs& Gui() {
    static GuiOutputs outputs;
    return outputs;
}

}  // namespace ruvaru2::headless
