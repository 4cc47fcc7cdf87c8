// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/canvas_pair.h"

#include <algorithm>

namespace ruvaru2::canvas {

// Both canvases take the same user units, so every later coordinate can be passed to each of them
// unconverted. A null copy_ leaves just the picture.
void CanvasPair::SetScale(double left, double top, double right, double bottom) {
    target().SetScale(left, top, right, bottom);
    if (copy_) copy_->SetScale(left, top, right, bottom);
}

void CanvasPair::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    target().DrawLine(x1, y1, x2, y2, colour);
    if (copy_) copy_->DrawLine(x1, y1, x2, y2, colour);
}

void CanvasPair::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    target().DrawCircle(x, y, radius, colour);
    if (copy_) copy_->DrawCircle(x, y, radius, colour);
}

void CanvasPair::SetPoint(double x, double y, core::Rgb colour) {
    target().SetPoint(x, y, colour);
    if (copy_) copy_->SetPoint(x, y, colour);
}

void CanvasPair::SetPoints(const double* x, const double* y, std::size_t count,
                           core::Rgb colour) {
    target().SetPoints(x, y, count, colour);
    if (copy_) copy_->SetPoints(x, y, count, colour);
}

core::Canvas::Range CanvasPair::PointRangeX() const {
    Range r = target().PointRangeX();
    if (copy_) {
        const Range c = copy_->PointRangeX();
        // The union of both ranges, so a point that shows on just one canvas still counts as
        // inside: -10..10 and -10.5..9.8 give -10.5..10.
        r = {std::min(r.lo, c.lo), std::max(r.hi, c.hi)};
    }
    return r;
}

bool CanvasPair::TextMayShow() const {
    // One canvas is enough for a yes; the copy is asked only when the picture says no.
    return target().TextMayShow() || (copy_ && copy_->TextMayShow());
}

// The copy must be moved too, since PrintText passes no position and each canvas prints at its
// own.
void CanvasPair::MoveTextTo(double x, double y) {
    target().MoveTextTo(x, y);
    if (copy_) copy_->MoveTextTo(x, y);
}

void CanvasPair::PrintText(std::string_view text) {
    target().PrintText(text);
    if (copy_) copy_->PrintText(text);
}

void CanvasPair::Clear() {
    target().Clear();
    if (copy_) copy_->Clear();
}

}  // namespace ruvaru2::canvas
