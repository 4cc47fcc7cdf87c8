// SPDX-License-Identifier: GPL-3.0-or-later
// "Построить рафик по" through runner scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graph_trace.h"

namespace ruvaru2::tests {
namespace {

constexpr const char* kBlue = "0,0,250";
constexpr const char* kRed = "250,0,0";
constexpr const char* kGreen = "0,250,0";

// The last point's G with Vs 20 and a sweep of +-20: sqrt(1 - 0.9996^2).
constexpr double kLastG = 0.028281442678905512;

void ExpectNearRelative(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected)));
}

struct SweepCase {
    const char* name;
    const char* script;  // what the user sets before pressing the button
    const char* colour;
    double firstX, firstY, lastX, lastY;
};

const SweepCase kSweepCases[] = {
    {"DuzozizeReceiverDefaults", "", kBlue, -20, 8, 19.992, 0.0016},
    {"EinsteinReceiver", "click Option1\n", kRed, -20, 8, 19.992, 0.0016},
    {"LorentzReceiver", "click Option3\n", kGreen, -20, 8, 19.992, 0.0016},
    // Einstein's 1 + V/Vs against Lorentz's 1 / (1 - V/Vs), far above the grid.
    {"EinsteinSource", "click Option1\nclick Option7\n", kRed, -20, 0, 19.992, 7.9984},
    {"LorentzSource", "click Option3\nclick Option7\n", kGreen, -20, 2, 19.992, 10000},
    // G raised to 0.00001 at the first point, where dV = -Vs.
    {"EinsteinTimesG", "click Option1\nclick Check2\n", kRed, -20, 0.00008, 19.992,
     0.0016 * kLastG},
    {"EinsteinOverG", "click Option1\nclick Check3\n", kRed, -20, 800000, 19.992,
     0.0016 / kLastG},
    // The sweep's half-range is Vs - |VXsys|; the source moves with the system.
    {"SystemMovingAtFive", "set Text22 5\n", kBlue, -15, 1.75 / 0.75 * 4, 14.994,
     (1 - 14.994 / 20) / 0.75 * 4},
    {"SystemMovingAtFiveKilometres", "click Option5\nset Text22 5\n", kBlue, -15,
     1.75 / 0.75 * 4, 14.994, (1 - 14.994 / 20) / 0.75 * 4},
};

TEST(FormulaGraph, SweepsFiveThousandPointsInTheFormulasColour) {
    for (const SweepCase& c : kSweepCases) {
        SCOPED_TRACE(c.name);
        const RunTrace run = RunScriptText(
            std::string(c.script) + kMark + "click Command14\nclick Command12\n", Drawing());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.Records("message").empty());
        const std::vector<Json> points = Points(run);
        ASSERT_EQ(points.size(), 5000u);
        for (const Json& p : points) {
            ASSERT_EQ(Rgb(p), c.colour);
            ASSERT_EQ(p["canvas"].Str(), "Picture1");
        }
        ExpectNearRelative(points.front()["x"].Num(), c.firstX);
        ExpectNearRelative(points.front()["y"].Num(), c.firstY);
        ExpectNearRelative(points.back()["x"].Num(), c.lastX);
        ExpectNearRelative(points.back()["y"].Num(), c.lastY);
        // Equal steps across, +H never reached.
        const double step = (c.lastX - c.firstX) / 4999;
        for (std::size_t i = 1; i < points.size(); i += 499)
            ExpectNearRelative(points[i]["x"].Num(), c.firstX + step * i);
    }
}

TEST(FormulaGraph, DefaultsDrawOneStraightLineThenTheTable) {
    const RunTrace run = RunScriptText(std::string(kMark) + "click Command12\n", Drawing());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> after = AfterMark(run);
    // No scale and no clearing: the points go wherever Picture1's scale puts them.
    ASSERT_EQ(after.size(), 5001u);
    for (std::size_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(after[i]["op"].Str(), "point");
        // v1/v0 = 1 - V/Vs, four units up per v0.
        ASSERT_NEAR(after[i]["y"].Num(), 4 - after[i]["x"].Num() / 5, 1e-12);
    }
    const Json& table = after.back();
    EXPECT_EQ(table["op"].Str(), "print");
    EXPECT_EQ(table["canvas"].Str(), "picMain");
    EXPECT_EQ(table["x"].Num(), 0);
    EXPECT_EQ(table["y"].Num(), 599.3);
    EXPECT_EQ(table["text"].Str(),
              "         №                                 VX(i)                              v1/v0  \r\n"
              "\r\n"
              "  i= 0        V(i) = -1        v1(i)/v0 = 2\r\n"
              "  i= 500        V(i) = -0,8        v1(i)/v0 = 1,8\r\n"
              "  i= 1000        V(i) = -0,6        v1(i)/v0 = 1,6\r\n"
              "  i= 1500        V(i) = -0,4        v1(i)/v0 = 1,4\r\n"
              "  i= 2000        V(i) = -0,2        v1(i)/v0 = 1,2\r\n"
              "  i= 2500        V(i) = 0        v1(i)/v0 = 1\r\n"
              "  i= 3000        V(i) = 0,2        v1(i)/v0 = 0,8\r\n"
              "  i= 3500        V(i) = 0,4        v1(i)/v0 = 0,6\r\n"
              "  i= 4000        V(i) = 0,6        v1(i)/v0 = 0,4\r\n"
              // 0.19999999999999996 cut at the sixth decimal, not rounded.
              "  i= 4500        V(i) = 0,8        v1(i)/v0 = 0,199999\r\n");
}

struct FirstRowCase {
    const char* name;
    const char* script;
    const char* row;
};

constexpr FirstRowCase kFirstRowCases[] = {
    {"TimesG", "click Option1\nclick Check2\n",
     "  i= 0        V(i) = -1        v1(i)/v0 = 2E-05\r\n"},
    {"OverG", "click Option1\nclick Check3\n",
     "  i= 0        V(i) = -1        v1(i)/v0 = 200000\r\n"},
    {"SystemMovingAtFive", "set Text22 5\n",
     "  i= 0        V(i) = -0,75        v1(i)/v0 = 2,333333\r\n"},
    // The speed is cut in the body's units before it becomes a fraction of
    // Vs: V = -19.9999987 gives -0.9999999, where cutting the fraction
    // would give -0.999999.
    {"SpeedCutBeforeTheDivision", "set Text22 0,0000013\n",
     "  i= 0        V(i) = -0,9999999        v1(i)/v0 = 2\r\n"},
    {"LorentzSource", "click Option3\nclick Option7\n",
     "  i= 0        V(i) = -1        v1(i)/v0 = 0,5\r\n"},
};

TEST(FormulaGraph, FirstTableRow) {
    for (const FirstRowCase& c : kFirstRowCases) {
        SCOPED_TRACE(c.name);
        const RunTrace run = RunScriptText(std::string(c.script) + "click Command12\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = run.Last("print")["text"].Str();
        const std::size_t from = text.find("  i= 0 ");
        ASSERT_NE(from, std::string::npos) << text;
        EXPECT_EQ(text.substr(from, text.find("\r\n", from) + 2 - from), c.row);
    }
}

TEST(FormulaGraph, DecimalPointUnderAnEnglishLocale) {
    headless::RunOptions english = TestOptions();
    english.locale = "en_US";
    const RunTrace run = RunScriptText("click Command12\n", english);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.Last("print")["text"].Str().find(
                  "  i= 4500        V(i) = 0.8        v1(i)/v0 = 0.199999\r\n"),
              std::string::npos);
}

struct SweepStateCase {
    const char* name;
    const char* script;
    double VX1, VX2, Vrel, G;
};

const SweepStateCase kSweepStateCases[] = {
    {"Receiver", "", 19.992, 0, 19.992, kLastG},
    // Vrel keeps its sign here, unlike the experiment's speed of approach.
    {"SourceWithTheSystemAtFive", "click Option7\nset Text22 5\n", 5, 14.994, -9.994,
     0.8661985395970141},
};

TEST(FormulaGraph, LeavesTheLastPointInTheSharedState) {
    for (const SweepStateCase& c : kSweepStateCases) {
        SCOPED_TRACE(c.name);
        const RunTrace run = RunScriptText(std::string(c.script) + "click Command12\ndump state\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const Json& st = run.Last("state");
        ExpectNearRelative(st["VX1"].Num(), c.VX1);
        ExpectNearRelative(st["VX2"].Num(), c.VX2);
        ExpectNearRelative(st["Vrel"].Num(), c.Vrel);
        EXPECT_EQ(st["Vrel"].Num(), st["VX1"].Num() - st["VX2"].Num());
        ExpectNearRelative(st["G"].Num(), c.G);
        EXPECT_EQ(st["StepCount"].Int(), 499);
        EXPECT_EQ(st["NC0"].Int(), 500);
        EXPECT_EQ(st["Vs"].Num(), 20 * st["Unit"].Num());
    }
}

// A stopped run continued after a graph reports with the graph's last G:
// Einstein's formula times G against the same run without the factor.
TEST(FormulaGraph, ContinuedReportUsesTheGraphsG) {
    auto continued = [](const char* factor) {
        const std::string script = std::string("set Text18 5\nclick Command13\n") +
                                   "on period 3 click Command2\nclick Command1\n" +
                                   "click Option1\n" + factor + "click Command12\n" +
                                   "after 3000 steps click Command2\nclick Command3\ndump state\n";
        const RunTrace run = RunScriptText(script);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.Records("message").empty());
        return run.Last("state");
    };
    const Json plain = continued("");
    const Json timesG = continued("check Check2\n");
    EXPECT_EQ(timesG["G"].Num(), kLastG);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(plain["v1n"][i].Num(), 0);
        ExpectNearRelative(timesG["v1n"][i].Num() / plain["v1n"][i].Num(), kLastG);
        ExpectNearRelative(timesG["v1k"][i].Num() / plain["v1k"][i].Num(), kLastG);
    }
}

// Overlaid graphs: nothing is cleared between them, and each prints its
// table again from the top of the report panel.
TEST(FormulaGraph, SecondGraphAddsItsPointsAndReprintsTheTable) {
    const RunTrace run = RunScriptText(
        "click Command14\nclick Command12\nclick Option1\nclick Option7\nclick Command12\n",
        Drawing());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Points(run).size(), 10000u);
    EXPECT_EQ(Rgb(Points(run)[4999]), kBlue);
    EXPECT_EQ(Rgb(Points(run)[5000]), kRed);
    const auto tables = run.Records("print");
    std::vector<double> tops;
    for (const Json& p : tables)
        if (p["canvas"].Str() == "picMain") tops.push_back(p["y"].Num());
    EXPECT_EQ(tops, (std::vector<double>{599.3, 599.3}));
}

struct FailureCase {
    const char* name;
    const char* script;
    const char* message;
    std::size_t points;  // drawn before the failure
};

constexpr const char* kBadInput = "Введите правильно данные";
constexpr const char* kSolveFailed = "Ошибка решения";

const FailureCase kFailureCases[] = {
    {"SystemVelocityNotANumber", "set Text22 пять\n", kBadInput, 0},
    {"SignalSpeedEmpty", "set Text12\n", kBadInput, 0},
    {"SignalSpeedOverflowsInKilometres", "click Option5\nset Text12 1E306\n", kBadInput, 0},
    {"SignalSpeedZero", "set Text12 0\n", kSolveFailed, 0},
    // The source at exactly Vs divides Lorentz's expression by zero.
    {"SourceAtSignalSpeed", "set Text22 20\n", kSolveFailed, 0},
    // dV = -Vs exactly at the first point, so G is raised and it is drawn;
    // the second point's |dV| is above Vs.
    {"SystemFasterThanTheSignal", "set Text22 30\n", kSolveFailed, 1},
};

TEST(FormulaGraph, FailureShowsItsMessageAndPrintsNoTable) {
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.name);
        const RunTrace run = RunScriptText(
            std::string(c.script) + kMark + "click Command12\ndump state\n", Drawing());
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> expected(c.points, "point");
        expected.push_back(std::string("message [Ruvaru2] ") + c.message);
        expected.push_back("state");
        std::vector<std::string> got;
        for (const Json& r : AfterMark(run))
            got.push_back(r["op"].Str() == "message" ? Describe(r) : r["op"].Str());
        EXPECT_EQ(got, expected);
    }
}

TEST(FormulaGraph, SystemFasterThanTheSignalKeepsTheFirstPoint) {
    const RunTrace run =
        RunScriptText("set Text22 30\nclick Command12\ndump state\n", Drawing());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Points(run).size(), 1u);
    EXPECT_EQ(Describe(Points(run)[0]), "point Picture1 10 -4 0,0,250");
    const Json& st = run.Last("state");
    // The first point made its row; the failing second one stored its speed
    // and dV, and nothing after the square root.
    EXPECT_EQ(st["StepCount"].Int(), 0);
    EXPECT_EQ(st["NC0"].Int(), 500);
    EXPECT_EQ(st["G"].Num(), 0.00001);
    ExpectNearRelative(st["VX1"].Num(), 9.996);
    ExpectNearRelative(st["Vrel"].Num(), -20.004);
    EXPECT_EQ(st["VX2"].Num(), 30);
}

TEST(FormulaGraph, BadInputStoresTheFieldsReadBeforeIt) {
    const RunTrace run =
        RunScriptText("set Text22 5\nset Text12 x\nclick Command12\ndump state\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json& st = run.Last("state");
    EXPECT_EQ(st["VXsys"].Num(), 5);
    EXPECT_EQ(st["Vs"].Num(), 0);
    // The sweep never began.
    EXPECT_EQ(st["NC0"].Int(), 0);
    EXPECT_EQ(st["VX1"].Num(), 0);
}

// The transmitter frequency comes from the shared state; the calculator can
// set it to 0, and the graph then cannot scale its ordinate.
TEST(FormulaGraph, ZeroTransmitterFrequencyFromTheCalculator) {
    const RunTrace run = RunScriptText(
        "click Command9\nset Form3.Text12 0\nclick Form3.Command2\nclick Command12\n", Drawing());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Points(run).empty());
    ASSERT_EQ(run.Records("message").size(), 1u);
    EXPECT_EQ(Describe(run.Last("message")), "message [Ruvaru2] Ошибка решения");
}

}  // namespace
}  // namespace ruvaru2::tests
