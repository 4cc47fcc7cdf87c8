#include "canvas/text_panel.h"

#include "core/panel_sizes.h"
#include "canvas/glyph_cache.h"
#include "canvas/kept_image.h"
#include "canvas/saved_file.h"
#include "canvas/utf8.h"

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

// How far a glyph reaches around its line's pen box, as in the kept image.
constexpr int kGlyphAbove = GlyphCache::kMargin;
constexpr int kGlyphBelow = core::kTextLineHeight + GlyphCache::kMargin;
constexpr int kGlyphLeft = GlyphCache::kMargin;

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
    Impl(int w, int h) : width(w), height(h), right(w), bottom(h) {}

    const int width;
    const int height;
    double left = 0, top = 0, right, bottom;
    double textX = 0, textY = 0;
    int printedBottom = 0;
    std::vector<Line> lines;
    // Printing a line again where it stands changes no pixel, and every
    // report prints all its blocks again; such a line is kept once.
    std::unordered_set<std::string> keys;
    QRect dirty;
    mutable std::unique_ptr<GlyphCache> glyphs;
    // The whole panel's pixels, once something other than text is drawn.
    std::unique_ptr<KeptImage> pixels;

    QRect Bounds() const { return {0, 0, width, height}; }

    // The arithmetic of the kept image, operation for operation, so that a
    // line lands on the same pixel.
    double ToPixelX(double x) const { return (x - left) * width / (right - left); }
    double ToPixelY(double y) const { return (y - top) * height / (bottom - top); }

    GlyphCache& Glyphs() const {
        if (!glyphs) glyphs = std::make_unique<GlyphCache>();
        return *glyphs;
    }

    void AddLine(std::string_view text, double px, double py);
    void DrawLine(const Line& line, QImage& target, const QRect& area) const;
    KeptImage& Pixels();
};

void TextPanel::Impl::AddLine(std::string_view text, double px, double py) {
    if (text.empty()) return;
    if (!(py + kGlyphBelow > 0 && py - kGlyphAbove < height)) return;
    if (!(px < width && px > -1e7)) return;
    Line line{static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)),
              std::string(text)};
    if (!keys.insert(LineKey(line)).second) return;
    const int bottom = std::clamp(line.top + core::kTextLineHeight, 0, height);
    printedBottom = std::max(printedBottom, bottom);
    dirty |= QRect(0, line.top - kGlyphAbove, width, kGlyphBelow + kGlyphAbove + 1) & Bounds();
    lines.push_back(std::move(line));
}

// The glyphs' runs clipped to the panel, as the kept image writes them, and
// then to the area the target shows.
void TextPanel::Impl::DrawLine(const Line& line, QImage& target, const QRect& area) const {
    if (line.top + kGlyphBelow < area.top() || line.top - kGlyphAbove > area.bottom()) return;
    GlyphCache& cache = Glyphs();
    const int fromY = std::max(area.top(), 0), toY = std::min(area.bottom(), height - 1);
    const int fromX = std::max(area.left(), 0), toX = std::min(area.right() + 1, width);
    int penX = line.penX;
    const std::string_view text = line.text;
    for (std::size_t i = 0; i < text.size() && penX < width + kGlyphLeft;) {
        const Glyph& glyph = cache.Find(NextCodePoint(text, i));
        for (const Glyph::Run& run : glyph.runs) {
            const int y = line.top + run.dy;
            if (y < fromY || y > toY) continue;
            const int from = std::max(penX + run.dx, fromX);
            const int to = std::min(penX + run.dx + run.length, toX);
            if (from >= to) continue;
            auto* row = reinterpret_cast<QRgb*>(target.scanLine(y - area.top()));
            std::fill(row + (from - area.left()), row + (to - area.left()), kBlack);
        }
        penX += glyph.advance;
    }
}

// The text so far is printed on the kept image at its pixel places, then
// the scale and the text position are given back.
KeptImage& TextPanel::Impl::Pixels() {
    if (pixels) return *pixels;
    pixels = std::make_unique<KeptImage>(width, height);
    pixels->SetScale(0, 0, width, height);
    for (const Line& line : lines) {
        pixels->MoveTextTo(line.penX, line.top);
        pixels->PrintText(line.text);
    }
    pixels->SetScale(left, top, right, bottom);
    pixels->MoveTextTo(textX, textY);
    pixels->TakeDirty();
    return *pixels;
}

TextPanel::TextPanel(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {
    assert(width > 0 && height > 0);
}

TextPanel::~TextPanel() = default;

void TextPanel::SetScale(double left, double top, double right, double bottom) {
    impl_->left = left;
    impl_->top = top;
    impl_->right = right;
    impl_->bottom = bottom;
    if (impl_->pixels) impl_->pixels->SetScale(left, top, right, bottom);
}

void TextPanel::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    impl_->Pixels().DrawLine(x1, y1, x2, y2, colour);
}

void TextPanel::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    impl_->Pixels().DrawCircle(x, y, radius, colour);
}

void TextPanel::SetPoint(double x, double y, core::Rgb colour) {
    impl_->Pixels().SetPoint(x, y, colour);
}

void TextPanel::MoveTextTo(double x, double y) {
    impl_->textX = x;
    impl_->textY = y;
    if (impl_->pixels) impl_->pixels->MoveTextTo(x, y);
}

void TextPanel::PrintText(std::string_view text) {
    Impl& d = *impl_;
    if (d.pixels) d.pixels->PrintText(text);
    const double px = d.ToPixelX(d.textX);
    const double py = d.ToPixelY(d.textY);
    int lines = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n");
        const double lineTop = py + static_cast<double>(lines) * core::kTextLineHeight;
        d.AddLine(text.substr(0, end), lines == 0 ? px : 0.0, lineTop);
        ++lines;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    d.textX = d.left;
    d.textY += lines * core::kTextLineHeight * (d.bottom - d.top) / d.height;
}

void TextPanel::Clear() {
    Impl& d = *impl_;
    d.lines.clear();
    d.keys.clear();
    d.pixels.reset();
    d.printedBottom = 0;
    d.dirty = d.Bounds();
    d.textX = d.left;
    d.textY = d.top;
}

void TextPanel::Save(const std::string& path) { SaveImage(Rendered(), path); }

double TextPanel::CurrentX() const { return impl_->textX; }

double TextPanel::CurrentY() const { return impl_->textY; }

int TextPanel::width() const { return impl_->width; }

int TextPanel::height() const { return impl_->height; }

int TextPanel::PrintedBottom() const { return impl_->printedBottom; }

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
    for (const Line& line : d.lines) d.DrawLine(line, image, area);
    return image;
}

QImage TextPanel::Rendered() const { return Rendered(impl_->Bounds()); }

void TextPanel::Paint(QPainter& painter, const QRect& area) const {
    const Impl& d = *impl_;
    const QPaintDevice* device = painter.device();
    const double ratio = device ? device->devicePixelRatioF() : 1;
    if (ratio == 1 || d.pixels) {
        painter.drawImage(area.topLeft(), Rendered(area));
        return;
    }
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area & d.Bounds());
    const QFont font = GlyphCache::TextFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(font).ascent();
    GlyphCache& cache = d.Glyphs();
    for (const Line& line : d.lines) {
        if (line.top + kGlyphBelow < area.top() || line.top - kGlyphAbove > area.bottom()) continue;
        int penX = line.penX;
        const std::string_view text = line.text;
        for (std::size_t i = 0; i < text.size() && penX < area.right() + kGlyphLeft;) {
            const char32_t code = NextCodePoint(text, i);
            const Glyph& glyph = cache.Find(code);
            // Each character at the pen the masks use, so the text stands
            // where it stands at one pixel per pixel.
            if (!glyph.runs.empty() && penX + glyph.right >= area.left())
                painter.drawText(QPoint(penX, line.top + ascent), QString::fromUcs4(&code, 1));
            penX += glyph.advance;
        }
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
