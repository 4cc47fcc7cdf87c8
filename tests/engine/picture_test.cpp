// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment canvas as the user sees it: the kept image of Picture1
// saved as PNG after start-up and after the set-up.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>

#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

// Picture1's experiment scale puts 19 pixels in a unit on both axes.
QPoint Pixel(double x, double y) { return QPoint(int((x + 1) * 19), int((14 - y) * 19)); }

bool ColourNear(const QImage& image, QPoint p, QRgb colour, int radius = 1) {
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.valid(q) && (image.pixel(q) & 0xffffff) == (colour & 0xffffff)) return true;
        }
    return false;
}

class PictureTest : public ::testing::Test {
protected:
    QImage Saved(const std::string& script) {
        const std::string file = (dir / "picture.png").string();
        const RunTrace run = RunScriptText(script + "save Picture1 " + file + "\n");
        EXPECT_EQ(run.status, 0) << run.err;
        QImage image(QString::fromStdString(file));
        EXPECT_EQ(image.size(), QSize(779, 342));
        return image;
    }
    ScratchDir dir;
};

TEST_F(PictureTest, StartUpShowsTheGridAndItsAxes) {
    const QImage image = Saved("");
    const QRgb grey = qRgb(200, 200, 200), axis = qRgb(1, 0, 0), white = qRgb(255, 255, 255);
    EXPECT_TRUE(ColourNear(image, Pixel(0, 7.5), axis, 0));
    EXPECT_TRUE(ColourNear(image, Pixel(20.5, 0), axis, 0));
    EXPECT_TRUE(ColourNear(image, Pixel(5, 7.5), grey, 0));
    EXPECT_TRUE(ColourNear(image, Pixel(20.5, 10), grey, 0));
    EXPECT_EQ(image.pixel(Pixel(20.5, 7.5)) & 0xffffff, white & 0xffffff);
    // The numbers under the x axis and left of the y axis are black text.
    bool text = false;
    for (int x = 0; x < 779 && !text; ++x)
        for (int y = Pixel(0, -3.3).y(); y < Pixel(0, -3.3).y() + 13 && !text; ++y)
            text = (image.pixel(x, y) & 0xffffff) == 0;
    EXPECT_TRUE(text);
}

TEST_F(PictureTest, SetUpDrawsTheInitialScene) {
    const QImage image = Saved("set Text18 5\nclick Command13\n");
    // Source start at the origin, receiver start at (56.6 m, 50 m) / ML 5.
    const QRgb red = qRgb(250, 0, 0), blue = qRgb(0, 0, 250), lilac = qRgb(255, 0, 255),
               green = qRgb(0, 250, 0);
    EXPECT_TRUE(ColourNear(image, Pixel(0.2, 0), red));
    EXPECT_TRUE(ColourNear(image, Pixel(10 + 0.2, 0), red));
    EXPECT_TRUE(ColourNear(image, Pixel(11.32 + 0.2, 10), blue));
    EXPECT_TRUE(ColourNear(image, Pixel(17.32 - 0.2, 10), blue));
    EXPECT_TRUE(ColourNear(image, Pixel(11.32 / 2, 5), lilac));
    EXPECT_TRUE(ColourNear(image, Pixel((10 + 17.32) / 2, 5), lilac));
    EXPECT_TRUE(ColourNear(image, Pixel(17.32 / 2, 5), green));
}

}  // namespace
}  // namespace ruvaru2::tests
