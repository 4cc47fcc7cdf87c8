// SPDX-License-Identifier: GPL-3.0-or-later
// "Очистить график" and "*" through runner scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QString>

#include "graph_trace.h"

namespace ruvaru2::tests {
namespace {

// Presses the grid button Command14 and the point button Command15 from runner scripts and checks
// what they draw. Most tests read the drawing trace: Drawing() switches it on, kMark separates
// what start-up drew, and AfterMark with Describe turns the rest into lines. Whole lists are
// compared where possible, so an extra, missing or reordered operation fails. One test checks the
// pixels of a saved picture instead.
TEST(GraphGrid, ClearsThenDrawsEveryLineLabelAndAxisOnce) {
    const RunTrace run = RunScriptText(std::string(kMark) + "click Command14\n", Drawing());
    ASSERT_EQ(run.status, 0) << run.err;
    // Positions are in Picture1's own units: 20 across stands for V/Vs = 1 and 4 up for v1/v0 = 1,
    // so the line at x = -16 is labelled -0,8 and the one at y = 2 is labelled 0,5. Labels of zero
    // and above carry a leading blank where the minus sign would stand. The line at y = 18 lies
    // above the scale's top of 17 but is still recorded.
    const std::vector<std::string> expected = {
        "clear Picture1",
        "scale Picture1 -21 17 20 -1",
        "line Picture1 -20 0 -20 18 200,200,200", "print Picture1 -20.3 -0.3 [-1 ]",
        "line Picture1 -16 0 -16 18 200,200,200", "print Picture1 -16.3 -0.3 [-0,8 ]",
        "line Picture1 -12 0 -12 18 200,200,200", "print Picture1 -12.3 -0.3 [-0,6 ]",
        "line Picture1 -8 0 -8 18 200,200,200",   "print Picture1 -8.3 -0.3 [-0,4 ]",
        "line Picture1 -4 0 -4 18 200,200,200",   "print Picture1 -4.3 -0.3 [-0,2 ]",
        "line Picture1 0 0 0 18 200,200,200",     "print Picture1 -0.3 -0.3 [ 0 ]",
        "line Picture1 4 0 4 18 200,200,200",     "print Picture1 3.7 -0.3 [ 0,2 ]",
        "line Picture1 8 0 8 18 200,200,200",     "print Picture1 7.7 -0.3 [ 0,4 ]",
        "line Picture1 12 0 12 18 200,200,200",   "print Picture1 11.7 -0.3 [ 0,6 ]",
        "line Picture1 16 0 16 18 200,200,200",   "print Picture1 15.7 -0.3 [ 0,8 ]",
        "line Picture1 20 0 20 18 200,200,200",   "print Picture1 19.7 -0.3 [ 1 ]",
        "line Picture1 -20 0 20 0 200,200,200",   "print Picture1 -21 0.5 [ 0 ]",
        "line Picture1 -20 2 20 2 200,200,200",   "print Picture1 -21 2.5 [ 0,5 ]",
        "line Picture1 -20 4 20 4 200,200,200",   "print Picture1 -21 4.5 [ 1 ]",
        "line Picture1 -20 6 20 6 200,200,200",   "print Picture1 -21 6.5 [ 1,5 ]",
        "line Picture1 -20 8 20 8 200,200,200",   "print Picture1 -21 8.5 [ 2 ]",
        "line Picture1 -20 10 20 10 200,200,200", "print Picture1 -21 10.5 [ 2,5 ]",
        "line Picture1 -20 12 20 12 200,200,200", "print Picture1 -21 12.5 [ 3 ]",
        "line Picture1 -20 14 20 14 200,200,200", "print Picture1 -21 14.5 [ 3,5 ]",
        "line Picture1 -20 16 20 16 200,200,200", "print Picture1 -21 16.5 [ 4 ]",
        "line Picture1 -20 18 20 18 200,200,200", "print Picture1 -21 18.5 [ 4,5 ]",
        // The axes over the grid, in colour number 1.
        "line Picture1 0 17 0 0 1,0,0",
        "line Picture1 -20 0 20 0 1,0,0",
    };
    EXPECT_EQ(Described(AfterMark(run)), expected);
}

// Grid, 0.5 across and 0.5 up: the pixels the grid puts where the saved
// picture must show them.
TEST(GraphGrid, SavedPictureShowsGreyLinesAndDarkAxes) {
    ScratchDir dir;
    const std::string png = (dir / "grid.png").string();
    // No Drawing() here: the result is read from the PNG, not from the trace.
    const RunTrace run = RunScriptText("click Command14\nsave Picture1 " + png + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    QImage image(QString::fromStdString(png));
    // QImage reports a failed load only by being null, and pixels can't be read from a null image.
    ASSERT_FALSE(image.isNull());
    // Picture1's scale -21..20 across 779 pixels, 17..-1 down 342 pixels.
    auto at = [&](double x, double y) {
        // Both directions come to 19 pixels per unit (779 / 41 and 342 / 18), so whole units land
        // on whole pixels: x = 10 gives 31 * 19 = 589. Height is measured down from 17 because
        // pixel rows grow downwards.
        const int px = static_cast<int>((x + 21) * image.width() / 41.0);
        const int py = static_cast<int>((17 - y) * image.height() / 18.0);
        return image.pixelColor(px, py);
    };
    // A grey grid line runs along y = 0 too, so the dark pixel also shows that the axis was drawn
    // after it. x = -10 lies between the verticals at -12 and -8.
    EXPECT_EQ(at(-10, 0), QColor(1, 0, 0));    // x axis
    EXPECT_EQ(at(0, 9), QColor(1, 0, 0));      // y axis
    EXPECT_EQ(at(-12, 9), QColor(200, 200, 200));
    EXPECT_EQ(at(10, 6), QColor(200, 200, 200));
    // Between the verticals at 8 and 12 and the horizontals at 8 and 10, so the background shows.
    EXPECT_EQ(at(10, 9), QColor(Qt::white));
}

// Text18 and Text24 hold the speed as a fraction of Vs and the ratio v1/v0.
struct PointCase {
    const char* text18;
    const char* text24;
    const char* drawn;  // the circle, or the message when none is drawn
};

// The circle's centre is (20 * Text18, 4 * Text24): 0,5 and 1,2 give 10 and 4.8. Comma, point,
// exponent and surrounding blanks are all accepted. 1E308 is a valid double, but scaling it by 20,
// or -1E308 by 4, overflows, which gets the same message as text that is no number.
constexpr PointCase kPointCases[] = {
    {"0,5", "1,2", "circle Picture1 10 4.8 0.3 1,0,0"},
    {"-0.25", "0", "circle Picture1 -5 0 0.3 1,0,0"},
    {" 1E-1 ", "2,25", "circle Picture1 2 9 0.3 1,0,0"},
    // The main window's default Text24 is no number.
    {"5", "Text24", "message [Ruvaru2] Введите правильно данные"},
    {"абв", "1", "message [Ruvaru2] Введите правильно данные"},
    {"0,5", "", "message [Ruvaru2] Введите правильно данные"},
    {"1E308", "1", "message [Ruvaru2] Введите правильно данные"},
    {"1", "-1E308", "message [Ruvaru2] Введите правильно данные"},
};

TEST(ExperimentalPoint, OneCircleOrTheInputMessageAndNothingElse) {
    for (const PointCase& c : kPointCases) {
        SCOPED_TRACE(testing::Message() << c.text18 << " / " << c.text24);
        const std::string script = std::string(kMark) + "set Text18 " + c.text18 +
                                   "\nset Text24 " + c.text24 + "\nclick Command15\n";
        const RunTrace run = RunScriptText(script, Drawing());
        ASSERT_EQ(run.status, 0) << run.err;
        // A list of exactly one entry also rules out a circle drawn next to the message.
        EXPECT_EQ(Described(AfterMark(run)), std::vector<std::string>{c.drawn});
    }
}

// "*" draws in whatever scale Picture1 has; on the graph grid it lands
// among the formula's points.
TEST(ExperimentalPoint, AddsToTheGraphWithoutClearingIt) {
    const RunTrace run = RunScriptText(std::string(kMark) +
                                           "click Command14\nclick Command12\n"
                                           "set Text18 0,5\nset Text24 1,2\nclick Command15\n",
                                       Drawing());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> after = AfterMark(run);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(Describe(after.back()), "circle Picture1 10 4.8 0.3 1,0,0");
    // Counted over the whole run, so the one clearing is Command14's; neither the formula graph
    // nor the point adds another.
    EXPECT_EQ(run.Records("clear").size(), 1u);
    EXPECT_EQ(Points(run).size(), 5000u);
}

}  // namespace
}  // namespace ruvaru2::tests
