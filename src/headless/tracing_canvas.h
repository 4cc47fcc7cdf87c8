// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/canvas.h"

namespace ruvaru2::headless {

class Trace;

// Passes every operation on to the real canvas and writes the traced ones.
// A completed Save is always traced, so "Сохранить№" shows in the trace too.
class TracingCanvas : public core::ForwardingCanvas {
public:
    enum class Traced {
        SavesOnly,
        PrintsAndClears,  // picMain: the report as a reader sees it
        Everything,       // Picture1 with --trace-drawing
    };

    TracingCanvas(core::Canvas& inner, std::string name, Trace& trace, Traced traced);

    void SetScale(double left, double top, double right, double bottom) override;
    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) override;
    void DrawCircle(double x, double y, double radius, core::Rgb colour) override;
    void SetPoint(double x, double y, core::Rgb colour) override;
    void SetPoints(const double* x, const double* y, std::size_t count,
                   core::Rgb colour) override;
    Range PointRangeX() const override;
    bool TextMayShow() const override;
    void PrintText(std::string_view text) override;
    void Clear() override;
    void Save(const std::string& path) override;

private:
    std::string name_;
    Trace& trace_;
    bool prints_;
    bool drawing_;
};

}  // namespace ruvaru2::headless
