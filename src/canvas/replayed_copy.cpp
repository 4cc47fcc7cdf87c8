#include "canvas/replayed_copy.h"

namespace ruvaru2::canvas {

void ReplayedCopy::SetRatio(int ratio) {
    if (ratio < 1) ratio = 1;
    if (ratio == ratio_ && (image_ || ratio == 1)) return;
    ratio_ = ratio;
    image_.reset();
    if (ratio == 1 || overflowed_) return;
    image_ = std::make_unique<KeptImage>(width_, height_, ratio);
    for (const Op& op : ops_) Play(op, *image_);
    image_->TakeDirty();
}

void ReplayedCopy::Keep(const Op& op) {
    if (!overflowed_ && ops_.size() >= kMaxKept) {
        overflowed_ = true;
        ops_.clear();
        texts_.clear();
    }
    if (!overflowed_) ops_.push_back(op);
    if (image_) Play(op, *image_);
}

void ReplayedCopy::Play(const Op& op, core::Canvas& on) const {
    switch (op.kind) {
        case Kind::Scale: on.SetScale(op.a, op.b, op.c, op.d); break;
        case Kind::Line: on.DrawLine(op.a, op.b, op.c, op.d, op.colour); break;
        case Kind::Circle: on.DrawCircle(op.a, op.b, op.c, op.colour); break;
        case Kind::Point: on.SetPoint(op.a, op.b, op.colour); break;
        case Kind::Move: on.MoveTextTo(op.a, op.b); break;
        case Kind::Text: on.PrintText(texts_[op.text]); break;
        case Kind::Clear: on.Clear(); break;
    }
}

void ReplayedCopy::SetScale(double left, double top, double right, double bottom) {
    scale_[0] = left, scale_[1] = top, scale_[2] = right, scale_[3] = bottom;
    scaled_ = true;
    Keep({Kind::Scale, {}, left, top, right, bottom, 0});
}

void ReplayedCopy::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    Keep({Kind::Line, colour, x1, y1, x2, y2, 0});
}

void ReplayedCopy::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    Keep({Kind::Circle, colour, x, y, radius, 0, 0});
}

void ReplayedCopy::SetPoint(double x, double y, core::Rgb colour) {
    Keep({Kind::Point, colour, x, y, 0, 0, 0});
}

void ReplayedCopy::MoveTextTo(double x, double y) {
    x_ = x;
    y_ = y;
    Keep({Kind::Move, {}, x, y, 0, 0, 0});
}

void ReplayedCopy::PrintText(std::string_view text) {
    if (!overflowed_ && ops_.size() >= kMaxKept) {
        overflowed_ = true;
        ops_.clear();
        texts_.clear();
    }
    if (!overflowed_) {
        texts_.emplace_back(text);
        ops_.push_back({Kind::Text, {}, 0, 0, 0, 0, texts_.size() - 1});
    }
    if (image_) {
        image_->PrintText(text);
        x_ = image_->CurrentX();
        y_ = image_->CurrentY();
    }
}

// What was drawn before is gone for good: from here the copy starts again
// with the scale in force.
void ReplayedCopy::Clear() {
    ops_.clear();
    texts_.clear();
    overflowed_ = false;
    if (scaled_) ops_.push_back({Kind::Scale, {}, scale_[0], scale_[1], scale_[2], scale_[3], 0});
    Keep({Kind::Clear, {}, 0, 0, 0, 0, 0});
    if (image_) {
        x_ = image_->CurrentX();
        y_ = image_->CurrentY();
    }
    // A copy that could not be kept whole is whole again from here.
    if (!image_ && ratio_ > 1) SetRatio(ratio_);
}

}  // namespace ruvaru2::canvas
