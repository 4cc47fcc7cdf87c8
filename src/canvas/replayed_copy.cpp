// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/replayed_copy.h"

#include <limits>

namespace ruvaru2::canvas {

namespace {

// Where the drawing goes while there is no copy: nothing of it shows.
class NoCopy : public core::BlankCanvas {
public:
    void SetPoints(const double*, const double*, std::size_t, core::Rgb) override {}
    Range PointRangeX() const override {
        constexpr double inf = std::numeric_limits<double>::infinity();
        // The first bound lies above the second, so no number falls between them.
        return {inf, -inf};
    }
    bool TextMayShow() const override { return false; }
};

NoCopy noCopy;

}  // namespace

ReplayedCopy::ReplayedCopy(int width, int height)
    : ForwardingCanvas(noCopy), width_(width), height_(height) {}

void ReplayedCopy::Make() {
    image_ = std::make_unique<KeptImage>(width_, height_, ratio_);
    Retarget(*image_);
    // A new image starts with the default scale, so the last one set here is passed on before
    // anything is drawn.
    if (scaled_) image_->SetScale(scale_[0], scale_[1], scale_[2], scale_[3]);
}

void ReplayedCopy::Drop() {
    // Retargeted first, so that calls are never forwarded to a destroyed image.
    Retarget(noCopy);
    image_.reset();
}

void ReplayedCopy::SetRatio(int ratio, const Replay& replay) {
    if (ratio < 1) ratio = 1;
    // Asking for 2 again while waiting returns here, without trying the replay again.
    if (ratio == ratio_ && (image_ || waiting_ || ratio == 1)) return;
    ratio_ = ratio;
    Drop();
    waiting_ = false;
    if (ratio == 1) return;
    Make();
    // The replay draws straight on the image, bypassing scale_. One that fails may have drawn a
    // part, so the image is dropped.
    if (!replay || !replay(*image_)) {
        Drop();
        waiting_ = true;
        return;
    }
    image_->TakeDirty();
}

void ReplayedCopy::SetScale(double left, double top, double right, double bottom) {
    scale_[0] = left, scale_[1] = top, scale_[2] = right, scale_[3] = bottom;
    scaled_ = true;
    ForwardingCanvas::SetScale(left, top, right, bottom);
}

// After a clear the copy is whole again, however it was made.
void ReplayedCopy::Clear() {
    if (waiting_) {
        waiting_ = false;
        // Made before the clear is forwarded, so that the clear reaches the new image.
        Make();
    }
    ForwardingCanvas::Clear();
}

}  // namespace ruvaru2::canvas
