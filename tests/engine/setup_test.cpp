// SPDX-License-Identifier: GPL-3.0-or-later
// "Задать T00, с" through runner scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

// Tests that look at Picture1's prints, circles or lines pass these options to the runner; the
// ones that check only messages, fields and state do without them.
headless::RunOptions Drawing() {
    headless::RunOptions o = TestOptions();
    o.traceDrawing = true;
    return o;
}

// Reads the latest "fields" record, so the script has to contain "dump fields" after the clicks
// under test. Numbers come back as shown on the form, with a decimal comma.
std::string Field(const RunTrace& run, const char* name) {
    return run.Last("fields")["texts"][name].Str();
}

// Keeps the order of printing and filters by canvas, because print records also come from other
// canvases such as picMain.
std::vector<std::string> Picture1Prints(const RunTrace& run) {
    std::vector<std::string> out;
    for (const Json& p : run.Records("print"))
        if (p["canvas"].Str() == "Picture1") out.push_back(p["text"].Str());
    return out;
}

// The set-up moves both bodies back by T00 = 5: X2 = 50 - 10 * 5 = 0 and X1 = 86.60254 - 6 * 5 =
// 56.60254. The given positions become the ones at the end of the period, Xn2[2] = 50 and Xn1[1] =
// 86.60254.
TEST(SetUp, DefaultsWithFiveSeconds) {
    const RunTrace run =
        RunScriptText("set Text18 5\nclick Command13\ndump fields\ndump state\n", Drawing());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Records("message").empty());
    // The signal goes from (0, 0) to (86.60254, 50), just under 100 long, so at speed 20 it takes
    // just under 5. That is why the period of 5 passes without a warning.
    EXPECT_EQ(Field(run, "Text17").substr(0, 10), "4,99999998");
    EXPECT_EQ(Field(run, "Text24"), "1");

    const Json& st = run.Last("state");
    EXPECT_NEAR(st["X2"].Num(), 0, 1e-12);
    EXPECT_NEAR(st["X1"].Num(), 56.60254, 1e-9);
    EXPECT_EQ(st["T00"].Num(), 5);
    EXPECT_EQ(st["Nv0"].Num(), 1);
    EXPECT_EQ(st["Vrel"].Num(), 4);
    // The relative speed is 10 - 6 = 4 and the signal's is 20, hence 1 - 4 * 4 / (20 * 20) under
    // the root.
    EXPECT_DOUBLE_EQ(st["G"].Num(), std::sqrt(1 - 16.0 / 400));
    EXPECT_NEAR(st["R"].Num(), 100 * 1.0000000001, 1e-6);
    EXPECT_EQ(st["Xn1"][1].Num(), 86.60254);
    EXPECT_EQ(st["Tn1"][1].Num(), 5);
    EXPECT_EQ(st["Xn2"][2].Num(), 50);
    EXPECT_EQ(st["Tn2"][2].Num(), 5);

    // The start-up grid's 59 numbers, the set-up's grid again, then the
    // scene's eight labels in order.
    const auto prints = Picture1Prints(run);
    // Must be an ASSERT: the iterator arithmetic below needs at least eight elements.
    ASSERT_EQ(prints.size(), 59u + 59u + 8u);
    const std::vector<std::string> scene(prints.end() - 8, prints.end());
    EXPECT_EQ(scene, (std::vector<std::string>{"Xn1(0)= 56,6", "Tn1(0)= 0", "Xn2(1)= 0", "Tn2(1)= 0",
                                               "Xn2(2)= 50", "Tn2(2)= 5", "Xn1(1)= 86,6",
                                               "Tn1(1)= 5"}));
}

// A circle is told apart by its blue component alone, a line by all three. Only the last seven
// shapes are compared, since the grid is drawn before the scene.
TEST(SetUp, SceneElementsInOrderWithTheirColours) {
    const RunTrace run = RunScriptText("set Text18 5\nclick Command13\n", Drawing());
    std::vector<std::string> tail;
    for (const Json& r : run.records) {
        if (r["op"].Str() == "circle")
            tail.push_back("circle " + std::to_string(r["rgb"][2].Int()));
        else if (r["op"].Str() == "line")
            tail.push_back("line " + std::to_string(r["rgb"][0].Int()) + "," +
                           std::to_string(r["rgb"][1].Int()) + "," + std::to_string(r["rgb"][2].Int()));
    }
    ASSERT_GE(tail.size(), 7u);
    const std::vector<std::string> last(tail.end() - 7, tail.end());
    EXPECT_EQ(last, (std::vector<std::string>{"circle 250", "circle 0", "circle 0", "circle 250",
                                              "line 255,0,255", "line 255,0,255", "line 0,250,0"}));
    // The green signal path ends at the receiver's given position, in canvas units.
    const Json& green = run.Last("line");
    // Canvas units are lengths divided by ML = 5, so the receiver's (86.60254, 50) becomes
    // (17.320508, 10). The other end is at the source's moved-back X2 = 0.
    EXPECT_NEAR(green["x1"].Num(), 86.60254 / 5, 1e-12);
    EXPECT_NEAR(green["y1"].Num(), 10, 1e-12);
    EXPECT_NEAR(green["x2"].Num(), 0, 1e-12);
}

// With T00 = 4 the source goes back only to 50 - 40 = 10. The path to (86.60254, 50) is then about
// 91.48 long and takes 4.5738, more than the period. The warning does not undo anything: state and
// fields keep the computed values.
TEST(SetUp, ShortPeriodWarnsAfterTheScene) {
    const RunTrace run =
        RunScriptText("set Text18 4\nclick Command13\ndump fields\ndump state\n", Drawing());
    const auto ops = run.Ops();
    ASSERT_EQ(run.Records("message").size(), 1u);
    EXPECT_EQ(run.Last("message")["title"].Str(), "Ruvaru2");
    EXPECT_EQ(run.Last("message")["text"].Str(),
              "Расчетный период не должен быть меньше времени распространения сигнала");
    // The warning comes after the last scene line.
    size_t lastLine = 0, message = 0;
    for (size_t k = 0; k < ops.size(); ++k) {
        if (ops[k] == "line") lastLine = k;
        if (ops[k] == "message") message = k;
    }
    EXPECT_GT(message, lastLine);
    const Json& st = run.Last("state");
    EXPECT_NEAR(st["X2"].Num(), 10, 1e-12);
    EXPECT_NEAR(st["X1"].Num(), 62.60254, 1e-9);
    // Text24 follows the period: 4 * 0.2 = 0.8, where a period of 5 gave 1.
    EXPECT_EQ(Field(run, "Text24"), "0,8");
    EXPECT_EQ(Field(run, "Text17").substr(0, 6), "4,5738");
}

TEST(SetUp, SoundValues) {
    const RunTrace run = RunScriptText(
        "set Text12 331\nset Text19 50\nset Text1 866,60254\nset Text2 500\nset Text3 60\n"
        "set Text4 100\nset Text5 500\nset Text18 5\nclick Command13\n"
        "dump fields\ndump state\n");
    EXPECT_TRUE(run.Records("message").empty());
    // From (0, 0) to (866.60254, 500) at 331 m/s.
    EXPECT_NEAR(std::stod(Field(run, "Text17").replace(1, 1, ".")), 3.02266, 1e-5);
}

// The receiver at 30 and the source at 10 differ by 20, the signal's speed, so the root is taken
// of exactly 0. That is a valid result, not a calculation error.
TEST(SetUp, RelativeSpeedEqualToTheSignalsGivesZeroFactorSilently) {
    const RunTrace run = RunScriptText("set Text3 30\nset Text18 5\nclick Command13\ndump state\n");
    EXPECT_EQ(run.Last("state")["G"].Num(), 0);
    for (const Json& m : run.Records("message")) EXPECT_NE(m["text"].Str(), "Ошибка рассчета");
}

// A relative speed of 40 - 10 = 30 puts 1 - 900 / 400 = -1.25 under the root. What was done before
// that point stays: X2 is moved back and Text17 holds the travel time, while X1, the period arrays
// and Text24 are untouched.
TEST(SetUp, RelativeSpeedAboveTheSignalsStopsBeforeAnythingIsDrawn) {
    const RunTrace run = RunScriptText(
        "set Text3 40\nset Text18 5\nclick Command13\ndump fields\ndump state\n", Drawing());
    ASSERT_EQ(run.Records("message").size(), 1u);
    EXPECT_EQ(run.Last("message")["text"].Str(), "Ошибка рассчета");
    EXPECT_EQ(run.Last("message")["title"].Str(), "Ruvaru2");
    EXPECT_NE(Field(run, "Text17"), "Text17");
    EXPECT_EQ(Field(run, "Text24"), "Text24");
    const Json& st = run.Last("state");
    EXPECT_EQ(st["X1"].Num(), 0);
    EXPECT_EQ(st["Xn1"][1].Num(), 0);
    EXPECT_EQ(st["X2"].Num(), 50 - 5 * 10.0);
    // Only the start-up grid's numbers were printed on Picture1.
    EXPECT_EQ(Picture1Prints(run).size(), 59u);
}

// A zero period gets further than a relative speed that is too high: X1 is stored, unmoved, and
// the failure comes before Text24 is written. The travel time is about 61.97 / 20 = 3.098, from
// (50, 0) to (86.60254, 50).
TEST(SetUp, ZeroPeriodFailsAfterTheTravelTime) {
    const RunTrace run = RunScriptText("set Text18 0\nclick Command13\ndump fields\ndump state\n");
    ASSERT_EQ(run.Records("message").size(), 1u);
    EXPECT_EQ(run.Last("message")["text"].Str(), "Ошибка рассчета");
    EXPECT_EQ(Field(run, "Text17").substr(0, 6), "3,0982");
    EXPECT_EQ(Field(run, "Text24"), "Text24");
    EXPECT_EQ(run.Last("state")["X1"].Num(), 86.60254);
}

// What counts is the order in which the set-up stores the fields, not the order of the script's
// lines. VX2 comes before the bad ML, while Vs and T00 come after it and stay 0 although their
// texts are valid.
TEST(SetUp, NotANumberStoresOnlyTheFieldsBeforeIt) {
    const RunTrace run = RunScriptText(
        "set Text4 7\nset Text19 x\nset Text12 30\nset Text18 5\nclick Command13\ndump state\n");
    ASSERT_EQ(run.Records("message").size(), 1u);
    EXPECT_EQ(run.Last("message")["text"].Str(), "Введите правильно данные");
    EXPECT_EQ(run.Last("message")["title"].Str(), "Ruvaru2");
    const Json& st = run.Last("state");
    EXPECT_EQ(st["VX2"].Num(), 7);
    EXPECT_EQ(st["ML"].Num(), 0);
    EXPECT_EQ(st["Vs"].Num(), 0);
    EXPECT_EQ(st["T00"].Num(), 0);
    // The given positions are working values: the shared ones are untouched.
    EXPECT_EQ(st["X1"].Num(), 0);
}

// Option5 makes the unit 1000: 20 becomes 20000 and 56.60254 becomes 56602.54. The period is a
// time and stays 5, so Nv0 stays 1 as well.
TEST(SetUp, KilometresScaleLengthsButNotThePeriod) {
    const RunTrace run = RunScriptText("click Option5\nset Text18 5\nclick Command13\ndump state\n");
    const Json& st = run.Last("state");
    EXPECT_EQ(st["T00"].Num(), 5);
    EXPECT_EQ(st["Vs"].Num(), 20000);
    EXPECT_EQ(st["ML"].Num(), 5000);
    EXPECT_NEAR(st["X1"].Num(), 56602.54, 1e-6);
    EXPECT_EQ(st["Nv0"].Num(), 1);
}

}  // namespace
}  // namespace ruvaru2::tests
