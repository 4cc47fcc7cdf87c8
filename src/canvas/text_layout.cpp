// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/text_layout.h"

#include "core/panel_sizes.h"

#include <algorithm>
#include <cmath>

namespace ruvaru2::canvas {

// Turns printed text into placed lines, from a pen kept in user units. PrintText converts the pen
// to pixels, splits the text and gives each piece to PlaceLine, which drops lines that cannot show
// and passes the rest to the derived class's PrintLine. Pixel sizes include the ratio, while the
// default scale stays in width x height units.
TextLayout::TextLayout(int width, int height, int ratio)
    : width_(width * ratio),
      height_(height * ratio),
      ratio_(ratio),
      lineHeight_(core::kTextLineHeight * ratio),
      glyphAbove_(GlyphCache::kMargin * ratio),
      glyphBelow_(lineHeight_ + GlyphCache::kMargin * ratio),
      glyphLeft_(GlyphCache::kMargin * ratio),
      right_(width),
      bottom_(height) {}

void TextLayout::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    ScaleChanged();
}

void TextLayout::MoveTextTo(double x, double y) {
    textX_ = x;
    textY_ = y;
}

void TextLayout::PrintText(std::string_view text) {
    const double px = ToPixelX(textX_);
    const double py = ToPixelY(textY_);
    int lines = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n");
        const double lineTop = py + static_cast<double>(lines) * lineHeight_;
        PlaceLine(text.substr(0, end), lines == 0 ? px : 0.0, lineTop);
        ++lines;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    textX_ = left_;
    // Two lines of 20 pixels on a 400-pixel canvas scaled 0 to 100 move the pen 2 * 20 * 100 / 400
    // = 10 units. A trailing "\r\n" counts an empty last line.
    textY_ += lines * lineHeight_ * (bottom_ - top_) / height_;
}

// The first line's own tests in PlaceLine, before it touches anything.
bool TextLayout::TextMayShow() const {
    const double px = ToPixelX(textX_);
    const double py = ToPixelY(textY_);
    return py + glyphBelow_ > 0 && py - glyphAbove_ < height_ && px < width_ && px > -1e7;
}

void TextLayout::PlaceLine(std::string_view line, double px, double py) {
    if (line.empty()) return;
    // Written as a negated test so that NaN, as from a scale of zero height, is refused before the
    // cast to int.
    if (!(py + glyphBelow_ > 0 && py - glyphAbove_ < height_)) return;
    // No line of text is ten million pixels long.
    if (!(px < width_ && px > -1e7)) return;
    const int top = static_cast<int>(std::floor(py));
    printedBottom_ = std::max(printedBottom_, std::clamp(top + lineHeight_, 0, height_));
    PrintLine(line, static_cast<int>(std::floor(px)), top);
}

int TextLayout::RowOf(double y) const {
    // At ratio 2, pixel 5.7 floors to 5, and 5 / 2 = 2.5 is cut to row 2.
    const double row = std::floor(ToPixelY(y)) / ratio_;
    return static_cast<int>(std::clamp(row, 0.0, double(height_ / ratio_)));
}

void TextLayout::ForgetText() {
    textX_ = left_;
    textY_ = top_;
    printedBottom_ = 0;
}

}  // namespace ruvaru2::canvas
