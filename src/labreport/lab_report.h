// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <QDateTime>
#include <QImage>

class QPagedPaintDevice;

namespace ruvaru2::core {
struct Form1;
}

namespace ruvaru2::engine {
struct ExperimentState;
struct LastReport;
}  // namespace ruvaru2::engine

namespace ruvaru2::labreport {

// One input of the experiment as the report lists it: "VX1", "6", "м/с".
struct Condition {
    std::string name, value, unit;
};

// A group of conditions under a heading ("Приемник").
struct ConditionGroup {
    std::string heading;
    std::vector<Condition> rows;
};

// Everything a lab report shows. The report may have no rows: then only the
// conditions and the drawing are written.
struct LabReport {
    std::vector<ConditionGroup> conditions;
    const engine::LastReport* report = nullptr;  // nullptr or serial 0: none yet
    QImage drawing;                              // Picture1, drawn for the page
    QDateTime when;
};

// The main window's inputs as typed, with their units, the formula chosen,
// and T00, Nv0 and v0 of the last report (of the state when there is none).
std::vector<ConditionGroup> ConditionsOf(const core::Form1& form,
                                         const engine::ExperimentState& s,
                                         const engine::LastReport& report);

// How the table prints a frequency and a difference of two; pdftotext of a
// report finds these texts.
std::string FrequencyText(double v);
std::string DifferenceText(double dv);

// The pages the report takes: the first with the conditions, the drawing
// and the plot; then the table of periods and the summary.
int PageCount(const LabReport& lab);

// Paints the whole report on a paged device: a PDF writer or a printer,
// A4 portrait. The device's resolution decides nothing but sharpness.
// Needs a QApplication (the plot is Qt Charts).
void PaintLabReport(QPagedPaintDevice& device, const LabReport& lab);

// The report as PDF bytes, fonts embedded.
std::string LabReportPdf(const LabReport& lab);

// Writes it, complete or not at all. Throws core::Failure with the reason.
void SaveLabReport(const LabReport& lab, const std::string& path);

}  // namespace ruvaru2::labreport
