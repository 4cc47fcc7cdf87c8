// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/replayed_copy.h"

#include <limits>

namespace ruvaru2::canvas {

void ReplayedCopy::Make() {
    image_ = std::make_unique<KeptImage>(width_, height_, ratio_);
    if (scaled_) image_->SetScale(scale_[0], scale_[1], scale_[2], scale_[3]);
}

void ReplayedCopy::SetRatio(int ratio, const Replay& replay) {
    if (ratio < 1) ratio = 1;
    if (ratio == ratio_ && (image_ || waiting_ || ratio == 1)) return;
    ratio_ = ratio;
    image_.reset();
    waiting_ = false;
    if (ratio == 1) return;
    Make();
    if (!replay || !replay(*image_)) {
        image_.reset();
        waiting_ = true;
        return;
    }
    image_->TakeDirty();
}

void ReplayedCopy::SetScale(double left, double top, double right, double bottom) {
    scale_[0] = left, scale_[1] = top, scale_[2] = right, scale_[3] = bottom;
    scaled_ = true;
    if (image_) image_->SetScale(left, top, right, bottom);
}

void ReplayedCopy::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    if (image_) image_->DrawLine(x1, y1, x2, y2, colour);
}

void ReplayedCopy::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    if (image_) image_->DrawCircle(x, y, radius, colour);
}

void ReplayedCopy::SetPoint(double x, double y, core::Rgb colour) {
    if (image_) image_->SetPoint(x, y, colour);
}

void ReplayedCopy::SetPoints(const double* x, const double* y, std::size_t count,
                             core::Rgb colour) {
    if (image_) image_->SetPoints(x, y, count, colour);
}

core::Canvas::Range ReplayedCopy::PointRangeX() const {
    if (image_) return image_->PointRangeX();
    constexpr double inf = std::numeric_limits<double>::infinity();
    return {inf, -inf};
}

void ReplayedCopy::MoveTextTo(double x, double y) {
    if (image_) image_->MoveTextTo(x, y);
}

void ReplayedCopy::PrintText(std::string_view text) {
    if (image_) image_->PrintText(text);
}

// After a clear the copy is whole again, however it was made.
void ReplayedCopy::Clear() {
    if (waiting_) {
        waiting_ = false;
        Make();
    }
    if (image_) image_->Clear();
}

}  // namespace ruvaru2::canvas
