// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/canvas.h"

namespace ruvaru2::core {

// Two stock canvases: one ignores all drawing and reports its text position as 0, 0 even after a
// move, the other hands each call unchanged to its current target. The forwarder keeps no scale or
// text position of its own, so what it reports is the target's state.
void BlankCanvas::SetScale(double, double, double, double) {}
void BlankCanvas::DrawLine(double, double, double, double, Rgb) {}
void BlankCanvas::DrawCircle(double, double, double, Rgb) {}
void BlankCanvas::SetPoint(double, double, Rgb) {}
void BlankCanvas::MoveTextTo(double, double) {}
void BlankCanvas::PrintText(std::string_view) {}
void BlankCanvas::Clear() {}
void BlankCanvas::Save(const std::string&) {}
double BlankCanvas::CurrentX() const { return 0; }
double BlankCanvas::CurrentY() const { return 0; }

void ForwardingCanvas::SetScale(double left, double top, double right, double bottom) {
    target_->SetScale(left, top, right, bottom);
}

void ForwardingCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb colour) {
    target_->DrawLine(x1, y1, x2, y2, colour);
}

void ForwardingCanvas::DrawCircle(double x, double y, double radius, Rgb colour) {
    target_->DrawCircle(x, y, radius, colour);
}

void ForwardingCanvas::SetPoint(double x, double y, Rgb colour) { target_->SetPoint(x, y, colour); }

// Handed on as one batch, so the target's own SetPoints runs. A subclass that overrides only
// SetPoint does not see these points.
void ForwardingCanvas::SetPoints(const double* x, const double* y, std::size_t count,
                                 Rgb colour) {
    target_->SetPoints(x, y, count, colour);
}

Canvas::Range ForwardingCanvas::PointRangeX() const { return target_->PointRangeX(); }

void ForwardingCanvas::MoveTextTo(double x, double y) { target_->MoveTextTo(x, y); }

void ForwardingCanvas::PrintText(std::string_view text) { target_->PrintText(text); }

void ForwardingCanvas::Clear() { target_->Clear(); }

void ForwardingCanvas::Save(const std::string& path) { target_->Save(path); }

double ForwardingCanvas::CurrentX() const { return target_->CurrentX(); }

double ForwardingCanvas::CurrentY() const { return target_->CurrentY(); }

// PrintNumber asks this first: when the target answers false, a subclass's PrintText receives an
// empty string instead of the number.
bool ForwardingCanvas::TextMayShow() const { return target_->TextMayShow(); }

}  // namespace ruvaru2::core
