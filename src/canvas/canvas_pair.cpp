#include "canvas/canvas_pair.h"

namespace ruvaru2::canvas {

void CanvasPair::SetScale(double left, double top, double right, double bottom) {
    picture_.SetScale(left, top, right, bottom);
    if (copy_) copy_->SetScale(left, top, right, bottom);
}

void CanvasPair::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    picture_.DrawLine(x1, y1, x2, y2, colour);
    if (copy_) copy_->DrawLine(x1, y1, x2, y2, colour);
}

void CanvasPair::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    picture_.DrawCircle(x, y, radius, colour);
    if (copy_) copy_->DrawCircle(x, y, radius, colour);
}

void CanvasPair::SetPoint(double x, double y, core::Rgb colour) {
    picture_.SetPoint(x, y, colour);
    if (copy_) copy_->SetPoint(x, y, colour);
}

void CanvasPair::MoveTextTo(double x, double y) {
    picture_.MoveTextTo(x, y);
    if (copy_) copy_->MoveTextTo(x, y);
}

void CanvasPair::PrintText(std::string_view text) {
    picture_.PrintText(text);
    if (copy_) copy_->PrintText(text);
}

void CanvasPair::Clear() {
    picture_.Clear();
    if (copy_) copy_->Clear();
}

void CanvasPair::Save(const std::string& path) { picture_.Save(path); }

double CanvasPair::CurrentX() const { return picture_.CurrentX(); }

double CanvasPair::CurrentY() const { return picture_.CurrentY(); }

}  // namespace ruvaru2::canvas
