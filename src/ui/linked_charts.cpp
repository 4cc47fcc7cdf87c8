// SPDX-License-Identifier: GPL-3.0-or-later
// The plot and the lab report as linked in: the tests' and the charts
// module's.
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "labreport/lab_report.h"
#include "plot/frequency_chart.h"
#include "plot/plot_window.h"
#include "ui/charts_module.h"

namespace ruvaru2::ui {

namespace {

using plot::FrequencyPlotWindow;

FrequencyPlotWindow* Plot(QWidget* window) { return static_cast<FrequencyPlotWindow*>(window); }
const FrequencyPlotWindow* Plot(const QWidget* window) {
    return static_cast<const FrequencyPlotWindow*>(window);
}

labreport::LabReport LabReportOf(const LabReportInputs& lab) {
    return {labreport::ConditionsOf(lab.form, lab.state, lab.report), &lab.report, lab.drawing(),
            QDateTime::currentDateTime()};
}

// Qt's dialog also on a machine without a printer: its print to a file
// (PDF) is all such a machine has, and it works.
Printed PrintLabReport(QWidget* parent, const LabReportInputs& lab) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return Printed::Cancelled;
    labreport::PaintLabReport(printer, LabReportOf(lab));
    return printer.printerState() == QPrinter::Error ? Printed::Failed : Printed::Done;
}

const ChartsModule kLinked{
    []() -> QWidget* { return new FrequencyPlotWindow; },
    [](QWidget* window, const engine::LastReport& report) { Plot(window)->Update(report); },
    [](QWidget* window) { Plot(window)->ShowRaised(); },
    [](QWidget* window, std::function<void()> save) { Plot(window)->SetSave(std::move(save)); },
    [](const QWidget* window) { return Plot(window)->ShownSize(); },
    [](const QWidget* window) { return Plot(window)->ShownRanges(); },
    [](const engine::LastReport& report, const std::string& path, QSize size, QRectF ranges) {
        plot::SavePlot(report, path, size, ranges);
    },
    [](const LabReportInputs& lab, const std::string& path) {
        labreport::SaveLabReport(LabReportOf(lab), path);
    },
    &PrintLabReport,
};

}  // namespace

const ChartsModule& LinkedCharts() { return kLinked; }

}  // namespace ruvaru2::ui
