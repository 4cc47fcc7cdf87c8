// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/canvas.h"

namespace ruvaru2::canvas {

// Draws everything on two canvases: the picture itself, which is saved and
// read back, and a copy only shown (the same drawing at a high-density
// screen's resolution, say). With no copy it is the picture alone. Saving and
// the text position are the picture's: the copy is never a file.
class CanvasPair : public core::ForwardingCanvas {
public:
    CanvasPair(core::Canvas& picture, core::Canvas* copy) : ForwardingCanvas(picture), copy_(copy) {}

    void SetScale(double left, double top, double right, double bottom) override;
    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) override;
    void DrawCircle(double x, double y, double radius, core::Rgb colour) override;
    void SetPoint(double x, double y, core::Rgb colour) override;
    void SetPoints(const double* x, const double* y, std::size_t count,
                   core::Rgb colour) override;
    Range PointRangeX() const override;
    bool TextMayShow() const override;
    void MoveTextTo(double x, double y) override;
    void PrintText(std::string_view text) override;
    void Clear() override;

private:
    core::Canvas* copy_;
};

}  // namespace ruvaru2::canvas
