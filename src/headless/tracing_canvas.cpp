// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/tracing_canvas.h"

#include <utility>

#include "headless/trace.h"

namespace ruvaru2::headless {

// Wraps a canvas so that what is drawn, printed, cleared or saved on it reaches the real one and,
// where the chosen level covers it, the trace as well, under the canvas's name. Two flags hold the
// level: prints_ is set for all but SavesOnly, drawing_ just for Everything, so a traced drawing
// has its prints and clears too. The inner call comes first, so an operation that throws leaves no
// record. The canvas and the trace are kept by reference and must outlive this object.
TracingCanvas::TracingCanvas(core::Canvas& inner, std::string name, Trace& trace, Traced traced)
    : inner_(inner),
      name_(std::move(name)),
      trace_(trace),
      prints_(traced != Traced::SavesOnly),
      drawing_(traced == Traced::Everything) {}

void TracingCanvas::SetScale(double left, double top, double right, double bottom) {
    inner_.SetScale(left, top, right, bottom);
    if (drawing_) trace_.Scale(name_, left, top, right, bottom);
}

void TracingCanvas::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    inner_.DrawLine(x1, y1, x2, y2, colour);
    if (drawing_) trace_.Line(name_, x1, y1, x2, y2, colour);
}

void TracingCanvas::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    inner_.DrawCircle(x, y, radius, colour);
    if (drawing_) trace_.Circle(name_, x, y, radius, colour);
}

void TracingCanvas::SetPoint(double x, double y, core::Rgb colour) {
    inner_.SetPoint(x, y, colour);
    if (drawing_) trace_.Point(name_, x, y, colour);
}

void TracingCanvas::SetPoints(const double* x, const double* y, std::size_t count,
                              core::Rgb colour) {
    inner_.SetPoints(x, y, count, colour);
    // One record a point, the same as separate SetPoint calls would leave; a count of 0 writes
    // nothing.
    if (drawing_)
        for (std::size_t k = 0; k < count; ++k) trace_.Point(name_, x[k], y[k], colour);
}

// A traced drawing lists every point, seen or not.
core::Canvas::Range TracingCanvas::PointRangeX() const {
    return drawing_ ? Canvas::PointRangeX() : inner_.PointRangeX();
}

// With prints traced the answer is yes even where the inner canvas would say no.
bool TracingCanvas::TextMayShow() const { return prints_ || inner_.TextMayShow(); }

void TracingCanvas::MoveTextTo(double x, double y) { inner_.MoveTextTo(x, y); }

void TracingCanvas::PrintText(std::string_view text) {
    // Where the text starts, not where it leaves the position.
    const double x = inner_.CurrentX();
    const double y = inner_.CurrentY();
    inner_.PrintText(text);
    if (prints_) trace_.Print(name_, x, y, text);
}

void TracingCanvas::Clear() {
    inner_.Clear();
    if (prints_) trace_.Clear(name_);
}

void TracingCanvas::Save(const std::string& path) {
    inner_.Save(path);
    trace_.Saved(name_, path);
}

double TracingCanvas::CurrentX() const { return inner_.CurrentX(); }
double TracingCanvas::CurrentY() const { return inner_.CurrentY(); }

}  // namespace ruvaru2::headless
