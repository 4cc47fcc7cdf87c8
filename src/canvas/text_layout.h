// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/canvas.h"
#include "canvas/glyph_cache.h"
#include "canvas/utf8.h"

namespace ruvaru2::canvas {

// Calls visit(code, glyph, penX) for each character of a line whose pen
// starts at penX, moving the pen by each advance, while the pen is left of
// stopX.
template <class Visit>
void ForEachGlyph(GlyphCache& glyphs, std::string_view line, int penX, int stopX, Visit&& visit) {
    ForEachCodePoint(line, [&](char32_t code) {
        if (penX >= stopX) return false;
        const Glyph& glyph = glyphs.Find(code);
        visit(code, glyph, penX);
        penX += glyph.advance;
        return true;
    });
}

// The user scale, the text pen and the layout of printed text, shared by the
// kept image and the text panel so that a print lands on the same pixels in
// both: each line between "\r\n" starts at a whole pixel, the first at the
// pen and the others at the left edge, one line height apart.
class TextLayout : public core::Canvas {
public:
    void SetScale(double left, double top, double right, double bottom) override;
    void MoveTextTo(double x, double y) override;
    void PrintText(std::string_view text) override;
    bool TextMayShow() const override;
    double CurrentX() const override { return textX_; }
    double CurrentY() const override { return textY_; }

    // How far down text has been printed since the last clear: one past the
    // bottom row of the lowest line, within the canvas, in units of its
    // width x height; 0 when none. The report panel's scroll range ends there.
    int PrintedBottom() const { return (printedBottom_ + ratio_ - 1) / ratio_; }

    // The row of pixels, in units of width x height, where text placed at
    // user y starts.
    int RowOf(double y) const;

    // The user scale last set.
    struct Scale {
        double left, top, right, bottom;
        friend bool operator==(const Scale&, const Scale&) = default;
    };
    Scale UserScale() const { return {left_, top_, right_, bottom_}; }

protected:
    // width x height units, ratio pixels a unit each way.
    TextLayout(int width, int height, int ratio);

    // One line that may show, its pen and its top edge in pixels.
    virtual void PrintLine(std::string_view line, int penX, int top) = 0;
    virtual void ScaleChanged() {}
    // After a clear text starts at the top-left corner until it is placed.
    void ForgetText();

    double ToPixelX(double x) const { return (x - left_) * width_ / (right_ - left_); }
    double ToPixelY(double y) const { return (y - top_) * height_ / (bottom_ - top_); }
    double left() const { return left_; }
    double top() const { return top_; }
    double right() const { return right_; }
    double bottom() const { return bottom_; }

    // In pixels: the canvas, a text line's height, and how far a glyph
    // reaches above and below its line's top edge and left of its pen; a line
    // outside that band cannot show.
    const int width_, height_, ratio_;
    const int lineHeight_, glyphAbove_, glyphBelow_, glyphLeft_;

private:
    void PlaceLine(std::string_view line, double px, double py);

    double left_ = 0, top_ = 0, right_, bottom_;
    double textX_ = 0, textY_ = 0;
    int printedBottom_ = 0;
};

}  // namespace ruvaru2::canvas
