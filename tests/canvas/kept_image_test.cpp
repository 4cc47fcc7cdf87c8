// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/kept_image.h"

#include "core/checked.h"
#include "core/panel_sizes.h"
#include "canvas/glyph_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace ruvaru2::canvas {
namespace {

constexpr core::Rgb kGrey{200, 200, 200};
constexpr core::Rgb kRed{250, 0, 0};
constexpr core::Rgb kBlue{0, 0, 250};
constexpr core::Rgb kGreen{0, 250, 0};
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

QRgb Q(core::Rgb c) { return qRgb(c.r, c.g, c.b); }

using Pixel = std::pair<int, int>;

// Every pixel that is not white, with its colour.
std::vector<std::pair<Pixel, QRgb>> Drawn(const QImage& image) {
    std::vector<std::pair<Pixel, QRgb>> drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite) drawn.push_back({{x, y}, image.pixel(x, y)});
    return drawn;
}

QRect Bounds(const QImage& image) {
    QRect bounds;
    for (const auto& [p, rgb] : Drawn(image)) bounds |= QRect(p.first, p.second, 1, 1);
    return bounds;
}

std::set<Pixel> DrawnPixels(const QImage& image) {
    std::set<Pixel> pixels;
    for (const auto& [p, rgb] : Drawn(image)) pixels.insert(p);
    return pixels;
}

// Picture1 with the experiment's grid scale: 19 pixels per unit both ways,
// x = -1 at the left edge, y = 14 at the top.
struct Picture1 {
    Picture1() { canvas.SetScale(-1, 14, 40, -4); }
    static int Px(double x) { return static_cast<int>(std::floor((x + 1) * 19)); }
    static int Py(double y) { return static_cast<int>(std::floor((14 - y) * 19)); }
    KeptImage canvas{core::kPicture1Width, core::kPicture1Height};
};

QByteArray FileStart(const QString& path, int bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(bytes);
}

TEST(KeptImage, StartsWhiteInPixelUnits) {
    KeptImage canvas(30, 20);
    EXPECT_EQ(canvas.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(canvas.image().size(), QSize(30, 20));
    EXPECT_TRUE(Drawn(canvas.image()).empty());
    canvas.SetPoint(3.7, 4.2, kRed);
    EXPECT_EQ(DrawnPixels(canvas.image()), (std::set<Pixel>{{3, 4}}));
}

TEST(KeptImage, SavedPictureInUpwardScaleHasEveryMarkInPlace) {
    Picture1 p;
    KeptImage& canvas = p.canvas;
    canvas.DrawLine(5, -3, 5, 14, kGrey);                  // a grid line, top edge included
    canvas.DrawLine(0, 0, 40, 0, core::kColourOne);         // the x axis, to the right edge
    canvas.DrawLine(10, 10, 12, 12, kBlue);                 // 45 degrees up to the right
    canvas.DrawCircle(20, 5, 1, kRed);                      // 19 pixels round
    canvas.SetPoint(30.5, 3.25, kGreen);
    canvas.MoveTextTo(25, 12);
    canvas.PrintText("Xn2(3)= 102,3");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("picture1.png");
    canvas.Save(path.toStdString());
    EXPECT_EQ(FileStart(path, 4), QByteArray("\x89PNG", 4));
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    saved = saved.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved, canvas.image());

    const auto at = [&](int x, int y) { return saved.pixel(x, y); };
    // The grid line x = 5 is column 114 from y = 14 (row 0) down to y = -3 (row 323).
    EXPECT_EQ(at(114, 0), Q(kGrey));
    EXPECT_EQ(at(114, 323), Q(kGrey));
    EXPECT_EQ(at(114, 324), kWhite);
    EXPECT_EQ(at(113, 200), kWhite);
    EXPECT_EQ(at(115, 200), kWhite);
    // The axis y = 0 is row 266 from x = 0 (column 19) to the last column.
    EXPECT_EQ(at(19, 266), Q(core::kColourOne));
    EXPECT_EQ(at(778, 266), Q(core::kColourOne));
    EXPECT_EQ(at(18, 266), kWhite);
    EXPECT_EQ(at(400, 265), kWhite);
    EXPECT_EQ(at(400, 267), kWhite);
    // The diagonal climbs one row per column, both ends included.
    for (int k = 0; k <= 38; ++k) {
        EXPECT_EQ(at(209 + k, 76 - k), Q(kBlue)) << k;
        EXPECT_EQ(at(209 + k, 75 - k), kWhite) << k;
    }
    EXPECT_EQ(at(208, 77), kWhite);
    EXPECT_EQ(at(248, 37), kWhite);
    // The circle about (399, 171): its four extremes, nothing at or around the centre.
    for (const auto& [x, y] : {Pixel{418, 171}, {380, 171}, {399, 152}, {399, 190}})
        EXPECT_EQ(at(x, y), Q(kRed)) << x << "," << y;
    for (const auto& [x, y] : {Pixel{399, 171}, {419, 171}, {417, 171}, {399, 191}})
        EXPECT_EQ(at(x, y), kWhite) << x << "," << y;
    // The point (30.5, 3.25) lands on pixel (598.5, 204.25), alone.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(at(598 + dx, 204 + dy), dx == 0 && dy == 0 ? Q(kGreen) : kWhite);
    // The label: black only, and only in its line right of (494, 38).
    int black = 0;
    for (const auto& [pixel, rgb] : Drawn(saved)) {
        if (rgb != kBlack) continue;
        ++black;
        EXPECT_GE(pixel.first, 494);
        EXPECT_LT(pixel.first, 494 + 100);
        EXPECT_GE(pixel.second, 38);
        EXPECT_LT(pixel.second, 38 + core::kTextLineHeight);
    }
    EXPECT_GT(black, 60);
}

// Every pixel of a circle lies on its radius, the outline has the circle's
// eight symmetries and no gap, and a radius of 0 is the centre pixel alone.
TEST(KeptImageCircle, OutlineIsRoundWholeAndCentred) {
    for (int radius = 0; radius <= 40; ++radius) {
        SCOPED_TRACE(testing::Message() << "radius " << radius);
        KeptImage canvas(101, 101);
        canvas.DrawCircle(50.5, 50.5, radius, kRed);
        const std::set<Pixel> ring = DrawnPixels(canvas.image());
        ASSERT_FALSE(ring.empty());
        for (const auto& [x, y] : ring) {
            const int dx = x - 50, dy = y - 50;
            EXPECT_NEAR(std::hypot(dx, dy), radius, 0.75) << dx << "," << dy;
            for (const Pixel& mirror : {Pixel{50 - dx, 50 + dy}, {50 + dx, 50 - dy},
                                        {50 + dy, 50 + dx}})
                EXPECT_TRUE(ring.count(mirror)) << dx << "," << dy;
            if (radius == 0) continue;
            int neighbours = 0;
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx)
                    if ((nx || ny) && ring.count({x + nx, y + ny})) ++neighbours;
            EXPECT_GE(neighbours, 2) << dx << "," << dy;
        }
        if (radius == 0) { EXPECT_EQ(ring, (std::set<Pixel>{{50, 50}})); }
        // The extremes, which a gap at the axes would lose.
        EXPECT_TRUE(ring.count({50 + radius, 50}));
        EXPECT_TRUE(ring.count({50, 50 - radius}));
    }
}

TEST(KeptImageCircle, RadiusIsInXUnitsAndRoundInPixels) {
    // 10 pixels per x unit, 2 per y unit: radius 1.5 is 15 pixels both ways.
    KeptImage canvas(200, 100);
    canvas.SetScale(0, 50, 20, 0);
    canvas.DrawCircle(10, 25, 1.5, kBlue);
    const std::set<Pixel> ring = DrawnPixels(canvas.image());
    for (const Pixel& p : {Pixel{115, 50}, {85, 50}, {100, 35}, {100, 65}})
        EXPECT_TRUE(ring.count(p)) << p.first << "," << p.second;
    for (const auto& [x, y] : ring) EXPECT_NEAR(std::hypot(x - 100, y - 50), 15, 0.75);
}

// A front's radius grows by a fraction of a pixel a step: the ring is at
// the nearest whole radius, around the pixel its centre falls in, whether
// it is drawn alone or after the same front a step smaller.
TEST(KeptImageCircle, TheRingIsAtTheNearestWholeRadiusAroundTheCentresPixel) {
    struct Case {
        double x, radius;
        int pixels;
    };
    const Case cases[] = {{10, 1.54, 15}, {10, 1.56, 16}, {10.04, 1.5, 15}, {10.09, 1.449, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " radius " << c.radius);
        for (const bool afterASmaller : {false, true}) {
            KeptImage canvas(200, 100);
            canvas.SetScale(0, 50, 20, 0);
            if (afterASmaller) canvas.DrawCircle(c.x, 25, c.radius - 0.01, kBlue);
            canvas.DrawCircle(c.x, 25, c.radius, kRed);
            std::set<Pixel> red;
            for (const auto& [pixel, rgb] : Drawn(canvas.image()))
                if (rgb == Q(kRed)) red.insert(pixel);
            for (const Pixel& p : {Pixel{100 + c.pixels, 50}, {100 - c.pixels, 50},
                                   {100, 50 - c.pixels}, {100, 50 + c.pixels}})
                EXPECT_TRUE(red.count(p)) << p.first << "," << p.second;
            for (const auto& [x, y] : red) EXPECT_NEAR(std::hypot(x - 100, y - 50), c.pixels, 0.75);
        }
    }
}

struct FarCircle {
    const char* what;
    double x, y, radius;
};

// In pixel units on a 60 x 40 canvas; nothing of these can show.
constexpr FarCircle kInvisibleCircles[] = {
    {"image wholly inside a huge ring", 30, 20, 1e9},
    {"huge ring far away", 1e12, 20, 1e9},
    {"centre at 1e300", 1e300, 1e300, 5},
    {"radius 1e300", 30, 20, 1e300},
    {"radius infinite", 30, 20, kInf},
    {"centre not a number", kNaN, 20, 5},
    {"radius not a number", 30, 20, kNaN},
    {"just outside the right edge", 70.5, 20.5, 10},
};

TEST(KeptImageCircle, HugeOrFarCirclesDrawNothing) {
    for (const auto& c : kInvisibleCircles) {
        SCOPED_TRACE(c.what);
        KeptImage canvas(60, 40);
        canvas.DrawCircle(c.x, c.y, c.radius, kRed);
        EXPECT_TRUE(Drawn(canvas.image()).empty());
        EXPECT_TRUE(canvas.TakeDirty().isEmpty());
    }
}

TEST(KeptImageCircle, HugeRingThroughTheImageShowsItsVisibleArc) {
    // The top of a ring of radius 1e9 pixels runs through row 20: at this
    // size the arc is straight across the image.
    KeptImage canvas(60, 40);
    canvas.DrawCircle(30.5, 20.5 + 1e9, 1e9, kRed);
    std::set<Pixel> row;
    for (int x = 0; x < 60; ++x) row.insert({x, 20});
    EXPECT_EQ(DrawnPixels(canvas.image()), row);
}

struct FarLine {
    const char* what;
    double x1, y1, x2, y2;
    std::vector<Pixel> pixels;  // what must show, in pixel units on 50 x 40
};

std::vector<Pixel> Row(int y, int from, int to) {
    std::vector<Pixel> row;
    for (int x = from; x <= to; ++x) row.push_back({x, y});
    return row;
}

std::vector<Pixel> Column(int x, int from, int to) {
    std::vector<Pixel> column;
    for (int y = from; y <= to; ++y) column.push_back({x, y});
    return column;
}

TEST(KeptImageLine, FarAndHugeEndsAreClipped) {
    const FarLine cases[] = {
        {"across at 1e300", -1e300, 10.5, 1e300, 10.5, Row(10, 0, 49)},
        {"down at 1e300", 20.5, -1e300, 20.5, 1e300, Column(20, 0, 39)},
        {"from inside to 1e300", 5.5, 7.5, 1e300, 7.5, Row(7, 5, 49)},
        {"from 1e300 to inside", -1e300, 7.5, 5.5, 7.5, Row(7, 0, 5)},
        {"ends far left and right", -1e6, 3.5, 1e6, 3.5, Row(3, 0, 49)},
        {"wholly above", -1e300, -5, 1e300, -5, {}},
        {"wholly right", 60, -1e300, 60, 1e300, {}},
        {"far beyond a corner", -1e300, 1e300, -1e300 + 1, 1e300, {}},
        // Both ends huge and the line oblique: no end places it to a pixel.
        {"oblique through from 1e300", -1e300, -1e300, 1e300, 1e300, {}},
        {"an end not a number", kNaN, 5, 10, 5, {}},
        {"an end infinite", -kInf, 5, 10, 5, {}},
        {"overflowing length", -1.7e308, 5, 1.7e308, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptImage canvas(50, 40);
        canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, kBlue);
        EXPECT_EQ(DrawnPixels(canvas.image()), std::set<Pixel>(c.pixels.begin(), c.pixels.end()));
    }
}

TEST(KeptImageLine, ObliqueLineToAFarEndKeepsItsCourse) {
    // From (5.5, 5.5) with slope 1/2 to an end at 1e200: one pixel per column
    // from column 5 to the right edge, each on the line to within a pixel.
    KeptImage canvas(50, 40);
    canvas.DrawLine(5.5, 5.5, 5.5 + 2e200, 5.5 + 1e200, kBlue);
    std::set<int> columns;
    for (const auto& [x, y] : DrawnPixels(canvas.image())) {
        EXPECT_TRUE(columns.insert(x).second) << x;
        EXPECT_LE(std::abs(y + 0.5 - (5.5 + (x + 0.5 - 5.5) / 2)), 1) << x << "," << y;
    }
    EXPECT_EQ(columns.size(), 45u);
    EXPECT_EQ(*columns.begin(), 5);
}

TEST(KeptImagePoint, OnlyPixelsInsideAreWritten) {
    const std::pair<double, double> outside[] = {
        {-0.001, 5}, {30, 5}, {5, -0.5}, {5, 20}, {1e300, 5}, {-1e300, 5}, {kNaN, 5}, {5, kNaN},
        {kInf, 5},
    };
    KeptImage canvas(30, 20);
    for (const auto& [x, y] : outside) canvas.SetPoint(x, y, kRed);
    EXPECT_TRUE(Drawn(canvas.image()).empty());
    canvas.SetPoint(29.99, 19.99, kRed);
    canvas.SetPoint(0, 0, kRed);
    EXPECT_EQ(DrawnPixels(canvas.image()), (std::set<Pixel>{{0, 0}, {29, 19}}));
}

TEST(KeptImagePoint, LandsOnTheSamePixelAsALineEndAtPixelEdges) {
    // Around every pixel edge, a few ulps either way, where a product with
    // the precomputed pixels per unit can fall on the other side of the edge
    // than the scale's own quotient.
    KeptImage point(402, 342), line(402, 342);
    for (KeptImage* canvas : {&point, &line}) canvas->SetScale(0, 14, 10, -4);
    const auto nudged = [](double v, int ulps) {
        for (; ulps > 0; --ulps) v = std::nextafter(v, kInf);
        for (; ulps < 0; ++ulps) v = std::nextafter(v, -kInf);
        return v;
    };
    const auto same = [&](double x, double y) {
        point.SetPoint(x, y, kRed);
        line.DrawLine(x, y, x, y, kRed);
        const QRect p = point.TakeDirty(), l = line.TakeDirty();
        EXPECT_EQ(p, l) << "x=" << x << " y=" << y;
        EXPECT_TRUE(p.isEmpty() || p.size() == QSize(1, 1));
    };
    for (int ulps = -3; ulps <= 3; ++ulps) {
        for (int m = 0; m <= 402; ++m) same(nudged(m / 40.2, ulps), 5.05);
        for (int m = 0; m <= 342; ++m) same(5.05, nudged(14 - m / 19.0, ulps));
    }
}

// A run of points drawn with SetPoints against the same points set one by
// one, refresh after refresh: a run drawn again must go over what was drawn
// on it since, and any point changed, or the scale, must show.
struct RunStep {
    enum Kind { Run, Line, Scale, Clear } kind;
    int variant = 0;  // which run, which line, which scale
};

struct RunCase {
    const char* name;
    std::vector<RunStep> steps;
};

TEST(KeptImagePoint, RunsDrawTheSameAsEachPointInTurn) {
    // A sine of 3000 points across Picture1, about ten to a pixel column, as
    // the oscillation curve lands; variant 1 moves one point in the middle,
    // variant 2 is the first 2000 points only.
    std::vector<double> xs(3000), ys(3000);
    for (int j = 0; j < 3000; ++j) xs[j] = -1 + j * 0.0137, ys[j] = 5 + 3 * std::sin(j * 0.01);
    std::vector<double> moved = ys;
    moved[1500] += 2;
    const auto run = [&](core::Canvas& c, int variant, bool each) {
        const std::vector<double>& y = variant == 1 ? moved : ys;
        const std::size_t n = variant == 2 ? 2000 : xs.size();
        if (each) {
            for (std::size_t k = 0; k < n; ++k) c.SetPoint(xs[k], y[k], kGreen);
        } else {
            c.SetPoints(xs.data(), y.data(), n, kGreen);
        }
    };
    using S = RunStep;
    const RunCase cases[] = {
        {"again_over_a_line", {{S::Run}, {S::Line}, {S::Run}, {S::Line, 1}, {S::Run}}},
        {"one_point_moved", {{S::Run}, {S::Run, 1}, {S::Line}, {S::Run, 1}, {S::Run}}},
        {"fewer_points", {{S::Run}, {S::Line}, {S::Run, 2}, {S::Run}}},
        {"scale_changed", {{S::Run}, {S::Scale, 1}, {S::Run}, {S::Scale}, {S::Line}, {S::Run}}},
        {"after_a_clear", {{S::Run}, {S::Clear}, {S::Run}}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture1 runs, each;
        runs.canvas.TakeDirty();
        each.canvas.TakeDirty();
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            SCOPED_TRACE(k);
            const RunStep& step = c.steps[k];
            for (Picture1* p : {&runs, &each}) {
                KeptImage& canvas = p->canvas;
                switch (step.kind) {
                    case S::Run: run(canvas, step.variant, p == &each); break;
                    case S::Line:
                        if (step.variant == 0) canvas.DrawLine(-3, 5, 40, 5, kRed);
                        else canvas.DrawLine(0, 2, 30, 8, kBlue);
                        break;
                    case S::Scale:
                        if (step.variant == 0) canvas.SetScale(-1, 14, 40, -4);
                        else canvas.SetScale(-2, 12, 50, -6);
                        break;
                    case S::Clear: canvas.Clear(); break;
                }
            }
            EXPECT_EQ(runs.canvas.image(), each.canvas.image());
            EXPECT_EQ(runs.canvas.TakeDirty(), each.canvas.TakeDirty());
        }
    }
}

// Rows and columns of every short length, clipped or not: just their pixels.
TEST(KeptImageLine, RowsAndColumnsSetExactlyTheirPixels) {
    for (int length = 1; length <= 10; ++length) {
        for (const int from : {0, 3, 30 - length}) {
            SCOPED_TRACE(testing::Message() << "length " << length << " from " << from);
            KeptImage canvas(30, 20);
            canvas.SetScale(0, 0, 30, 20);
            canvas.DrawLine(from + 0.5, 7.5, from + length - 0.5, 7.5, kRed);
            canvas.DrawLine(from + 0.5, 19.5 - (length - 1), from + 0.5, 25, kBlue);
            std::set<Pixel> expected;
            for (int x = from; x < from + length; ++x) expected.insert({x, 7});
            for (int y = 20 - length; y < 20; ++y) expected.insert({from, y});
            EXPECT_EQ(DrawnPixels(canvas.image()), expected);
        }
    }
}

TEST(KeptImage, CopiesOfTheImageKeepWhatTheyShowed) {
    KeptImage canvas(30, 20);
    canvas.SetPoint(1, 1, kRed);
    const QImage before = canvas.image();
    const QImage snapshot = before.copy();
    canvas.SetPoint(2, 2, kRed);
    canvas.DrawLine(0, 5, 29, 5, kBlue);
    canvas.PrintText("Xn1(0)= 0");
    EXPECT_EQ(before, snapshot);
    const QImage drawn = canvas.image();
    canvas.Clear();
    canvas.SetPoint(3, 3, kRed);
    EXPECT_EQ(drawn.pixel(2, 2), Q(kRed));
    EXPECT_EQ(drawn.pixel(3, 3), kWhite);
    EXPECT_EQ(DrawnPixels(canvas.image()), (std::set<Pixel>{{3, 3}}));
}

// The labels and a report line as the program prints them, over a grid.
void PrintLabels(KeptImage& canvas) {
    canvas.MoveTextTo(4.7, 9.4);
    canvas.PrintText("Xn2(3)= 102,3");
    canvas.MoveTextTo(4.7, 10.4);
    canvas.PrintText("Tn2(3)= 15");
    canvas.MoveTextTo(-1, 2.5);
    canvas.PrintText(" 2 ");
    canvas.MoveTextTo(0, 7);
    canvas.PrintText(" отклонение скорости источника  Qn2(1) = 0\r\n\r\nЁё Йй № ъ\r\n");
}

TEST(KeptImageText, PrintingAgainLeavesEveryPixel) {
    Picture1 p;
    for (int x = 0; x <= 40; ++x) p.canvas.DrawLine(x, -3, x, 14, kGrey);
    for (int y = -3; y <= 14; ++y) p.canvas.DrawLine(-3, y, 40, y, kGrey);
    PrintLabels(p.canvas);
    const QImage once = p.canvas.image().copy();
    PrintLabels(p.canvas);
    EXPECT_EQ(p.canvas.image(), once);
    // Only black is added: no grey edge that a second print would darken.
    for (const auto& [pixel, rgb] : Drawn(once))
        EXPECT_TRUE(rgb == kBlack || rgb == Q(kGrey)) << pixel.first << "," << pixel.second;
}

// Each byte of a malformed sequence reads as one U+FFFD, as the trace
// writes it.
TEST(KeptImageText, EachMalformedByteDrawsOneReplacementCharacter) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\xC0\xAF", "a\uFFFD\uFFFD"},                      // overlong "/"
        {"\xED\xA0\x80z", "\uFFFD\uFFFD\uFFFDz"},            // a surrogate
        {"\xE2\x82x", "\uFFFD\uFFFDx"},                      // interrupted
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF\xD0", "\uFFFD\uFFFD"},                        // never a lead, cut at the end
    };
    for (const auto& [bad, read] : cases) {
        SCOPED_TRACE(read);
        KeptImage a(120, 20), b(120, 20);
        a.PrintText(bad);
        b.PrintText(read);
        EXPECT_EQ(a.image(), b.image());
        EXPECT_NE(a.image(), KeptImage(120, 20).image());
    }
}

TEST(KeptImageText, CharacterSitsWhereThePainterPutsIt) {
    // The text position is the top-left corner of the line: a character
    // printed at (7, 5) is what QPainter draws there with the same font,
    // ascent below that corner. Accents reach above the corner.
    const QFont font = GlyphCache::TextFont();
    for (const char* character : {"X", "j", "Й", "№", ","}) {
        SCOPED_TRACE(character);
        KeptImage canvas(40, 30);
        canvas.MoveTextTo(7, 5);
        canvas.PrintText(character);

        QImage painted(40, 30, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            QPainter painter(&painted);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(7, 5 + QFontMetrics(font).ascent()),
                             QString::fromUtf8(character));
        }
        EXPECT_FALSE(Drawn(painted).empty());
        EXPECT_EQ(DrawnPixels(canvas.image()), DrawnPixels(painted));
    }
}

struct LineCase {
    const char* text;
    int lines;
};

TEST(KeptImageText, EveryCrLfStartsALineAtTheLeftEdge) {
    // 10 pixels per x unit, 2 per y unit: a 13-pixel line is 6.5 units.
    const LineCase cases[] = {
        {"", 1},          {"a", 1},        {"a\r\n", 2},      {"a\r\nb", 2},
        {"\r\n\r\n", 3},  {"a\nb", 1},     {"a\rb", 1},       {"a\n\r\nb\r", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        KeptImage canvas(200, 100);
        canvas.SetScale(-2, 50, 18, 0);
        canvas.MoveTextTo(5, 40);
        canvas.PrintText(c.text);
        EXPECT_DOUBLE_EQ(canvas.CurrentX(), -2);
        EXPECT_DOUBLE_EQ(canvas.CurrentY(), 40 - 6.5 * c.lines);
    }

    // The second line starts at the left edge one line below the first.
    KeptImage canvas(200, 100);
    canvas.SetScale(-2, 50, 18, 0);
    canvas.MoveTextTo(5, 40);  // pixel (70, 20)
    canvas.PrintText("WW\r\nWW");
    int first = 0, second = 0;
    for (const auto& [pixel, rgb] : Drawn(canvas.image())) {
        const auto [x, y] = pixel;
        ASSERT_GE(y, 20);
        ASSERT_LT(y, 20 + 2 * core::kTextLineHeight);
        if (y < 20 + core::kTextLineHeight) {
            ++first;
            EXPECT_GE(x, 70);
            EXPECT_LT(x, 70 + 25);
        } else {
            ++second;
            EXPECT_LT(x, 25);
        }
    }
    EXPECT_GT(first, 20);
    EXPECT_EQ(first, second);
}

TEST(KeptImageText, ReportBlocksFollowOnePanelLineApart) {
    // The report panel's own scale: 20 lines from y = 591 end 260 pixels lower.
    KeptImage panel(core::kPicMainWidth, core::kPicMainHeight);
    panel.SetScale(0, core::kPicMainTop, 10, core::kPicMainBottom);
    const double unitsPerPixel = (core::kPicMainTop - core::kPicMainBottom) / core::kPicMainHeight;
    panel.MoveTextTo(0, 591);
    std::string block;
    for (int line = 0; line < 19; ++line) block += " v(1) = Nv0/dT= 0,2\r\n";
    panel.PrintText(block);
    EXPECT_EQ(panel.CurrentX(), 0);
    EXPECT_NEAR(panel.CurrentY(), 591 - 20 * core::kTextLineHeight * unitsPerPixel, 1e-9);
    int lowest = 0;
    for (const auto& [pixel, rgb] : Drawn(panel.image())) lowest = std::max(lowest, pixel.second);
    const int top = static_cast<int>(std::floor(9 / unitsPerPixel));
    EXPECT_GE(lowest, top + 18 * core::kTextLineHeight);
    EXPECT_LT(lowest, top + 19 * core::kTextLineHeight);
}

TEST(KeptImageText, TextFarOutsideIsSkippedButStillAdvances) {
    const std::pair<double, double> places[] = {
        {1e300, 5}, {-1e300, 5}, {5, 1e300}, {5, -1e300}, {kNaN, 5}, {60, 5}, {5, -30}, {5, 50},
    };
    for (const auto& [x, y] : places) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        KeptImage canvas(60, 40);
        canvas.MoveTextTo(x, y);
        canvas.PrintText("Xn2(3)= 102,3");
        EXPECT_TRUE(Drawn(canvas.image()).empty());
        EXPECT_TRUE(canvas.TakeDirty().isEmpty());
        EXPECT_EQ(canvas.CurrentX(), 0);
        if (std::isfinite(y) && std::abs(y) < 1e100) { EXPECT_EQ(canvas.CurrentY(), y + 13); }
    }
    // Cut at the left edge, the rest of the label still shows.
    KeptImage canvas(60, 40);
    canvas.MoveTextTo(-20, 5);
    canvas.PrintText("Xn2(3)= 102,3");
    EXPECT_FALSE(Drawn(canvas.image()).empty());
}

TEST(KeptImage, ClearWhitensAndKeepsTheScale) {
    Picture1 p;
    p.canvas.DrawCircle(20, 5, 1, kRed);
    p.canvas.MoveTextTo(3, 3);
    p.canvas.PrintText("Xn1(0)= 0");
    p.canvas.Clear();
    EXPECT_TRUE(Drawn(p.canvas.image()).empty());
    p.canvas.SetPoint(0, 0, kRed);
    EXPECT_EQ(DrawnPixels(p.canvas.image()), (std::set<Pixel>{{Picture1::Px(0), Picture1::Py(0)}}));
}

TEST(KeptImage, DirtyRectCoversWhatChangedSinceTheLastCall) {
    KeptImage canvas(100, 80);
    EXPECT_TRUE(canvas.TakeDirty().isEmpty());
    canvas.SetPoint(10.5, 20.5, kRed);
    EXPECT_EQ(canvas.TakeDirty(), QRect(10, 20, 1, 1));
    EXPECT_TRUE(canvas.TakeDirty().isEmpty());

    canvas.DrawLine(90, 5, 30, 60, kBlue);
    canvas.SetPoint(95, 70, kRed);
    EXPECT_EQ(canvas.TakeDirty(), QRect(QPoint(30, 5), QPoint(95, 70)));

    canvas.Clear();
    canvas.TakeDirty();
    canvas.DrawCircle(-5, 40, 10, kRed);  // half outside: only the inside part
    EXPECT_EQ(canvas.TakeDirty(), Bounds(canvas.image()));
    EXPECT_EQ(Bounds(canvas.image()).left(), 0);
    EXPECT_EQ(Bounds(canvas.image()).right(), 5);

    canvas.MoveTextTo(40, 30);
    canvas.PrintText("Tk1(0)= 0\r\nXk1(0)= 0");
    const QRect text = canvas.TakeDirty();
    for (const auto& [pixel, rgb] : Drawn(canvas.image()))
        if (rgb == kBlack) { EXPECT_TRUE(text.contains(pixel.first, pixel.second)); }
    EXPECT_GE(text.top(), 30);
    EXPECT_LT(text.bottom(), 30 + 2 * core::kTextLineHeight);

    canvas.Clear();
    EXPECT_EQ(canvas.TakeDirty(), QRect(0, 0, 100, 80));
}

// A run's refreshes: the same scene drawn again and again, its front
// growing over what it drew before in the erasing colour, a label and the
// curve each time, and now and then a clear.
void DrawRefresh(KeptImage& canvas, int k) {
    canvas.SetScale(-1, 14, 40, -4);
    if (k % 17 == 16) canvas.Clear();
    for (int x = 0; x <= 39; x += 3) canvas.DrawLine(x, -4, x, 14, kGrey);
    canvas.DrawCircle(10, 5, 0.1 * (k - 1), kGrey);
    canvas.DrawCircle(10, 5, 0.1 * k, kRed);
    canvas.DrawLine(0, 0, 0.3 * k, 0.2 * k, kBlue);
    canvas.MoveTextTo(k % 5, 9);
    canvas.PrintText("Xn2(3)= 102,3");
    canvas.SetPoint(0.5 * (k % 7), 1, kGreen);
    std::vector<double> x, y;
    for (int j = 0; j < 50 + k; ++j) x.push_back(j * 0.1), y.push_back(std::sin(j * 0.1));
    canvas.SetPoints(x.data(), y.data(), x.size(), kGreen);
}

// Pixels made only when the picture is looked at are the pixels of every
// refresh drawn in turn, whenever it is looked at, and the picture kept at
// a refresh is that refresh's, whatever was made after it.
TEST(KeptImage, LookedAtLaterItShowsWhatDrawingEachInTurnShowed) {
    KeptImage eachTime{core::kPicture1Width, core::kPicture1Height};
    KeptImage seldom{core::kPicture1Width, core::kPicture1Height};
    QImage keptThen;
    for (int k = 1; k <= 60; ++k) {
        SCOPED_TRACE(testing::Message() << "refresh " << k);
        DrawRefresh(eachTime, k);
        DrawRefresh(seldom, k);
        const QImage now = eachTime.image().copy();
        if (k % 10 == 3) seldom.Keep(), keptThen = now;
        // Looked at after some refreshes only, now and then just after a Keep.
        if (k % 7 == 0 || k % 10 == 3) { EXPECT_EQ(seldom.image(), now); }
        if (k % 10 == 6) { EXPECT_EQ(seldom.Kept(), keptThen); }
        if (k % 10 == 8) { EXPECT_EQ(seldom.TakeDirty().isEmpty(), false); }
    }
    EXPECT_EQ(seldom.Kept(), keptThen);
    EXPECT_EQ(seldom.image(), eachTime.image());
    seldom.Unkeep();
    EXPECT_EQ(seldom.Kept(), eachTime.image());
}

// A fast run draws far more between two looks than the image holds back:
// it draws them as it goes, and the operation at which it does keeps its
// text or its points, however many come after it.
TEST(KeptImage, MoreThanItHoldsBackIsDrawnAsDrawn) {
    constexpr int kHeld = int(KeptImage::kMostHeld);
    std::vector<double> x, y;
    for (int j = 0; j < 40; ++j) x.push_back(j * 0.5), y.push_back(j * 0.2);
    for (const bool points : {false, true}) {
        SCOPED_TRACE(points ? "points" : "text");
        KeptImage eachTime{core::kPicture1Width, core::kPicture1Height};
        KeptImage seldom{core::kPicture1Width, core::kPicture1Height};
        for (int k = 0; k < 3 * kHeld; ++k) {
            // The operations where the holding back ends stand alone at the
            // bottom, the others over one another above.
            const bool alone = k % kHeld == 0;
            for (KeptImage* canvas : {&eachTime, &seldom}) {
                canvas->SetScale(-1, 14, 40, -4);
                if (!points) {
                    canvas->MoveTextTo(alone ? 5 + k / kHeld * 10 : k % 40, alone ? -2 : 5 + k % 9);
                    canvas->PrintText("T=" + std::to_string(k));
                } else {
                    const int n = 1 + k % 40;
                    std::vector<double> up(y.begin(), y.begin() + n);
                    for (double& v : up) v += alone ? -5 : 5;
                    canvas->SetPoints(x.data(), up.data(), n, k % 2 ? kGreen : kRed);
                }
            }
            if (k % 1000 == 0) eachTime.image();
        }
        EXPECT_EQ(seldom.image(), eachTime.image());
    }
}

struct SavedFormat {
    const char* name;
    QByteArray magic;
};

TEST(KeptImageSave, FormatFollowsTheExtensionAndReloadsExactly) {
    const SavedFormat cases[] = {
        {"Ruvaru1.bmp", "BM"},   {"Ruvaru2.BMP", "BM"},      {"picture", "BM"},
        {"picture.PNG", "\x89PNG"}, {"picture.png.bmp", "BM"}, {"рисунок.png", "\x89PNG"},
    };
    Picture1 p;
    p.canvas.DrawCircle(20, 5, 1, kRed);
    p.canvas.DrawLine(0, -3, 0, 14, core::kColourOne);
    p.canvas.MoveTextTo(3, 3);
    p.canvas.PrintText("Xn1(0)= 0");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        p.canvas.Save(path.toStdString());
        EXPECT_EQ(FileStart(path, static_cast<int>(c.magic.size())), c.magic);
        QImage saved(path, c.magic == "BM" ? "BMP" : "PNG");
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), p.canvas.image());
    }
}

TEST(KeptImageSave, SavingOverAnOldPictureReplacesIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Ruvaru1.bmp");
    KeptImage canvas(40, 30);
    canvas.Save(path.toStdString());
    canvas.SetPoint(5, 5, kRed);
    canvas.Save(path.toStdString());
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), canvas.image());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Ruvaru1.bmp"});
}

TEST(KeptImageSave, FailureThrowsAndLeavesNothingBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    const QString targets[] = {
        dir.filePath("missing/Ruvaru1.bmp"),
        dir.filePath("missing/deeper/picture.png"),
        dir.filePath("taken"),  // a directory under that name
        QString(),
    };
    KeptImage canvas(40, 30);
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_THROW(canvas.Save(target.toStdString()), core::Failure);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"taken"});
        EXPECT_TRUE(QDir(dir.filePath("taken")).isEmpty());
    }
}

}  // namespace
}  // namespace ruvaru2::canvas
