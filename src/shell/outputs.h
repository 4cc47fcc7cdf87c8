// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/report_table.h"

namespace ruvaru2::core {
struct Form1;
}

namespace ruvaru2::engine {
struct ExperimentState;
}

namespace ruvaru2::shell {

// How the plot is saved: its pixels and the stretch of each axis it shows.
// The runner saves the whole report at 800 by 500, the plot window what it
// shows at its size.
struct PlotView {
    int width = 800;
    int height = 500;
    // Equal ends: the axis fits the report.
    double firstPeriod = 0, lastPeriod = 0;
    double lowestHz = 0, highestHz = 0;
};

// The received tone through the speakers, where the program has them.
class Speakers {
public:
    virtual ~Speakers() = default;
    // Plays the report's tone, or stops it while it plays.
    virtual void Toggle(const engine::LastReport& report) = 0;
};

// What the lab report is made of, as the program holds it when the report
// is made: the inputs typed, the state, the report last printed. The
// drawing is the front end's picture, which the outputs know.
struct LabReportContent {
    const core::Form1& form;
    const engine::ExperimentState& state;
    const engine::LastReport& report;
};

// How a print went: the user may cancel the printer's dialog.
enum class Printed { Cancelled, Done, Failed };

// Where the program's files and prints go out of it; the desktop and the
// runner each give one. The saves throw core::Failure, and leave no file,
// when the file cannot be written.
class Outputs {
public:
    virtual ~Outputs() = default;
    virtual void WriteFile(const std::string& path, std::string_view bytes) = 0;
    // The frequency plot of the report, PNG or SVG by the extension.
    virtual void SavePlot(const engine::LastReport& report, const std::string& path,
                          const PlotView& view) = 0;
    // The lab report as PDF.
    virtual void SaveLabReport(const LabReportContent& lab, const std::string& path) = 0;
    // The lab report on the printer the user chooses in the front end's
    // dialog; the runner has none.
    virtual Printed PrintLabReport(const LabReportContent& lab) {
        (void)lab;
        return Printed::Cancelled;
    }
    // Puts the text on the clipboard; the runner has none.
    virtual void CopyText(const std::string& text) { (void)text; }
    // "Слушать"; the runner has no speakers.
    virtual void ToggleTone(const engine::LastReport& report) { (void)report; }
};

}  // namespace ruvaru2::shell
