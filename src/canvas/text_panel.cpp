// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/text_panel.h"

#include "core/panel_sizes.h"
#include "canvas/glyph_cache.h"
#include "canvas/glyph_table.h"
#include "canvas/kept_image.h"
#include "canvas/saved_file.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <unordered_set>
#include <vector>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

namespace ruvaru2::canvas {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// One line of text where a kept image would start it: pen and line top in
// whole pixels.
struct Line {
    int penX, top;
    std::string text;
};

std::string LineKey(const Line& line) {
    return std::to_string(line.penX) + ',' + std::to_string(line.top) + ',' + line.text;
}

}  // namespace

struct TextPanel::Impl {
    Impl(int w, int h) : width(w), height(h) {}

    const int width;
    const int height;
    std::vector<Line> lines;
    int printedRight = 0;
    // Printing a line again where it stands changes no pixel, and every
    // report prints all its blocks again; such a line is kept once.
    std::unordered_set<std::string> keys;
    QRect dirty;
    mutable std::unique_ptr<GlyphCache> glyphs;
    // The whole panel's pixels, once something other than text is drawn.
    std::unique_ptr<KeptImage> pixels;

    QRect Bounds() const { return {0, 0, width, height}; }
    // Whether a line can reach rows from top to bottom.
    static bool Reaches(const Line& line, int top, int bottom) {
        return line.top + kGlyphBelow >= top && line.top - kGlyphAbove <= bottom;
    }

    GlyphCache& Glyphs() const {
        if (!glyphs) glyphs = std::make_unique<GlyphCache>(1, &BuiltInGlyphs());
        return *glyphs;
    }

    void AddLine(std::string_view text, int penX, int top);
    // rightEdge: the panel's width for its own pixels, further for a view.
    void DrawLine(const Line& line, QImage& target, const QRect& area, int rightEdge) const;
    KeptImage& Pixels(const TextPanel& panel);

    // A glyph's reach around its line, as in the kept image.
    static constexpr int kGlyphAbove = GlyphCache::kMargin;
    static constexpr int kGlyphBelow = core::kTextLineHeight + GlyphCache::kMargin;
    static constexpr int kGlyphLeft = GlyphCache::kMargin;
};

void TextPanel::Impl::AddLine(std::string_view text, int penX, int top) {
    Line line{penX, top, std::string(text)};
    if (!keys.insert(LineKey(line)).second) return;
    int right = line.penX;
    ForEachGlyph(Glyphs(), line.text, line.penX, INT_MAX / 2,
                 [&](char32_t, const Glyph& glyph, int pen) { right = pen + glyph.advance; });
    printedRight = std::max(printedRight, right + kGlyphLeft);
    // A view wider than the panel shows the rest of the line too.
    const int dirtyRight = std::max(width, printedRight);
    dirty |= QRect(0, line.top - kGlyphAbove, dirtyRight, kGlyphBelow + kGlyphAbove + 1) &
             QRect(0, 0, dirtyRight, height);
    lines.push_back(std::move(line));
}

// The glyphs' runs clipped to the panel, as the kept image writes them, and
// then to the area the target shows.
void TextPanel::Impl::DrawLine(const Line& line, QImage& target, const QRect& area,
                               int rightEdge) const {
    if (!Reaches(line, area.top(), area.bottom())) return;
    const int fromY = std::max(area.top(), 0), toY = std::min(area.bottom(), height - 1);
    const int fromX = std::max(area.left(), 0), toX = std::min(area.right() + 1, rightEdge);
    ForEachGlyph(Glyphs(), line.text, line.penX, rightEdge + kGlyphLeft,
                 [&](char32_t, const Glyph& glyph, int pen) {
                     for (const Glyph::Run& run : glyph.runs) {
                         const int y = line.top + run.dy;
                         if (y < fromY || y > toY) continue;
                         const int from = std::max(pen + run.dx, fromX);
                         const int to = std::min(pen + run.dx + run.length, toX);
                         if (from >= to) continue;
                         auto* row = reinterpret_cast<QRgb*>(target.scanLine(y - area.top()));
                         std::fill(row + (from - area.left()), row + (to - area.left()), kBlack);
                     }
                 });
}

// The text so far is printed on the kept image at its pixel places, with
// the panel's scale for what is drawn next.
KeptImage& TextPanel::Impl::Pixels(const TextPanel& panel) {
    if (pixels) return *pixels;
    pixels = std::make_unique<KeptImage>(width, height);
    for (const Line& line : lines) pixels->PrintLine(line.text, line.penX, line.top);
    pixels->SetScale(panel.left(), panel.top(), panel.right(), panel.bottom());
    pixels->TakeDirty();
    return *pixels;
}

TextPanel::TextPanel(int width, int height)
    : TextLayout(width, height, 1), impl_(std::make_unique<Impl>(width, height)) {
    assert(width > 0 && height > 0);
}

TextPanel::~TextPanel() = default;

void TextPanel::ScaleChanged() {
    if (impl_->pixels) impl_->pixels->SetScale(left(), top(), right(), bottom());
}

void TextPanel::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    impl_->Pixels(*this).DrawLine(x1, y1, x2, y2, colour);
}

void TextPanel::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    impl_->Pixels(*this).DrawCircle(x, y, radius, colour);
}

void TextPanel::SetPoint(double x, double y, core::Rgb colour) {
    impl_->Pixels(*this).SetPoint(x, y, colour);
}

// Drawn on the pixels before a repeat is dropped: it may stand over a line
// drawn since.
void TextPanel::PrintLine(std::string_view line, int penX, int top) {
    if (impl_->pixels) impl_->pixels->PrintLine(line, penX, top);
    impl_->AddLine(line, penX, top);
}

void TextPanel::Clear() {
    Impl& d = *impl_;
    d.lines.clear();
    d.keys.clear();
    d.pixels.reset();
    d.dirty = d.Bounds() | QRect(0, 0, d.printedRight, d.height);
    d.printedRight = 0;
    ForgetText();
}

void TextPanel::Save(const std::string& path) { SaveImage(Rendered(), path); }

std::string TextPanel::Text() const {
    std::vector<const Line*> order;
    for (const Line& line : impl_->lines) order.push_back(&line);
    std::stable_sort(order.begin(), order.end(), [](const Line* a, const Line* b) {
        return a->top != b->top ? a->top < b->top : a->penX < b->penX;
    });
    std::string text;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) text += order[i]->top == order[i - 1]->top ? " " : "\n";
        text += order[i]->text;
    }
    if (!text.empty()) text += '\n';
    return text;
}

QImage TextPanel::Rendered(const QRect& area) const {
    const Impl& d = *impl_;
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(kWhite);
    if (d.pixels) {
        const QRect shown = area & d.Bounds();
        if (shown.isEmpty()) return image;
        QPainter painter(&image);
        painter.drawImage(shown.topLeft() - area.topLeft(), d.pixels->image(), shown);
        return image;
    }
    for (const Line& line : d.lines) d.DrawLine(line, image, area, d.width);
    return image;
}

QImage TextPanel::Rendered() const { return Rendered(impl_->Bounds()); }

void TextPanel::Paint(QPainter& painter, const QRect& area) const {
    const QPaintDevice* device = painter.device();
    Paint(painter, area, device ? device->devicePixelRatioF() : 1);
}

void TextPanel::Paint(QPainter& painter, const QRect& area, double ratio) const {
    const Impl& d = *impl_;
    if (d.pixels) {
        painter.drawImage(area.topLeft(), Rendered(area));
        return;
    }
    if (ratio == 1) {
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(kWhite);
        for (const Line& line : d.lines) d.DrawLine(line, image, area, INT_MAX / 2);
        painter.drawImage(area.topLeft(), image);
        return;
    }
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area & QRect(0, 0, std::max(d.width, d.printedRight), d.height));
    const QFont font = GlyphCache::TextFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(font).ascent();
    for (const Line& line : d.lines) {
        if (!d.Reaches(line, area.top(), area.bottom())) continue;
        // Each character at the pen the masks use, so the text stands where
        // it stands at one pixel per pixel.
        ForEachGlyph(d.Glyphs(), line.text, line.penX, area.right() + Impl::kGlyphLeft,
                     [&](char32_t code, const Glyph& glyph, int pen) {
                         if (!glyph.runs.empty() && pen + glyph.right >= area.left())
                             painter.drawText(QPoint(pen, line.top + ascent),
                                              QString::fromUcs4(&code, 1));
                     });
    }
    painter.restore();
}

QRect TextPanel::TakeDirty() {
    Impl& d = *impl_;
    QRect dirty = d.dirty;
    if (d.pixels) dirty |= d.pixels->TakeDirty();
    d.dirty = QRect();
    return dirty;
}

}  // namespace ruvaru2::canvas

namespace ruvaru2::canvas {

int TextPanel::PrintedRight() const { return impl_->printedRight; }

}  // namespace ruvaru2::canvas
