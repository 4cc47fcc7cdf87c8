// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing kept twice: the picture, and a copy at two device pixels a pixel
// for a high-density screen, drawn again there and not enlarged.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "canvas/canvas_pair.h"
#include "canvas/kept_image.h"
#include "canvas/replayed_copy.h"

#include <cmath>
#include <vector>

namespace ruvaru2::canvas {
namespace {

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Dark pixels of the copy that have no dark pixel of the picture under them
// (within a pixel), and dark pixels of the picture with none of the copy.
struct Mismatch {
    int strayInCopy = 0, missingInCopy = 0, darkInCopy = 0, differFromEnlarged = 0;
};

Mismatch Compare(const QImage& once, const QImage& twice) {
    Mismatch m;
    const QImage enlarged = once.scaled(twice.size());
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
            if (!Dark(twice, x, y)) continue;
            ++m.darkInCopy;
            m.differFromEnlarged += !Dark(enlarged, x, y);
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int ox = x / 2 + dx, oy = y / 2 + dy;
                    near = ox >= 0 && oy >= 0 && ox < once.width() && oy < once.height() &&
                           Dark(once, ox, oy);
                }
            m.strayInCopy += !near;
        }
    }
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x) {
            if (!Dark(once, x, y)) continue;
            bool any = false;
            for (int dy = -1; dy <= 2 && !any; ++dy)
                for (int dx = -1; dx <= 2 && !any; ++dx) {
                    const int cx = 2 * x + dx, cy = 2 * y + dy;
                    any = cx >= 0 && cy >= 0 && cx < twice.width() && cy < twice.height() &&
                          Dark(twice, cx, cy);
                }
            m.missingInCopy += !any;
        }
    return m;
}

TEST(SharpCopy, DrawsTheSameSceneAtTwiceTheResolution) {
    KeptImage picture(200, 80);
    KeptImage copy(200, 80, 2);
    CanvasPair both(picture, &copy);
    both.SetScale(-10, 10, 10, -6);
    both.DrawLine(-10, 0, 10, 0, {0, 0, 0});
    both.DrawCircle(3, 2, 2.5, {0, 0, 0});
    both.MoveTextTo(-9, 9);
    both.PrintText("Xn2(1) = 50\r\nTn2(1) = 0");
    both.MoveTextTo(-9, -3);
    both.PrintText("Qn1 ");
    both.PrintText("v1");

    ASSERT_EQ(copy.image().size(), QSize(400, 160));
    EXPECT_DOUBLE_EQ(copy.CurrentX(), picture.CurrentX());
    EXPECT_DOUBLE_EQ(copy.CurrentY(), picture.CurrentY());
    const Mismatch m = Compare(picture.image(), copy.image());
    EXPECT_GT(m.darkInCopy, 500);
    EXPECT_EQ(m.strayInCopy, 0);
    EXPECT_EQ(m.missingInCopy, 0);
    // Thin strokes of its own, not the picture's pixels blown up.
    EXPECT_GT(m.differFromEnlarged, m.darkInCopy / 10);
    // The pair's own answers are the picture's.
    EXPECT_DOUBLE_EQ(both.CurrentY(), picture.CurrentY());
}

TEST(SharpCopy, ClearAndSaveGoToTheRightCanvas) {
    KeptImage picture(50, 20);
    KeptImage copy(50, 20, 2);
    CanvasPair both(picture, &copy);
    both.DrawLine(0, 10, 50, 10, {9, 9, 9});
    both.Clear();
    EXPECT_EQ(copy.image().pixel(20, 20), 0xFFFFFFFFu);
    EXPECT_EQ(picture.image().pixel(10, 10), 0xFFFFFFFFu);
    CanvasPair alone(picture, nullptr);
    alone.SetPoint(3, 4, {1, 2, 3});
    EXPECT_EQ(picture.image().pixel(3, 4), qRgb(1, 2, 3));
}

// The window's copy at a zoom: the curve's points outside the picture are
// left out for it as for the picture, and those inside reach it.
TEST(SharpCopy, ZoomCopyTakesTheCurveAsThePictureDoes) {
    KeptImage picture(200, 80);
    ReplayedCopy copy(200, 80);
    CanvasPair both(picture, &copy);
    both.SetScale(-10, 10, 10, -6);
    const auto same = [](core::Canvas::Range a, core::Canvas::Range b) {
        return a.lo == b.lo && a.hi == b.hi;
    };
    EXPECT_TRUE(same(both.PointRangeX(), picture.PointRangeX()));  // no copy yet
    copy.SetRatio(3, [](core::Canvas&) { return true; });
    ASSERT_NE(copy.image(), nullptr);
    EXPECT_TRUE(same(both.PointRangeX(), picture.PointRangeX()));

    std::vector<double> xs, ys;
    for (int j = 0; j < 400; ++j) xs.push_back(-12 + j * 0.06), ys.push_back(std::sin(j * 0.05));
    KeptImage each(200, 80, 3);
    each.SetScale(-10, 10, 10, -6);
    for (std::size_t k = 0; k < xs.size(); ++k) each.SetPoint(xs[k], ys[k], {0, 250, 0});
    both.SetPoints(xs.data(), ys.data(), xs.size(), {0, 250, 0});
    EXPECT_EQ(copy.image()->image(), each.image());
}

// Text that shows on neither the picture nor the zoom copy may be left out,
// and with no copy made yet only the picture counts.
TEST(SharpCopy, TextMayShowWhereThePictureOrTheCopyShowsIt) {
    KeptImage picture(200, 80);
    ReplayedCopy copy(200, 80);
    CanvasPair both(picture, &copy);
    both.SetScale(-10, 10, 10, -6);
    struct Case {
        double x, y;
        bool shows;
    };
    const Case cases[] = {{-9, 9, true}, {-9, -40, false}, {30, 0, false}};
    for (const bool made : {false, true}) {
        if (made) copy.SetRatio(2, [](core::Canvas&) { return true; });
        ASSERT_EQ(copy.image() != nullptr, made);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << ' ' << c.y << (made ? " copy" : ""));
            both.MoveTextTo(c.x, c.y);
            EXPECT_EQ(copy.TextMayShow(), made && c.shows);
            EXPECT_EQ(both.TextMayShow(), c.shows);
        }
    }
}

}  // namespace
}  // namespace ruvaru2::canvas
