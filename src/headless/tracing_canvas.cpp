// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/tracing_canvas.h"

#include <utility>

#include "headless/trace.h"

namespace ruvaru2::headless {

// Sits between the drawing code and a real canvas. Each operation goes to the wrapped canvas first
// and reaches the trace only after that call returns, so one that throws leaves no record. Two
// flags, set once from the chosen level, decide what is written: drawing_ covers the scale and the
// shapes, prints_ covers text and clears, and Everything turns on both. Saves ignore the flags.
TracingCanvas::TracingCanvas(core::Canvas& inner, std::string name, Trace& trace, Traced traced)
    : ForwardingCanvas(inner),
      name_(std::move(name)),
      trace_(trace),
      prints_(traced != Traced::SavesOnly),
      drawing_(traced == Traced::Everything) {}

void TracingCanvas::SetScale(double left, double top, double right, double bottom) {
    target().SetScale(left, top, right, bottom);
    if (drawing_) trace_.Scale(name_, left, top, right, bottom);
}

void TracingCanvas::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    target().DrawLine(x1, y1, x2, y2, colour);
    if (drawing_) trace_.Line(name_, x1, y1, x2, y2, colour);
}

void TracingCanvas::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    target().DrawCircle(x, y, radius, colour);
    if (drawing_) trace_.Circle(name_, x, y, radius, colour);
}

void TracingCanvas::SetPoint(double x, double y, core::Rgb colour) {
    target().SetPoint(x, y, colour);
    if (drawing_) trace_.Point(name_, x, y, colour);
}

void TracingCanvas::SetPoints(const double* x, const double* y, std::size_t count,
                              core::Rgb colour) {
    target().SetPoints(x, y, count, colour);
    // One record per point in array order, the same as that many SetPoint calls would leave; a
    // count of zero writes nothing.
    if (drawing_)
        for (std::size_t k = 0; k < count; ++k) trace_.Point(name_, x[k], y[k], colour);
}

// A traced drawing lists every point, seen or not.
core::Canvas::Range TracingCanvas::PointRangeX() const {
    return drawing_ ? Canvas::PointRangeX() : target().PointRangeX();
}

// True whenever prints are traced, even if the wrapped canvas would show nothing: a caller that
// skips unseen text must still send it here to be recorded.
bool TracingCanvas::TextMayShow() const { return prints_ || target().TextMayShow(); }

void TracingCanvas::PrintText(std::string_view text) {
    // Where the text starts, not where it leaves the position.
    const double x = target().CurrentX();
    const double y = target().CurrentY();
    target().PrintText(text);
    if (prints_) trace_.Print(name_, x, y, text);
}

void TracingCanvas::Clear() {
    target().Clear();
    if (prints_) trace_.Clear(name_);
}

void TracingCanvas::Save(const std::string& path) {
    target().Save(path);
    trace_.Saved(name_, path);
}

}  // namespace ruvaru2::headless
