// SPDX-License-Identifier: GPL-3.0-or-later
// A program without a QGuiApplication, as the runner is: the canvas starts
// one through the starter only when it needs the font, and only once.
#include "canvas/glyph_cache.h"
#include "canvas/kept_image.h"
#include "canvas/text_panel.h"

#include <gtest/gtest.h>

#include <memory>

#include <QGuiApplication>
#include <QImage>

namespace ruvaru2::canvas {
namespace {

int starts = 0;
std::unique_ptr<QGuiApplication> app;

void StartApp() {
    ++starts;
    static int argc = 1;
    static char name[] = "gui_starter_tests";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
}

TEST(GuiStarter, CanvasesWithoutTextNeedNoApplication) {
    if (app) GTEST_SKIP() << "an earlier test started the application";
    KeptImage image(40, 20);
    image.DrawLine(0, 0, 1, 1, {255, 0, 0});
    TextPanel panel(40, 20);
    (void)image.image();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

bool HasBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == 0xFF000000) return true;
    return false;
}

TEST(GuiStarter, TabledTextNeedsNoApplication) {
    if (app) GTEST_SKIP() << "an earlier test started the application";
    KeptImage image(400, 60);
    image.MoveTextTo(0, 0);
    image.PrintText("Xn2(3)= 102,3  Tk1(0)= 5\r\nОшибка решения  Ёё № “—” …  v1/v0 ≈ 1E-05");
    TextPanel panel(400, 60);
    panel.PrintText("ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_TRUE(HasBlack(image.image()));
}

// Characters outside the tables: one the font has in a block left out, one
// it lacks, and any character at two pixels a pixel.
TEST(GuiStarter, AnUntabledCharacterStartsTheApplicationOnce) {
    KeptImage image(200, 40);
    image.MoveTextTo(0, 0);
    image.PrintText("x ● y");
    // The glyphs are made with the pixels, when the picture is looked at.
    EXPECT_TRUE(HasBlack(image.image()));
    EXPECT_EQ(starts, 1);
    ASSERT_NE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
    image.PrintText("中");
    KeptImage sharp(200, 40, 2);
    sharp.PrintText("x");
    TextPanel panel(200, 40);
    panel.PrintText("■");
    EXPECT_TRUE(HasBlack(sharp.image()));
    image.image();
    EXPECT_EQ(starts, 1) << "asked again with an application running";
}

}  // namespace
}  // namespace ruvaru2::canvas

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ruvaru2::canvas::SetGuiStarter(ruvaru2::canvas::StartApp);
    const int result = RUN_ALL_TESTS();
    ruvaru2::canvas::app.reset();
    return result;
}
