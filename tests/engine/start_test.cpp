// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the experiment's inputs and starting it, through runner scripts.
#include <gtest/gtest.h>

#include <string>

#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

// Stops the run in its first pump; the stop takes effect after one more step.
constexpr const char* kSetUpAndStart =
    "set Text18 5\n"
    "click Command13\n"
    "after 1 steps click Command2\n"
    "click Command1\n"
    "dump state\n";

// The start fills the per-period arrays for the whole run in advance, so period 100 can be checked
// although the run stops after two steps in period 1.
TEST(StartExperiment, DefaultsAfterSetUpScheduleEveryPeriod) {
    const RunTrace run = RunScriptText(kSetUpAndStart);
    ASSERT_EQ(run.status, 0) << run.err;
    const Json& st = run.Last("state");
    // Both bodies were put back by T00 = 5 s.
    EXPECT_NEAR(st["Xn2"][1].Num(), 0, 1e-12);
    EXPECT_NEAR(st["Yn2"][1].Num(), 0, 1e-12);
    EXPECT_NEAR(st["Xn1"][0].Num(), 56.60254, 1e-9);
    EXPECT_NEAR(st["Yn1"][0].Num(), 50, 1e-12);
    // Steps of 11 from 1 land on 100 exactly, so both ends of the range are among the ten periods
    // checked.
    for (int i = 1; i <= 100; i += 11) {
        SCOPED_TRACE(i);
        // Per period the source covers 10 * 5 = 50 and the receiver 6 * 5 = 30. For i = 12 that
        // gives Xn2 = 550 and Xn1 = 56.60254 + 360 = 416.60254.
        EXPECT_NEAR(st["Xn2"][i].Num(), 50.0 * (i - 1), 1e-9);
        EXPECT_NEAR(st["Xn1"][i].Num(), 56.60254 + 30.0 * i, 1e-9);
        EXPECT_NEAR(st["Tn1"][i].Num(), 5.0 * i, 1e-12);
        // Tn2(i) is the beginning of period i and Tn1(i) its end, so Tn1(i) equals Tn2(i + 1).
        EXPECT_NEAR(st["Tn2"][i].Num(), 5.0 * (i - 1), 1e-12);
        // The bearings of the velocities: both along +x, the relative one along -x.
        EXPECT_EQ(st["Qn1"][i].Num(), 0);
        EXPECT_EQ(st["Qn2"][i].Num(), 0);
        EXPECT_EQ(st["Qrel"][i].Num(), 180);
    }
    // Element 0 of Xn2 repeats element 1, unlike Xn1, whose element 0 is the receiver's own start
    // position.
    EXPECT_EQ(st["Xn2"][0].Num(), st["Xn2"][1].Num());
    EXPECT_EQ(st["V1"].Num(), 6);
    EXPECT_EQ(st["V2"].Num(), 10);
    EXPECT_EQ(st["Vrel"].Num(), 4);
    EXPECT_EQ(st["sx1"].Int(), 1);
    EXPECT_EQ(st["PeriodNo"].Int(), 1);
    // The click on Command2 comes after one step and one more is still made. Two steps of 0.001
    // give T = 0.002, in which the source moves 10 * 0.002 = 0.02 from 0.
    EXPECT_EQ(st["StepCount"].Int(), 2);
    EXPECT_NEAR(st["T"].Num(), 0.002, 1e-15);
    EXPECT_NEAR(st["X2"].Num(), 0.02, 1e-12);
}

// The legend is exactly two prints, a heading and one text of many lines, and they come before any
// other print of the run. The spaces around the numbers belong to the expected text.
TEST(StartExperiment, PrintsTheLegendAtTheTopOfTheReportPanel) {
    const RunTrace run = RunScriptText(kSetUpAndStart);
    const auto prints = run.Records("print");
    ASSERT_GE(prints.size(), 2u);
    EXPECT_EQ(prints[0]["canvas"].Str(), "picMain");
    EXPECT_EQ(prints[0]["x"].Num(), 0);
    EXPECT_EQ(prints[0]["y"].Num(), 599.9);
    EXPECT_EQ(prints[0]["text"].Str(),
              "        1- приемник  2- источник  i - нимер условного периода\r\n");
    EXPECT_EQ(prints[1]["y"].Num(), 599.3);
    EXPECT_EQ(prints[1]["text"].Str(),
              " Tn2(i)- время начала передачи сигнала i-го периода\r\n"
              " Tk1(i)- время конца приема сигнала i-го периода\r\n"
              " Tn1(i)- время при приеме сигнала i-го периода, когда источник \r\n"
              "                     начал передачу сигнала следующего периода\r\n"
              " Xn2(i)- коорд. источника в начале передачи сигнала i-го периода\r\n"
              " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода\r\n"
              " Xk2(i)- коорд. источника в тот момент времени, когда сигнал от \r\n"
              "                           начала i-го периода достиг приемника\r\n"
              " Xk1(i)- координата приемника в конце приема сигнала i-го периода\r\n"
              " QV1= 0 - угол между скоростью приемника и осью X\r\n"
              " Qn1(i) - угол между лучом зрения с источника и скоростью приемника \r\n"
              " QV2= 0 - угол между скоростью источника и осью X\r\n"
              " Qn2(i) - угол между лучом зрения с источника и скоростью источника \r\n"
              " T00=  5    - условный период колебаний\r\n"
              " v0=  0,2     - частота передатчика \r\n"
              " Nv0=  1  - периодов передатчика в условном периоде \r\n");
}

// The second bearing is the one that tells cutting from rounding: 359.4270 is cut to 359,42 but
// would round to 359,43. The first reads 63,43 either way. No set-up is needed, because the legend
// is printed before the first step.
TEST(StartExperiment, LegendCutsBearingsToTwoDecimals) {
    // VY1 / VX1 = 2: atan gives 63.4349488...; VY2 / VX2 = -0.01: 359.4270...
    const RunTrace run = RunScriptText(
        "set Text3 3\nset Text7 6\nset Text8 -0,1\nafter 1 steps click Command2\nclick Command1\n");
    const std::string legend = run.Records("print").at(1)["text"].Str();
    EXPECT_NE(legend.find(" QV1= 63,43 - угол"), std::string::npos) << legend;
    EXPECT_NE(legend.find(" QV2= 359,42 - угол"), std::string::npos) << legend;
}

// Every start has to go back to the top of the panel; a legend continued below the previous output
// would have another y and the count would stay at 1.
TEST(StartExperiment, TwoStartsPrintTheLegendTwiceAtTheSamePlace) {
    const RunTrace run = RunScriptText(
        "set Text18 5\nclick Command13\n"
        "after 1 steps click Command2\nclick Command1\n"
        "after 1 steps click Command2\nclick Command1\n");
    int atTop = 0;
    for (const Json& p : run.Records("print")) atTop += p["y"].Num() == 599.9;
    EXPECT_EQ(atTop, 2);
}

// T00 and Nv0 are set by the set-up, so here both are 0. All periods begin at time 0, the source
// stays at 50, and the first step finds the period shorter than the signal's travel time.
TEST(StartExperiment, WithoutSetUpNothingMovesBackAndTheFirstStepFails) {
    const RunTrace run = RunScriptText("click Command1\ndump state\n");
    ASSERT_EQ(run.Records("message").size(), 1u);
    EXPECT_EQ(run.Last("message")["title"].Str(), "Ruvaru2");
    EXPECT_EQ(run.Last("message")["text"].Str(),
              "Расчетный период не должен быть меньше времени распространения сигнала");
    const Json& st = run.Last("state");
    EXPECT_EQ(st["T00"].Num(), 0);
    EXPECT_EQ(st["Nv0"].Num(), 0);
    EXPECT_EQ(st["Tn1"][50].Num(), 0);
    EXPECT_EQ(st["Xn2"][1].Num(), 50);
    EXPECT_NE(run.Records("print").at(1)["text"].Str().find(" T00=  0    -"), std::string::npos);
    // No report: the run failed.
    EXPECT_EQ(run.Records("print").size(), 2u);
}

// The script runs before the start, and the named state field must then hold the value. An index
// of -1 means that the field is a plain number, not an array.
struct InputCase {
    const char* name;
    const char* script;
    const char* field;
    double value;
    int index = -1;  // an element of a per-period array
};

// The km rows show that Option5 multiplies lengths and speeds by 1000 but leaves Step alone. The
// system velocity is added to each body's own: 0 + 3 = 3 and 1 - 2 = -1. Halves in NC0 go to the
// even neighbour, 20.5 to 20 and 21.5 to 22. Both a comma and a point are accepted as the decimal
// separator.
const InputCase kInputs[] = {
    // The first step has moved the bodies already; the start position stays.
    {"defaultX1", "", "Xn1", 86.60254, 0},
    {"defaultVX1", "", "VX1", 6},
    {"defaultVs", "", "Vs", 20},
    {"defaultML", "", "ML", 5},
    {"defaultStep", "", "Step", 0.001},
    {"defaultNC0", "", "NC0", 20},
    {"defaultUnit", "", "Unit", 1},
    {"kmX1", "click Option5\n", "Xn1", 86602.54, 0},
    {"kmVs", "click Option5\n", "Vs", 20000},
    {"kmML", "click Option5\n", "ML", 5000},
    {"kmStep", "click Option5\n", "Step", 0.001},
    {"kmUnit", "click Option5\n", "Unit", 1000},
    {"kmVXsys", "click Option5\nset Text22 2\n", "VXsys", 2000},
    {"systemVelocityAdded", "set Text22 3\nset Text3 0\n", "VX1", 3},
    {"systemVelocityY", "set Text23 -2\nset Text8 1\n", "VY2", -1},
    {"nc0HalfDown", "set Text10 20,5\n", "NC0", 20},
    {"nc0HalfUp", "set Text10 21,5\n", "NC0", 22},
    {"pointSeparator", "set Text12 20.5\n", "Vs", 20.5},
};

class InputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputTest, FieldIsStoredWithUnitsAndSystemVelocity) {
    const InputCase& c = GetParam();
    // T00 is 0, so the first step ends the run; the inputs are stored already.
    const RunTrace run = RunScriptText(std::string(c.script) + "click Command1\ndump state\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json& value = c.index < 0 ? run.Last("state")[c.field] : run.Last("state")[c.field][c.index];
    // The tolerance is relative, since the values run from 0.001 to 86602.54. A row that expects 0
    // would therefore have to match exactly.
    EXPECT_NEAR(value.Num(), c.value, 1e-9 * std::abs(c.value));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Fields, InputTest, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// The start stores Vs before ML, the reverse of the set-up, so a bad Text12 also keeps the valid 7
// in Text19 from being stored. The fields before it are in place with the system velocity added:
// VX1 = 6 + 1 and VX2 = 7 + 1.
TEST(StartExperiment, NotANumberKeepsTheFieldsAfterIt) {
    const RunTrace run = RunScriptText(
        "set Text22 1\nset Text1 70\nset Text4 7\nset Text12 abc\nset Text19 7\n"
        "click Command1\ndump state\n");
    ASSERT_EQ(run.Records("message").size(), 1u);
    // The start reports bad input under the title "Ruvaru1", whereas the set-up uses "Ruvaru2" for
    // the same text.
    EXPECT_EQ(run.Last("message")["title"].Str(), "Ruvaru1");
    EXPECT_EQ(run.Last("message")["text"].Str(), "Введите правильно данные");
    const Json& st = run.Last("state");
    EXPECT_EQ(st["VXsys"].Num(), 1);
    EXPECT_EQ(st["X1"].Num(), 70);
    EXPECT_EQ(st["VX1"].Num(), 7);
    EXPECT_EQ(st["VX2"].Num(), 8);
    EXPECT_EQ(st["Vs"].Num(), 0);
    EXPECT_EQ(st["ML"].Num(), 0);
    EXPECT_EQ(st["PeriodNo"].Int(), 0);
    // Nothing was printed: the legend comes after the inputs.
    EXPECT_TRUE(run.Records("print").empty());
}

// 3E9 is well formed but above 2147483647, the largest 32-bit integer, and gets the same message
// as text that is no number.
TEST(StartExperiment, NC0OutsideThe32BitRangeIsNoNumber) {
    const RunTrace run = RunScriptText("set Text10 3E9\nclick Command1\n");
    ASSERT_EQ(run.Records("message").size(), 1u);
    EXPECT_EQ(run.Last("message")["text"].Str(), "Введите правильно данные");
}

// 1E308 is still a finite double, so it is accepted as an input. Squaring it or multiplying it by
// the period of 5 passes the largest double, about 1.8E308, which ends in the solve message and
// not the input one.
TEST(StartExperiment, ANumericFaultAfterTheInputsIsASolveFailure) {
    const RunTrace run = RunScriptText("set Text18 5\nclick Command13\nset Text4 1E308\nclick Command1\n");
    const auto messages = run.Records("message");
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back()["title"].Str(), "Ruvaru1");
    EXPECT_EQ(messages.back()["text"].Str(), "Ошибка решения");
}

}  // namespace
}  // namespace ruvaru2::tests
