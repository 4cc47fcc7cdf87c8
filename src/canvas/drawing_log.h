// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas.h"

class QImage;

namespace ruvaru2::canvas {

class KeptImage;

// Passes every operation on to the picture and remembers what was drawn since
// the last clear, so the same picture can be drawn again at a printer's
// resolution. Each distinct operation is kept once, at its latest place: a
// pixel's colour comes from the last operation that covers it, so the
// repeats a run draws at every refresh add nothing. Past a bound the
// operations are drawn onto a kept image at kPrintRatio and forgotten.
class DrawingLog : public core::ForwardingCanvas {
public:
    // Pixels of the drawing drawn again, per pixel of the picture.
    static constexpr int kPrintRatio = 3;

    DrawingLog(core::Canvas& picture, int width, int height, std::size_t bound = 400000);
    ~DrawingLog() override;

    // What is kept. The rest is the picture's alone, the point range and
    // whether text may show included: what cannot show on the picture cannot
    // show drawn again at another resolution either, in the same user units.
    void SetScale(double left, double top, double right, double bottom) override;
    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) override;
    void DrawCircle(double x, double y, double radius, core::Rgb colour) override;
    void SetPoint(double x, double y, core::Rgb colour) override;
    void SetPoints(const double* x, const double* y, std::size_t count,
                   core::Rgb colour) override;
    void PrintText(std::string_view text) override;
    void Clear() override;

    // The drawing since the last clear, drawn again at kPrintRatio pixels
    // a pixel of the picture.
    QImage Redrawn();
    // Grows with every drawing operation and clear: a refresh shows as a change.
    std::uint64_t Changes() const { return changes_; }
    // The drawing since the last clear, drawn again on `on` (a copy at a
    // window's zoom); false once some of it is kept only as pixels, after
    // the bound or a Redrawn.
    bool Replay(core::Canvas& on) const;
    // Operations and points kept now, for the tests of the bound.
    std::size_t Kept() const;

private:
    struct Impl;
    std::uint64_t changes_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvaru2::canvas
