// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "canvas/kept_image.h"
#include "core/canvas.h"

namespace ruvaru2::canvas {

// The drawing again at a whole number of pixels a pixel, only to be shown:
// at a window zoom or a screen's pixel ratio the scene is drawn at that
// resolution, never enlarged. A copy at a new ratio starts from the drawing
// so far, drawn again by whoever kept it. With no copy nothing shows: the
// point range is empty and no text may show.
class ReplayedCopy : public core::ForwardingCanvas {
public:
    // Draws the drawing since the last clear on a canvas; false if it cannot.
    using Replay = std::function<bool(core::Canvas&)>;

    ReplayedCopy(int width, int height);

    // 1 or less: no copy. Without a replay the copy waits for the next clear.
    void SetRatio(int ratio, const Replay& replay);
    // The copy, or null.
    KeptImage* image() const { return image_.get(); }

    // Kept for a copy made later.
    void SetScale(double left, double top, double right, double bottom) override;
    void Clear() override;
    // Never a file: the picture it copies is.
    void Save(const std::string&) override {}

private:
    void Make();
    void Drop();

    const int width_, height_;
    int ratio_ = 1;
    bool waiting_ = false;  // a copy to make at the next clear
    std::unique_ptr<KeptImage> image_;
    double scale_[4] = {0, 0, 0, 0};
    bool scaled_ = false;
};

}  // namespace ruvaru2::canvas
