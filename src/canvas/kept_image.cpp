// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/kept_image.h"

#include "core/checked.h"
#include "core/panel_sizes.h"
#include "canvas/glyph_cache.h"
#include "canvas/glyph_table.h"
#include "canvas/saved_file.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace ruvaru2::canvas {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Past this many pixels from the image a double no longer resolves single
// pixels, so a circle that far away or that large is not drawn at all.
constexpr double kFar = 1e13;

QRgb ToQRgb(core::Rgb c) { return qRgb(c.r, c.g, c.b); }

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// n pixels of one colour from p on, four at a store: the grid's rows are
// most of a frame's pixels.
void FillPixels(QRgb* p, int n, QRgb rgb) {
    const QRgb four[4] = {rgb, rgb, rgb, rgb};
    for (; n >= 4; n -= 4, p += 4) std::memcpy(p, four, sizeof four);
    for (; n > 0; --n) *p++ = rgb;
}

}  // namespace

struct KeptImage::Impl {
    Impl(int w, int h, int r)
        : image(w * r, h * r, QImage::Format_RGB32),
          width(w * r),
          height(h * r),
          ratio(r),
          right(w),
          bottom(h) {
        image.fill(kWhite);
    }

    QImage image;
    const int width;
    const int height;
    const int ratio;
    // The scale again, for the drawing's own arithmetic.
    double left = 0, top = 0, right, bottom;
    int dirtyLeft = INT_MAX, dirtyTop = INT_MAX, dirtyRight = INT_MIN, dirtyBottom = INT_MIN;
    // Made at the first text, so a canvas can exist before the application.
    std::unique_ptr<GlyphCache> glyphs;
    const qsizetype stride = image.bytesPerLine();

    double ToPixelX(double x) const { return (x - left) * width / (right - left); }
    double ToPixelY(double y) const { return (y - top) * height / (bottom - top); }

    // The pixel column or row of a point, or -1 outside the image.
    int CellX(double x) const { return Cell(ToPixelX(x), width); }
    int CellY(double y) const { return Cell(ToPixelY(y), height); }
    static int Cell(double p, int size) { return p >= 0 && p < size ? static_cast<int>(p) : -1; }

    // The pixels to write, detached from any copy of the image, so a copy
    // never sees later drawing.
    uchar* Pixels() { return image.bits(); }

    QRgb* Row(uchar* pixels, int y) const {
        return reinterpret_cast<QRgb*>(pixels + static_cast<qsizetype>(y) * stride);
    }

    void Touch(int x0, int y0, int x1, int y1) {
        dirtyLeft = std::min(dirtyLeft, x0);
        dirtyTop = std::min(dirtyTop, y0);
        dirtyRight = std::max(dirtyRight, x1);
        dirtyBottom = std::max(dirtyBottom, y1);
    }

    // The pixels a run of points sets: offsets in the image, in pixels.
    struct PointPixels {
        std::vector<qsizetype> pixels;
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    };
    struct PointsMemo {
        std::vector<double> x, y;
        double left = 0, top = 0, right = 0, bottom = 0;
        std::shared_ptr<const PointPixels> run;
    } memo;
    bool Remembers(const double* x, const double* y, std::size_t count) const;
    void Remember(const double* x, const double* y, std::size_t count);

    // An operation as it will be drawn, in pixels.
    struct Op {
        enum Kind : std::uint8_t { Line, Circle, Point, Points, Text, Fill };
        Kind kind = Line;
        QRgb rgb = 0;
        double a = 0, b = 0, c = 0, d = 0;  // a line's ends; a circle's centre and radius
        int x = 0, y = 0;                   // a point's pixel; a text's pen and top
        std::uint32_t at = 0, size = 0;     // a text's bytes, a run's place in runs
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    std::vector<Op> ops;
    std::string texts;
    std::vector<std::shared_ptr<const PointPixels>> runs;
    std::string_view Text(const Op& op) const { return {texts.data() + op.at, op.size}; }
    void MakeRoom();
    void Hold(const Op& op);
    void Draw(std::size_t end);
    void DrawFirst(std::size_t end);
    std::uint64_t Hash(const Op& op) const;
    bool Same(const Op& p, const Op& q) const;
    // Scratch of DrawFirst.
    std::vector<std::uint32_t> table, order;
    // The picture as it stood at Keep: the first ops.heldAt ops held, or
    // the image made when they were drawn and more after them.
    bool held = false;
    std::size_t heldAt = 0;
    QImage heldImage;

    bool ClipToImage(double& x1, double& y1, double& x2, double& y2) const;
    void Segment(int x1, int y1, int x2, int y2, QRgb rgb);
    void Line(double ax, double ay, double bx, double by, QRgb rgb);
    void Circle(double cx, double cy, double rp, QRgb rgb);
    void Points(const PointPixels& run, QRgb rgb);
    void TextLine(std::string_view line, int penX, int top, int glyphLeft);
};

namespace {

// Where a segment from (x, y) along (dx, dy) enters and leaves the closed
// pixel box [0, width] x [0, height], as parameters measured from (x, y),
// with the edge that set each (-1 for none). Liang-Barsky.
struct Crossing {
    double tIn = 0, tOut = 1;
    int edgeIn = -1, edgeOut = -1;  // 0 left, 1 right, 2 top, 3 bottom
};

bool Cross(double x, double y, double dx, double dy, int width, int height, Crossing& c) {
    const auto clip = [&](double p, double q, int edge) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > c.tOut) return false;
            if (r > c.tIn) c.tIn = r, c.edgeIn = edge;
        } else {
            if (r < c.tIn) return false;
            if (r < c.tOut) c.tOut = r, c.edgeOut = edge;
        }
        return true;
    };
    return clip(-dx, x, 0) && clip(dx, width - x, 1) && clip(-dy, y, 2) && clip(dy, height - y, 3);
}

// A point of the segment at parameter t from (x, y), its edge coordinate set
// exactly, and a bound of the rounding error left in the other coordinate.
struct ClipPoint {
    double x, y, error;
};

ClipPoint PointAt(double x, double y, double dx, double dy, double t, int edge, int width,
                  int height) {
    if (edge < 0 && t == 0) return {x, y, 0};
    constexpr double kEps = 8 * std::numeric_limits<double>::epsilon();
    ClipPoint p{x + t * dx, y + t * dy, 0};
    const double errorX = kEps * (std::fabs(x) + std::fabs(t * dx));
    const double errorY = kEps * (std::fabs(y) + std::fabs(t * dy));
    switch (edge) {
        case 0: p.x = 0, p.error = errorY; break;
        case 1: p.x = width, p.error = errorY; break;
        case 2: p.y = 0, p.error = errorX; break;
        case 3: p.y = height, p.error = errorX; break;
        default: p.error = std::max(errorX, errorY);
    }
    return p;
}

}  // namespace

// Each clipped end is found from both ends of the segment and the more exact
// result is kept: measured from a huge far end, the visible part would be lost
// in its rounding. A segment whose visible part no end can place to a fraction
// of a pixel (both ends huge, the line oblique) is left out.
bool KeptImage::Impl::ClipToImage(double& x1, double& y1, double& x2, double& y2) const {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (!Finite(dx, dy)) return false;
    Crossing forward, backward;
    if (!Cross(x1, y1, dx, dy, width, height, forward)) return false;
    if (!Cross(x2, y2, -dx, -dy, width, height, backward)) return false;
    const auto better = [](const ClipPoint& a, const ClipPoint& b) {
        return a.error <= b.error ? a : b;
    };
    const ClipPoint start =
        better(PointAt(x1, y1, dx, dy, forward.tIn, forward.edgeIn, width, height),
               PointAt(x2, y2, -dx, -dy, backward.tOut, backward.edgeOut, width, height));
    const ClipPoint end =
        better(PointAt(x2, y2, -dx, -dy, backward.tIn, backward.edgeIn, width, height),
               PointAt(x1, y1, dx, dy, forward.tOut, forward.edgeOut, width, height));
    constexpr double kPlaced = 0.25;
    if (!(start.error < kPlaced && end.error < kPlaced)) return false;
    x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
    return true;
}

// Bresenham from end to end, both included; the ends lie within a pixel or
// two of the image, so only those few pixels are tested away.
void KeptImage::Impl::Segment(int x1, int y1, int x2, int y2, QRgb rgb) {
    const int fromX = std::max(std::min(x1, x2), 0), toX = std::min(std::max(x1, x2), width - 1);
    const int fromY = std::max(std::min(y1, y2), 0), toY = std::min(std::max(y1, y2), height - 1);
    if (fromX > toX || fromY > toY) return;
    Touch(fromX, fromY, toX, toY);
    uchar* pixels = Pixels();
    // The grid is all rows and columns.
    if (y1 == y2) {
        FillPixels(Row(pixels, fromY) + fromX, toX - fromX + 1, rgb);
        return;
    }
    if (x1 == x2) {
        for (int y = fromY; y <= toY; ++y) Row(pixels, y)[fromX] = rgb;
        return;
    }
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    for (;;) {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(height))
            Row(pixels, y)[x] = rgb;
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
}

void KeptImage::Impl::TextLine(std::string_view line, int penX, int top, int glyphLeft) {
    if (!glyphs) glyphs = std::make_unique<GlyphCache>(ratio, &BuiltInGlyphs());
    uchar* pixels = Pixels();
    const qsizetype rowStep = stride / static_cast<qsizetype>(sizeof(QRgb));
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    const auto draw = [&](char32_t, const Glyph& glyph, int pen) {
        if (glyph.runs.empty()) return;
        if (pen + glyph.left >= 0 && pen + glyph.right < width && top + glyph.top >= 0 &&
            top + glyph.bottom < height) {
            // Wholly inside, the common case: no test per run.
            QRgb* origin = Row(pixels, top) + pen;
            for (const Glyph::Run& run : glyph.runs) {
                QRgb* p = origin + run.dy * rowStep + run.dx;
                for (int k = 0; k < run.length; ++k) p[k] = kBlack;
            }
            x0 = std::min(x0, pen + glyph.left);
            x1 = std::max(x1, pen + glyph.right);
            y0 = std::min(y0, top + glyph.top);
            y1 = std::max(y1, top + glyph.bottom);
            return;
        }
        for (const Glyph::Run& run : glyph.runs) {
            const int y = top + run.dy;
            if (static_cast<unsigned>(y) >= static_cast<unsigned>(height)) continue;
            const int from = std::max(pen + run.dx, 0);
            const int to = std::min(pen + run.dx + run.length, width);
            if (from >= to) continue;
            std::fill(Row(pixels, y) + from, Row(pixels, y) + to, kBlack);
            x0 = std::min(x0, from);
            x1 = std::max(x1, to - 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    };
    ForEachGlyph(*glyphs, line, penX, width + glyphLeft, draw);
    if (x0 <= x1) Touch(x0, y0, x1, y1);
}

KeptImage::KeptImage(int width, int height, int ratio)
    : TextLayout(width, height, ratio), impl_(std::make_unique<Impl>(width, height, ratio)) {
    assert(width > 0 && height > 0 && ratio > 0);
}

KeptImage::~KeptImage() = default;

void KeptImage::ScaleChanged() {
    impl_->left = left();
    impl_->top = top();
    impl_->right = right();
    impl_->bottom = bottom();
}

void KeptImage::Impl::Line(double ax, double ay, double bx, double by, QRgb rgb) {
    if (!ClipToImage(ax, ay, bx, by)) return;
    // After clipping the ends are on or inside the box up to rounding; the
    // clamp only keeps the int conversion defined.
    const auto toInt = [](double v, int size) {
        return static_cast<int>(std::floor(std::clamp(v, -2.0, size + 2.0)));
    };
    Segment(toInt(ax, width), toInt(ay, height), toInt(bx, width), toInt(by, height), rgb);
}

// The outline of a circle about the centre pixel with a whole radius R: where
// the circle is flatter than 45 degrees, one pixel per column at the rounded
// height; where it is steeper, one per row. Only the columns and rows of the
// image are visited, so a huge circle costs no more than a small one.
void KeptImage::Impl::Circle(double cx, double cy, double rp, QRgb rgb) {
    const auto ccx = static_cast<std::int64_t>(std::floor(cx));
    const auto ccy = static_cast<std::int64_t>(std::floor(cy));
    const auto r = static_cast<std::int64_t>(std::llround(rp));
    const std::int64_t w = width, h = height;

    // Nothing shows when the image lies wholly inside or outside the ring.
    const double nearX = static_cast<double>(std::clamp<std::int64_t>(ccx, 0, w - 1) - ccx);
    const double nearY = static_cast<double>(std::clamp<std::int64_t>(ccy, 0, h - 1) - ccy);
    const double farX = static_cast<double>(std::max(ccx, w - 1 - ccx));
    const double farY = static_cast<double>(std::max(ccy, h - 1 - ccy));
    const double rd = static_cast<double>(r);
    if (rd < std::hypot(nearX, nearY) - 1 || rd > std::hypot(farX, farY) + 1) return;

    uchar* pixels = Pixels();
    std::int64_t x0 = w, y0 = h, x1 = -1, y1 = -1;
    const auto plot = [&](std::int64_t px, std::int64_t py) {
        if (px < 0 || px >= w || py < 0 || py >= h) return;
        Row(pixels, static_cast<int>(py))[px] = rgb;
        x0 = std::min(x0, px), y0 = std::min(y0, py);
        x1 = std::max(x1, px), y1 = std::max(y1, py);
    };
    // The other coordinate at offset a from the centre, for 0 <= a <= r.
    const auto across = [&](std::int64_t a) {
        const double s = std::sqrt(static_cast<double>(r - a) * static_cast<double>(r + a));
        return static_cast<std::int64_t>(std::llround(s));
    };
    // The 45-degree point lies at r / sqrt(2); beyond it across(a) < a.
    const std::int64_t reach = std::min(r, static_cast<std::int64_t>(rd * 0.7071067811865476) + 2);

    for (std::int64_t dx = std::max(-reach, -ccx); dx <= std::min(reach, w - 1 - ccx); ++dx) {
        const std::int64_t a = dx < 0 ? -dx : dx;
        const std::int64_t b = across(a);
        if (b < a) continue;
        plot(ccx + dx, ccy + b);
        plot(ccx + dx, ccy - b);
    }
    for (std::int64_t dy = std::max(-reach, -ccy); dy <= std::min(reach, h - 1 - ccy); ++dy) {
        const std::int64_t a = dy < 0 ? -dy : dy;
        const std::int64_t b = across(a);
        if (b < a) continue;
        plot(ccx + b, ccy + dy);
        plot(ccx - b, ccy + dy);
    }
    if (x0 <= x1)
        Touch(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
              static_cast<int>(y1));
}

void KeptImage::Impl::Points(const PointPixels& run, QRgb rgb) {
    if (run.pixels.empty()) return;
    QRgb* pixels = reinterpret_cast<QRgb*>(Pixels());
    for (const qsizetype at : run.pixels) pixels[at] = rgb;
    Touch(run.x0, run.y0, run.x1, run.y1);
}

// Every operation drawn is held back as it stands in pixels, and the
// pixels are made when someone looks at them: a run draws hundreds of
// refreshes a second and a screen shows sixty. Each pixel's colour is that
// of the last operation that covers it, so of the operations held, each is
// drawn once, at its latest place, and the picture is the same.
void KeptImage::Impl::Hold(const Op& op) { ops.push_back(op); }

// Before an operation's text or points are stored: drawing the held ones
// forgets the stores.
void KeptImage::Impl::MakeRoom() {
    if (ops.size() >= kMostHeld) Draw(ops.size());
}

std::uint64_t KeptImage::Impl::Hash(const Op& op) const {
    std::uint64_t h = std::uint64_t(op.kind) << 32 | op.rgb;
    const auto mix = [&h](std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h *= 0xbf58476d1ce4e5b9ULL;
    };
    for (const double v : {op.a, op.b, op.c, op.d}) mix(std::bit_cast<std::uint64_t>(v));
    mix(std::uint64_t(std::uint32_t(op.x)) << 32 | std::uint32_t(op.y));
    if (op.kind == Op::Text) mix(std::hash<std::string_view>()(Text(op)));
    if (op.kind == Op::Points) mix(std::uint64_t(std::uintptr_t(runs[op.at].get())));
    return h ^ h >> 31;
}

bool KeptImage::Impl::Same(const Op& p, const Op& q) const {
    if (p.kind != q.kind || p.rgb != q.rgb || p.x != q.x || p.y != q.y) return false;
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    if (bits(p.a) != bits(q.a) || bits(p.b) != bits(q.b) || bits(p.c) != bits(q.c) ||
        bits(p.d) != bits(q.d))
        return false;
    if (p.kind == Op::Text) return Text(p) == Text(q);
    if (p.kind == Op::Points) return runs[p.at] == runs[q.at];
    return true;
}

// The operations before `end` onto the pixels; the picture kept, if one is,
// first copied where they go past it.
void KeptImage::Impl::Draw(std::size_t end) {
    if (held && heldImage.isNull() && end > heldAt) {
        const std::size_t first = heldAt;
        DrawFirst(first);
        heldImage = image;
        end -= first;
    }
    DrawFirst(end);
}

// Each at its latest place among them: found from the back, and nothing
// before a whitening.
void KeptImage::Impl::DrawFirst(std::size_t end) {
    if (end == 0) return;
    std::size_t size = 16;
    while (size < 2 * end) size *= 2;
    table.assign(size, kEmpty);
    order.clear();
    for (std::size_t k = end; k-- > 0;) {
        const Op& op = ops[k];
        std::size_t at = Hash(op) & (size - 1);
        bool seen = false;
        for (; table[at] != kEmpty; at = (at + 1) & (size - 1)) {
            if (Same(ops[table[at]], op)) {
                seen = true;
                break;
            }
        }
        if (seen) continue;
        table[at] = std::uint32_t(k);
        order.push_back(std::uint32_t(k));
        if (op.kind == Op::Fill) break;
    }
    for (auto k = order.rbegin(); k != order.rend(); ++k) {
        const Op& op = ops[*k];
        switch (op.kind) {
            case Op::Line: Line(op.a, op.b, op.c, op.d, op.rgb); break;
            case Op::Circle: Circle(op.a, op.b, op.c, op.rgb); break;
            case Op::Point:
                Row(Pixels(), op.y)[op.x] = op.rgb;
                Touch(op.x, op.y, op.x, op.y);
                break;
            case Op::Points: Points(*runs[op.at], op.rgb); break;
            case Op::Text: TextLine(Text(op), op.x, op.y, int(op.a)); break;
            case Op::Fill:
                image.fill(kWhite);
                Touch(0, 0, width - 1, height - 1);
                break;
        }
    }
    ops.erase(ops.begin(), ops.begin() + std::ptrdiff_t(end));
    heldAt = heldAt > end ? heldAt - end : 0;
    if (ops.empty()) {
        texts.clear();
        runs.clear();
    }
}

void KeptImage::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    Impl& d = *impl_;
    d.MakeRoom();
    const double ax = d.ToPixelX(x1), ay = d.ToPixelY(y1);
    const double bx = d.ToPixelX(x2), by = d.ToPixelY(y2);
    if (!Finite(ax, ay) || !Finite(bx, by)) return;
    Impl::Op op;
    op.kind = Impl::Op::Line;
    op.rgb = ToQRgb(colour);
    op.a = ax, op.b = ay, op.c = bx, op.d = by;
    d.Hold(op);
}

void KeptImage::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    Impl& d = *impl_;
    d.MakeRoom();
    const double cx = d.ToPixelX(x), cy = d.ToPixelY(y);
    const double rp = std::fabs(radius * d.width / (d.right - d.left));
    if (!Finite(cx, cy) || !std::isfinite(rp)) return;
    if (std::fabs(cx) > kFar || std::fabs(cy) > kFar || rp > kFar) return;
    // Held as the pixels it sets: its centre's pixel and its whole radius,
    // so a front drawn again at a radius grown by less than half a pixel
    // is the same operation, drawn once.
    Impl::Op op;
    op.kind = Impl::Op::Circle;
    op.rgb = ToQRgb(colour);
    op.a = std::floor(cx), op.b = std::floor(cy), op.c = std::round(rp);
    d.Hold(op);
}

void KeptImage::SetPoint(double x, double y, core::Rgb colour) {
    Impl& d = *impl_;
    d.MakeRoom();
    const int ix = d.CellX(x);
    const int iy = d.CellY(y);
    if ((ix | iy) < 0) return;
    Impl::Op op;
    op.kind = Impl::Op::Point;
    op.rgb = ToQRgb(colour);
    op.x = ix, op.y = iy;
    d.Hold(op);
}

bool KeptImage::Impl::Remembers(const double* x, const double* y, std::size_t count) const {
    return memo.run && memo.x.size() == count && memo.left == left && memo.top == top &&
           memo.right == right && memo.bottom == bottom &&
           std::memcmp(memo.x.data(), x, count * sizeof(double)) == 0 &&
           std::memcmp(memo.y.data(), y, count * sizeof(double)) == 0;
}

void KeptImage::Impl::Remember(const double* x, const double* y, std::size_t count) {
    memo.x.assign(x, x + count);
    memo.y.assign(y, y + count);
    memo.left = left, memo.top = top, memo.right = right, memo.bottom = bottom;
}

// A curve's neighbouring points often fall on one pixel; it is set once.
// The pixels of the last run are kept, so a curve drawn again at every
// refresh is compared, not worked out again.
void KeptImage::SetPoints(const double* x, const double* y, std::size_t count,
                          core::Rgb colour) {
    if (count == 0) return;
    Impl& d = *impl_;
    d.MakeRoom();
    Impl::PointsMemo& memo = d.memo;
    if (!d.Remembers(x, y, count)) {
        auto run = std::make_shared<Impl::PointPixels>();
        const qsizetype rowStep = d.stride / static_cast<qsizetype>(sizeof(QRgb));
        int lastX = -1, lastY = -1;
        for (std::size_t k = 0; k < count; ++k) {
            const int ix = d.CellX(x[k]);
            const int iy = d.CellY(y[k]);
            if ((ix | iy) < 0 || (ix == lastX && iy == lastY)) continue;
            lastX = ix, lastY = iy;
            run->pixels.push_back(static_cast<qsizetype>(iy) * rowStep + ix);
            run->x0 = std::min(run->x0, ix), run->x1 = std::max(run->x1, ix);
            run->y0 = std::min(run->y0, iy), run->y1 = std::max(run->y1, iy);
        }
        memo.run = std::move(run);
        d.Remember(x, y, count);
    }
    if (memo.run->pixels.empty()) return;
    // The same run again is the same entry, so it is drawn once.
    if (d.runs.empty() || d.runs.back() != memo.run) d.runs.push_back(memo.run);
    Impl::Op op;
    op.kind = Impl::Op::Points;
    op.rgb = ToQRgb(colour);
    op.at = std::uint32_t(d.runs.size() - 1);
    d.Hold(op);
}

// The image's columns and a pixel more on either side: SetPoint still
// decides the edge pixels exactly.
core::Canvas::Range KeptImage::PointRangeX() const {
    const Impl& d = *impl_;
    const double pixel = (d.right - d.left) / d.width;
    if (!std::isfinite(pixel) || pixel == 0) return Canvas::PointRangeX();
    const double a = d.left - pixel, b = d.right + pixel;
    return {std::min(a, b), std::max(a, b)};
}

void KeptImage::PrintLine(std::string_view line, int penX, int top) {
    Impl& d = *impl_;
    d.MakeRoom();
    Impl::Op op;
    op.kind = Impl::Op::Text;
    op.x = penX, op.y = top;
    op.a = glyphLeft_;
    op.at = std::uint32_t(d.texts.size());
    op.size = std::uint32_t(line.size());
    d.texts.append(line);
    d.Hold(op);
}

void KeptImage::Clear() {
    Impl& d = *impl_;
    d.MakeRoom();
    Impl::Op op;
    op.kind = Impl::Op::Fill;
    op.rgb = kWhite;
    d.Hold(op);
    ForgetText();
}

void KeptImage::Save(const std::string& path) { SaveImage(image(), path); }

const QImage& KeptImage::image() const {
    Impl& d = *impl_;
    d.Draw(d.ops.size());
    return d.image;
}

QRect KeptImage::TakeDirty() {
    Impl& d = *impl_;
    d.Draw(d.ops.size());
    if (d.dirtyLeft > d.dirtyRight) return {};
    const QRect dirty(QPoint(d.dirtyLeft, d.dirtyTop), QPoint(d.dirtyRight, d.dirtyBottom));
    d.dirtyLeft = d.dirtyTop = INT_MAX;
    d.dirtyRight = d.dirtyBottom = INT_MIN;
    return dirty;
}

bool KeptImage::Changed() const {
    const Impl& d = *impl_;
    return !d.ops.empty() || d.dirtyLeft <= d.dirtyRight;
}

void KeptImage::Keep() {
    Impl& d = *impl_;
    d.held = true;
    d.heldAt = d.ops.size();
    d.heldImage = QImage();
}

QImage KeptImage::Kept() const {
    Impl& d = *impl_;
    if (!d.held) return image();
    if (d.heldImage.isNull()) {
        d.Draw(d.heldAt);
        return d.image;
    }
    return d.heldImage;
}

void KeptImage::Unkeep() {
    Impl& d = *impl_;
    d.held = false;
    d.heldImage = QImage();
}

}  // namespace ruvaru2::canvas
