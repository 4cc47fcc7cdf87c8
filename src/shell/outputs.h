// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/report_table.h"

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

// Where the report's files go out of the program; the desktop and the
// runner each give one. Both throw core::Failure, and leave no file, when
// the file cannot be written.
// The received tone through the speakers, where the program has them.
class Speakers {
public:
    virtual ~Speakers() = default;
    // Plays the report's tone, or stops it while it plays.
    virtual void Toggle(const engine::LastReport& report) = 0;
};

class Outputs {
public:
    virtual ~Outputs() = default;
    virtual void WriteFile(const std::string& path, std::string_view bytes) = 0;
    // The frequency plot of the report, PNG or SVG by the extension.
    virtual void SavePlot(const engine::LastReport& report, const std::string& path,
                          const PlotView& view) = 0;
    // Puts the text on the clipboard; the runner has none.
    virtual void CopyText(const std::string& text) { (void)text; }
    // "Слушать"; the runner has no speakers.
    virtual void ToggleTone(const engine::LastReport& report) { (void)report; }
};

}  // namespace ruvaru2::shell
