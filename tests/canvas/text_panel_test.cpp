// SPDX-License-Identifier: GPL-3.0-or-later
// The report panel kept as text: every part of it drawn from its lines must
// hold the pixels the kept image of the whole panel holds.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "canvas/kept_image.h"
#include "canvas/text_panel.h"
#include "core/checked.h"
#include "core/panel_sizes.h"
#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

using canvas::KeptImage;
using canvas::TextPanel;

// Both canvases get every operation.
struct Pair {
    KeptImage kept{core::kPicMainWidth, core::kPicMainHeight};
    TextPanel panel{core::kPicMainWidth, core::kPicMainHeight};

    void Each(const std::function<void(core::Canvas&)>& op) {
        op(kept);
        op(panel);
    }
};

// The first place where two images differ, or "" when they are equal.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(a.pixel(x, y)) + " vs " + std::to_string(b.pixel(x, y));
    return "";
}

// A report of 99 periods, printed twice (the second time over the first,
// after a Продолжить that stops at once), and a graph table above it: the
// prints of a real run, replayed with their positions.
std::vector<Json> LongReportPrints() {
    const RunTrace run = RunScriptText(
        "set Text4 6\nset Text9 0,01\nset Text10 100000\nset Text18 5\nclick Command13\n"
        "click Command1\nclick Command12\nafter 1 steps click Command2\nclick Command3\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<Json> prints;
    for (const Json& p : run.Records("print"))
        if (p["canvas"].Str() == "picMain") prints.push_back(p);
    return prints;
}

void Replay(const std::vector<Json>& prints, core::Canvas& c) {
    c.SetScale(0, core::kPicMainTop, 10, core::kPicMainBottom);
    for (const Json& p : prints) {
        c.MoveTextTo(p["x"].Num(), p["y"].Num());
        c.PrintText(p["text"].Str());
    }
}

TEST(TextPanel, LongReportHasTheKeptImagesPixelsEverywhere) {
    const std::vector<Json> prints = LongReportPrints();
    ASSERT_GT(prints.size(), 200u);
    Pair both;
    both.Each([&](core::Canvas& c) { Replay(prints, c); });
    const QImage& kept = both.kept.image();
    const QRect whole(0, 0, core::kPicMainWidth, core::kPicMainHeight);
    EXPECT_EQ(FirstDifference(both.panel.Rendered(whole), kept), "");
    // What picBox shows at a few scroll positions, and strips that cut
    // through lines of text.
    const QRect parts[] = {{0, 0, 365, 213},    {0, 2000, 365, 213}, {0, 7, 402, 5},
                           {17, 1003, 90, 31},  {0, 27000, 402, 1672}};
    for (const QRect& r : parts) {
        SCOPED_TRACE(testing::Message() << r.x() << "," << r.y() << " " << r.width() << "x" << r.height());
        EXPECT_EQ(FirstDifference(both.panel.Rendered(r), kept.copy(r)), "");
    }
    // Thin strips at every row of a few lines: each cuts a line at another height.
    for (const int from : {0, 2000}) {
        for (int y = from; y < from + 40; ++y) {
            const QRect strip(0, y, 402, 3);
            ASSERT_EQ(FirstDifference(both.panel.Rendered(strip), kept.copy(strip)), "") << y;
        }
    }
    EXPECT_DOUBLE_EQ(both.panel.CurrentY(), both.kept.CurrentY());
}

TEST(TextPanel, SavedPictureReadsBackAsTheKeptImage) {
    Pair both;
    both.Each([](core::Canvas& c) {
        c.SetScale(0, core::kPicMainTop, 10, core::kPicMainBottom);
        c.MoveTextTo(0.37, 599.3);
        c.PrintText("Tn2(1) = 0,5 \r\n № периода ё\r\n\r\nv1(3) = 0,2");
    });
    ScratchDir dir;
    for (const char* name : {"panel.png", "panel.BMP"}) {
        SCOPED_TRACE(name);
        const std::string path = (dir / name).string();
        both.panel.Save(path);
        QImage back(QString::fromStdString(path));
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(FirstDifference(back.convertToFormat(QImage::Format_RGB32), both.kept.image()), "");
    }
    EXPECT_THROW(both.panel.Save((dir / "no" / "panel.png").string()), core::Failure);
}

// Drawing, clearing and printing in turns, as a kept image sees them.
TEST(TextPanel, ShapesAndClearsKeepThePixelsOfTheKeptImage) {
    const std::function<void(core::Canvas&)> scenes[] = {
        [](core::Canvas& c) {
            c.MoveTextTo(3.5, 10.25);
            c.PrintText("before\r\nthe line");
            c.DrawLine(0, 0, 402, 40, {200, 0, 0});
            c.DrawCircle(30, 20, 12, {0, 0, 255});
            c.SetPoint(5, 5, {0, 128, 0});
            c.MoveTextTo(0, 12);
            c.PrintText("over it");
        },
        [](core::Canvas& c) {
            c.PrintText("gone");
            c.DrawLine(0, 0, 100, 100, {1, 0, 0});
            c.Clear();
            c.PrintText("after the clear\r\n");
            c.PrintText("next line");
        },
        [](core::Canvas& c) {
            // A repeated line printed again over what was drawn across it.
            c.MoveTextTo(2, 3);
            c.PrintText("again");
            c.DrawLine(0, 3.5, 60, 3.5, {0, 0, 255});
            c.MoveTextTo(2, 3);
            c.PrintText("again");
        },
        [](core::Canvas& c) {
            // Far outside and just at the edges.
            c.MoveTextTo(-3, -20);
            c.PrintText("above");
            c.MoveTextTo(395, 28660);
            c.PrintText("corner");
            c.MoveTextTo(0, 28680);
            c.PrintText("below");
        },
    };
    for (std::size_t k = 0; k < std::size(scenes); ++k) {
        SCOPED_TRACE(k);
        Pair both;
        both.Each(scenes[k]);
        const QRect whole(0, 0, core::kPicMainWidth, core::kPicMainHeight);
        EXPECT_EQ(FirstDifference(both.panel.Rendered(whole), both.kept.image()), "");
        EXPECT_EQ(FirstDifference(both.panel.Rendered({0, 28600, 402, 72}),
                                  both.kept.image().copy(0, 28600, 402, 72)), "");
        EXPECT_DOUBLE_EQ(both.panel.CurrentX(), both.kept.CurrentX());
        EXPECT_DOUBLE_EQ(both.panel.CurrentY(), both.kept.CurrentY());
    }
}

TEST(TextPanel, DirtyAreaIsWhereTextWasNewlyPrinted) {
    TextPanel panel(core::kPicMainWidth, core::kPicMainHeight);
    EXPECT_TRUE(panel.TakeDirty().isEmpty());
    panel.MoveTextTo(0, 100);
    panel.PrintText("a line");
    const QRect first = panel.TakeDirty();
    EXPECT_TRUE(first.contains(QRect(0, 100, 40, 13))) << first.y() << " " << first.height();
    EXPECT_TRUE(panel.TakeDirty().isEmpty());
    // The same line again changes no pixel.
    panel.MoveTextTo(0, 100);
    panel.PrintText("a line");
    EXPECT_TRUE(panel.TakeDirty().isEmpty());
    panel.Clear();
    EXPECT_EQ(panel.TakeDirty(), QRect(0, 0, core::kPicMainWidth, core::kPicMainHeight));
}

// At two device pixels a pixel the text is drawn again, not enlarged: finer
// strokes in the same places.
TEST(TextPanel, PaintsSharpAtTwiceTheResolution) {
    TextPanel panel(200, 40);
    panel.MoveTextTo(2, 3);
    panel.PrintText("Tk1(1) = 8,907");
    QImage twice(400, 80, QImage::Format_RGB32);
    twice.setDevicePixelRatio(2);
    {
        QPainter painter(&twice);
        panel.Paint(painter, QRect(0, 0, 200, 40));
    }
    const QImage once = panel.Rendered(QRect(0, 0, 200, 40));
    const QImage enlarged = once.scaled(400, 80);
    int black = 0, differ = 0, far = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 400; ++x) {
            const bool ink = qGray(twice.pixel(x, y)) < 128;
            black += ink;
            differ += ink != (qGray(enlarged.pixel(x, y)) < 128);
            // Every stroke lies near ink of the one-pixel picture.
            if (ink) {
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx) {
                        const int ox = (x + dx) / 2, oy = (y + dy) / 2;
                        near = ox >= 0 && oy >= 0 && ox < 200 && oy < 40 && qGray(once.pixel(ox, oy)) < 128;
                    }
                far += !near;
            }
        }
    }
    EXPECT_GT(black, 100);
    EXPECT_GT(differ, 50);
    EXPECT_EQ(far, 0);
}

}  // namespace
}  // namespace ruvaru2::tests
