// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's two commands through runner scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

// Each test sends a script to the runner, which opens the calculator, fills fields, presses the
// two commands and dumps what it sees. The trace that comes back is read in three ways: the texts
// of Form3's fields, the numbers of the shared state, and the messages shown. Command1 stores the
// coordinates that Command2 then computes from, so most scripts press them in that order. Texts
// are compared exactly where the printed digits matter, and as numbers with a tolerance where the
// expected value is rounded.
constexpr const char* kBadInput = "Введите правильно данные";
// Expected when all the fields could be read but the arithmetic has no result, as with an overflow
// or a zero speed; kBadInput stands for a field that is empty or not a number.
constexpr const char* kSolveFailed = "Ошибка решения";

// The calculator opened with its defaults.
std::string Calculator(const std::string& lines) { return "click Command9\n" + lines; }

// The reference points into the run's own records, so the RunTrace has to outlive it.
const Json& Form3Fields(const RunTrace& run) {
    // Searched from the end, so after several dumps the latest one answers.
    for (auto it = run.records.rbegin(); it != run.records.rend(); ++it)
        if ((*it)["op"].Str() == "fields" && (*it)["form"].Str() == "Form3") return *it;
    // A script without a dump ends here, with the runner's stderr in the reason, and not in a
    // puzzling comparison further on.
    throw JsonError("no fields record of Form3; stderr: " + run.err);
}

// The text exactly as the field shows it, decimal comma included; the lookup repeats the backward
// search on each call.
std::string Text(const RunTrace& run, const char* name) {
    return Form3Fields(run)["texts"][name].Str();
}

// A number as a field shows it, with the decimal comma of ru_RU.
double ToDouble(std::string t) {
    // In the C locale std::stod stops at a comma: "53,79" would quietly read as 53.
    for (char& c : t)
        if (c == ',') c = '.';
    // Throws std::invalid_argument for a field that still holds its initial text, such as
    // "Text13", so a result that was never written cannot pass as a number.
    return std::stod(t);
}

// For results that are compared with a tolerance; Text serves where the digits themselves are
// checked.
double Number(const RunTrace& run, const char* name) { return ToDouble(Text(run, name)); }

// Title and text are joined into one string, so comparing the vector checks the number of
// messages, their order, their titles and their wording at once.
std::vector<std::string> Messages(const RunTrace& run) {
    std::vector<std::string> out;
    for (const Json& m : run.Records("message"))
        out.push_back("[" + m["title"].Str() + "] " + m["text"].Str());
    return out;
}

// --- "Задать координаты" ---

TEST(SetCoordinates, CartesianDefaultsWriteRAndAlfaInFull) {
    // With the default fields dx = 86.60254 - 50 = 36.60254 and dy = 50, so R = sqrt(1339.746 +
    // 2500) = 61.9657 and Alfa = atan(50 / 36.60254) = 53.794 degrees.
    const RunTrace run = RunScriptText(Calculator("click Form3.Command1\ndump fields\ndump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Messages(run).empty());
    // Every field as it was except R and Alfa.
    const std::map<std::string, std::string> expected = {
        {"Text1", "50"},       {"Text2", "0"},       {"Text3", "86,60254"},
        {"Text4", "50"},       {"Text5", "61,9656835228306"},
        {"Text6", "53,7939771693458"},               {"Text7", "20"},
        {"Text8", "10"},       {"Text9", "0"},       {"Text10", "6"},
        {"Text11", "0"},       {"Text12", "0,2"},    {"Text13", "Text13"},
        {"Text14", "Text14"},  {"Text15", "Text15"}, {"Text16", "Text16"},
    };
    // Collected whole from the dump, so a field that is missing, added or changed by the command
    // fails the comparison, not just a wrong R or Alfa.
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : Form3Fields(run)["texts"].Members()) texts[name] = value.Str();
    EXPECT_EQ(texts, expected);

    // The coordinates come straight from their texts and must match to the last bit; R and Alfa
    // are computed and get a tolerance.
    const Json& st = run.Last("state");
    EXPECT_EQ(st["X1"].Num(), 86.60254);
    EXPECT_EQ(st["Y1"].Num(), 50);
    EXPECT_EQ(st["X2"].Num(), 50);
    EXPECT_EQ(st["Y2"].Num(), 0);
    EXPECT_NEAR(st["R"].Num(), 61.96568352283, 1e-10);
    EXPECT_NEAR(st["Alfa"].Num(), 53.79397716935, 1e-10);
}

// The R and Alfa fields open with values rounded to three decimals, 61.966 and 53.794. Going back
// from them gives 50 + 61.966 x cos(53.794) = 86.6027 and 61.966 x sin(53.794) = 50.0003, close to
// the Cartesian defaults but not equal to them.
TEST(SetCoordinates, PolarDefaultsDoNotGiveBackTheCartesianDefaults) {
    const RunTrace run = RunScriptText(
        Calculator("click Form3.Option2\nclick Form3.Command1\ndump fields\ndump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Messages(run).empty());
    EXPECT_EQ(Text(run, "Text3"), "86,6027070164455");
    EXPECT_EQ(Text(run, "Text4"), "50,0002699499538");
    // R and Alfa stay as typed.
    EXPECT_EQ(Text(run, "Text5"), "61,966");
    EXPECT_EQ(Text(run, "Text6"), "53,794");
    // The state holds the typed values too: nothing is computed back from the new coordinates.
    const Json& st = run.Last("state");
    EXPECT_EQ(st["R"].Num(), 61.966);
    EXPECT_EQ(st["Alfa"].Num(), 53.794);
}

// Receiver positions are kept as script text, to be pasted into a set command; the expected
// results are numbers, with Alfa in degrees.
struct CartesianCase {
    const char* name;
    const char* X1;
    const char* Y1;  // the source stays at (50, 0)
    double R, Alfa;
};

// The cases cover the source itself, the four axis directions and three quadrants; the defaults
// tested above lie in the first. Alfa runs from 0 up to 360 and does not go negative: in
// FourthQuadrant dx = 50 and dy = -50, so R = 50 x sqrt(2) = 70.71 and Alfa is 315, not -45.
constexpr CartesianCase kCartesianCases[] = {
    {"OnTheSource", "50", "0", 0, 90},
    {"Above", "50", "10", 10, 90},
    {"Below", "50", "-10", 10, 270},
    {"Ahead", "100", "0", 50, 0},
    {"Behind", "0", "0", 50, 180},
    {"SecondQuadrant", "0", "50", 70.71067811865476, 135},
    {"ThirdQuadrant", "0", "-50", 70.71067811865476, 225},
    {"FourthQuadrant", "100", "-50", 70.71067811865476, 315},
};

TEST(SetCoordinates, BearingInEveryQuadrant) {
    // A fresh run for each case, so no position or angle carries over from the case before.
    for (const CartesianCase& c : kCartesianCases) {
        SCOPED_TRACE(c.name);
        const RunTrace run = RunScriptText(Calculator(std::string("set Form3.Text3 ") + c.X1 +
                                                      "\nset Form3.Text4 " + c.Y1 +
                                                      "\nclick Form3.Command1\ndump fields\n"));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(Messages(run).empty());
        // The 12-digit pi puts 135 at 135.000000000003.
        EXPECT_NEAR(Number(run, "Text5"), c.R, 1e-12);
        // Ten times wider than the tolerance for R, because the excess of 3e-12 at 135 degrees
        // would not fit within 1e-12.
        EXPECT_NEAR(Number(run, "Text6"), c.Alfa, 1e-11);
    }
    // The receiver on the source: dx is exactly 0, so no division happens.
    const RunTrace onSource = RunScriptText(
        Calculator("set Form3.Text3 50\nset Form3.Text4 0\nclick Form3.Command1\ndump fields\n"));
    // Compared as text: even a tiny rounding remainder would print as something other than "0" and
    // "90".
    EXPECT_EQ(Text(onSource, "Text5"), "0");
    EXPECT_EQ(Text(onSource, "Text6"), "90");
}

// Pins down the rounding of the program's own pi: with a more exact one X1 would come out much
// closer to 50, and this test would fail.
TEST(SetCoordinates, PolarNinetyDegreesLandsJustLeftOfTheSource) {
    const RunTrace run = RunScriptText(Calculator(
        "click Form3.Option2\nset Form3.Text6 90\nclick Form3.Command1\ndump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json& st = run.Last("state");
    // cos(90 / deg) is about -1.03e-13 with the 12-digit pi.
    EXPECT_LT(st["X1"].Num(), 50);
    // Dividing the offset by R gives the cosine back. The offset is about -6.4e-12, while doubles
    // near 50 are about 7e-15 apart, so enough digits survive for the 1e-15 tolerance. The sine
    // differs from 1 by far less than a double can show, hence the exact Y1 below.
    EXPECT_NEAR((st["X1"].Num() - 50) / 61.966, -1.03e-13, 0.01e-13);
    EXPECT_EQ(st["Y1"].Num(), 61.966);
}

// One failing press of Command1: the fields set before it, the message it must show, and what it
// must have stored by then.
struct SetCoordinatesFailure {
    const char* name;
    const char* lines;
    const char* message;
    double X1, Y1, X2, Y2;  // as stored afterwards; the state held zeros before
    const char* text5;      // R's field afterwards
};

// In the last case 1E200 is a valid number and is stored, but its square is beyond the largest
// double, about 1.8e308, so the failure comes after the coordinates are in place. A set line with
// no value empties the field.
const SetCoordinatesFailure kSetCoordinatesFailures[] = {
    // Read in the order X1, Y1, X2, Y2: the first three are stored.
    {"Y2NotANumber", "set Form3.Text3 1\nset Form3.Text4 2\nset Form3.Text1 3\nset Form3.Text2 y\n",
     kBadInput, 1, 2, 3, 0, "61,966"},
    // All six are read, whichever form is selected.
    {"EmptyRInCartesian", "set Form3.Text5\n", kBadInput, 86.60254, 50, 50, 0, ""},
    {"AlfaNotANumberInCartesian", "set Form3.Text6 север\n", kBadInput, 86.60254, 50, 50, 0,
     "61,966"},
    {"DistanceOverflows", "set Form3.Text3 1E200\n", kSolveFailed, 1e200, 50, 50, 0, "61,966"},
};

TEST(SetCoordinates, FailureKeepsWhatWasStoredBeforeIt) {
    for (const SetCoordinatesFailure& c : kSetCoordinatesFailures) {
        SCOPED_TRACE(c.name);
        const RunTrace run = RunScriptText(
            Calculator(std::string(c.lines) + "click Form3.Command1\ndump fields\ndump state\n"));
        // A message box is not a failed run: the runner still ends with status 0.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Messages(run), std::vector<std::string>{std::string("[Ruvaru1] ") + c.message});
        const Json& st = run.Last("state");
        EXPECT_EQ(st["X1"].Num(), c.X1);
        EXPECT_EQ(st["Y1"].Num(), c.Y1);
        EXPECT_EQ(st["X2"].Num(), c.X2);
        EXPECT_EQ(st["Y2"].Num(), c.Y2);
        // After a failure the field keeps the typed "61,966"; a successful press would have
        // replaced it with 61,9656835228306.
        EXPECT_EQ(Text(run, "Text5"), c.text5);
    }
}

// --- "Рассчитать частоту приема" ---

struct FrequencyCase {
    // The first four numbers are expected in Text13 to Text16, in this order; X2 is expected in
    // the state after the command.
    const char* name;
    const char* lines;  // after the calculator opens; ends with the command's click
    double v1, R, Alfa, t, X2;
};

// No option is clicked, so this goes by the method selected when the window opens; Option3
// switches to Lorentz and Option4 switches back.
constexpr const char* kSetAndDizuzur = "click Form3.Command1\nclick Form3.Command2\n";

// In DizuzurOnce the source goes back from 50 by 10 x 5 to 0. From there R is 100, and 100 / 20 is
// again 5, so the travel time agrees with itself. The frequency is 0.2 x (20 - 6 cos 30) / (20 -
// 10 cos 30) = 0.2611. In the overtaking case 0 - 30 x (-2) = 60, R = 100 - 60 = 40, and 0.2 x 20
// / (20 - 30) = -0.4: a negative frequency is an expected result here.
const FrequencyCase kFrequencyCases[] = {
    {"DizuzurOnce", kSetAndDizuzur, 0.261097, 100, 30, 5.0, 0},
    // No delay: R as the coordinates left it, the positions untouched.
    {"Lorentz", "click Form3.Option3\nclick Form3.Command1\nclick Form3.Command2\n", 0.233531,
     61.9657, 53.794, 0, 50},
    // A source faster than the signal, coming up from behind: t1 = -10, so
    // t = t2 = -2 and the source moves forward.
    {"SourceOvertakesTheSignal",
     "set Form3.Text1 0\nset Form3.Text3 100\nset Form3.Text4 0\nset Form3.Text8 30\n"
     "set Form3.Text10 0\nclick Form3.Command1\nclick Form3.Command2\n",
     -0.4, 40, 0, -2, 60},
    {"SourceRecedesFasterThanTheSignal",
     "set Form3.Text1 100\nset Form3.Text3 0\nset Form3.Text4 0\nset Form3.Text8 30\n"
     "set Form3.Text10 0\nclick Form3.Command1\nclick Form3.Command2\n",
     0.08, 40, 180, 2, 40},
};

TEST(ComputeFrequency, WritesV1RAlfaAndTheTravelTime) {
    for (const FrequencyCase& c : kFrequencyCases) {
        SCOPED_TRACE(c.name);
        const RunTrace run =
            RunScriptText(Calculator(std::string(c.lines) + "dump fields\ndump state\n"));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(Messages(run).empty());
        // The tolerances follow the digits given in the table; DizuzurDefaultsInFull checks all
        // the digits of one case.
        EXPECT_NEAR(Number(run, "Text13"), c.v1, 1e-6);
        EXPECT_NEAR(Number(run, "Text14"), c.R, 1e-3);
        EXPECT_NEAR(Number(run, "Text15"), c.Alfa, 1e-3);
        EXPECT_NEAR(Number(run, "Text16"), c.t, 1e-4);
        const Json& st = run.Last("state");
        EXPECT_NEAR(st["X2"].Num(), c.X2, 1e-3);
        // The travel time is the shared conditional period now.
        EXPECT_NEAR(st["T00"].Num(), Number(run, "Text16"), 1e-12);
        EXPECT_NEAR(st["Alfa"].Num(), Number(run, "Text15"), 1e-12);
    }
}

// Guards the last printed digits, which show the method's small error: 4,99999997109794 and not a
// round 5. A change of constants or of the order of the arithmetic can show up here while the
// table above still passes.
TEST(ComputeFrequency, DizuzurDefaultsInFull) {
    const RunTrace run = RunScriptText(Calculator(std::string(kSetAndDizuzur) +
                                                  "dump fields\ndump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Text(run, "Text13"), "0,261096635055608");
    EXPECT_EQ(Text(run, "Text14"), "99,9999994219588");
    EXPECT_EQ(Text(run, "Text15"), "30,0000001912125");
    EXPECT_EQ(Text(run, "Text16"), "4,99999997109794");
    // Both speeds have a zero y component by default, so V1 equals VX1 and V2 equals VX2, and Y2
    // stays at 0 while X2 moves.
    const Json& st = run.Last("state");
    EXPECT_EQ(st["V1"].Num(), 6);
    EXPECT_EQ(st["V2"].Num(), 10);
    EXPECT_EQ(st["VX1"].Num(), 6);
    EXPECT_EQ(st["VX2"].Num(), 10);
    EXPECT_EQ(st["Vs"].Num(), 20);
    EXPECT_EQ(st["v0"].Num(), 0.2);
    EXPECT_EQ(st["Y2"].Num(), 0);
    // The coordinate fields are not touched by this command.
    EXPECT_EQ(Text(run, "Text1"), "50");
    // Text5 keeps the distance that Command1 wrote, while Text14 shows the one at the computed
    // source position.
    EXPECT_EQ(Text(run, "Text5"), "61,9656835228306");
}

// A repeated press starts from where the press before it started, unless a
// source position was stored in between; then it starts from that one.
struct RepeatCase {
    // Two scripts that must end in the same results; the reference presses Command2 once.
    const char* name;
    const char* script;     // ends with a press
    const char* reference;  // one press from the position the last should use
};

// The first press moves X2 from 50 to about 0. If the second started from there, it would take the
// delay off twice. In LorentzInBetween the start has to survive a press of the other method; in
// CoordinatesSetInBetween a newly stored 20 has to replace it, and in SetUpInBetween the 50 stored
// by the set-up replaces the 20.
const RepeatCase kRepeatCases[] = {
    {"TwiceInARow", "click Form3.Command1\nclick Form3.Command2\nclick Form3.Command2\n",
     "click Form3.Command1\nclick Form3.Command2\n"},
    {"ThreeTimesAndANewSpeed",
     "click Form3.Command1\nclick Form3.Command2\nclick Form3.Command2\n"
     "set Form3.Text8 5\nclick Form3.Command2\n",
     "set Form3.Text8 5\nclick Form3.Command1\nclick Form3.Command2\n"},
    {"LorentzInBetween",
     "click Form3.Command1\nclick Form3.Command2\nclick Form3.Option3\nclick Form3.Command2\n"
     "click Form3.Option4\nclick Form3.Command2\n",
     "click Form3.Command1\nclick Form3.Command2\n"},
    {"CoordinatesSetInBetween",
     "click Form3.Command1\nclick Form3.Command2\nset Form3.Text1 20\n"
     "click Form3.Command1\nclick Form3.Command2\n",
     "set Form3.Text1 20\nclick Form3.Command1\nclick Form3.Command2\n"},
    // The set-up stores the main window's source position (50, 0).
    {"SetUpInBetween",
     "click Form3.Command1\nset Form3.Text1 20\nclick Form3.Command1\nclick Form3.Command2\n"
     "set Text18 5\nclick Command13\nclick Form3.Command2\n",
     "click Form3.Command1\nset Text18 5\nclick Command13\nclick Form3.Command2\n"},
    {"ReopenedWindow",
     "click Form3.Command1\nclick Form3.Command2\nclose Form3\nclick Command9\n"
     "click Form3.Command2\n",
     "click Form3.Command1\nclick Form3.Command2\n"},
};

TEST(ComputeFrequency, RepeatedPressAppliesTheDelayOnce) {
    for (const RepeatCase& c : kRepeatCases) {
        SCOPED_TRACE(c.name);
        const RunTrace run = RunScriptText(Calculator(std::string(c.script) + "dump fields\ndump state\n"));
        const RunTrace ref = RunScriptText(Calculator(std::string(c.reference) + "dump fields\ndump state\n"));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(Messages(run).empty());
        // Exact equality, not a tolerance: both runs should do the same arithmetic from the same
        // start, so even a rounding difference points to another starting position.
        for (const char* name : {"Text13", "Text14", "Text15", "Text16"})
            EXPECT_EQ(Text(run, name), Text(ref, name)) << name;
        for (const char* name : {"X2", "Y2", "T00", "R"})
            EXPECT_EQ(run.Last("state")[name].Num(), ref.Last("state")[name].Num()) << name;
    }
}

// With no delay the distance and angle in the result fields repeat, digit for digit, what Command1
// computed, and the travel time is a plain "0".
TEST(ComputeFrequency, LorentzShowsTheStoredR) {
    const RunTrace run = RunScriptText(Calculator(
        "click Form3.Option3\nclick Form3.Command1\nclick Form3.Command2\ndump fields\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Text(run, "Text13"), "0,233530774419642");
    EXPECT_EQ(Text(run, "Text14"), "61,9656835228306");
    EXPECT_EQ(Text(run, "Text15"), "53,7939771693458");
    EXPECT_EQ(Text(run, "Text16"), "0");
}

// The lines change fields after a good computation; both commands are then pressed again, and one
// of them must fail with the message.
struct FrequencyFailure {
    const char* name;
    const char* lines;
    const char* message;
    // Reset to 0 by a computation that began; a bad field stops before that
    // and leaves the first computation's travel time.
    bool resetsTravelTime;
};

// In NoRealTravelTime the source would have to satisfy (30t)^2 + 100^2 = (20t)^2, that is 500 t^2
// = -10000, which no real t does. The fields set in the other cases are not among the six that
// Command1 reads, so its second press succeeds and the one message comes from Command2.
const FrequencyFailure kFrequencyFailures[] = {
    // The source outruns the signal and the receiver is beside its path.
    {"NoRealTravelTime",
     "set Form3.Text1 0\nset Form3.Text3 0\nset Form3.Text4 100\nset Form3.Text8 30\n",
     kSolveFailed, true},
    // The source at the signal's speed: A = 0.
    {"SourceAtSignalSpeed", "set Form3.Text8 20\n", kSolveFailed, true},
    {"SignalSpeedZeroLorentz", "click Form3.Option3\nset Form3.Text7 0\n", kSolveFailed, true},
    {"SignalSpeedZeroDizuzur", "set Form3.Text7 0\n", kSolveFailed, true},
    {"SignalSpeedNotANumber", "set Form3.Text7 быстро\n", kBadInput, false},
    {"FrequencyEmpty", "set Form3.Text12\n", kBadInput, false},
};

// A good computation first, then the failing one: its fields stay as the
// good one wrote them.
TEST(ComputeFrequency, FailureLeavesTheResultFieldsAndWhatWasStored) {
    for (const FrequencyFailure& c : kFrequencyFailures) {
        SCOPED_TRACE(c.name);
        const RunTrace run = RunScriptText(
            Calculator(std::string("click Form3.Command1\nclick Form3.Command2\ndump fields\n") +
                       c.lines + "click Form3.Command1\nclick Form3.Command2\ndump fields\ndump state\n"));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Messages(run), std::vector<std::string>{std::string("[Ruvaru1] ") + c.message});
        // Each dump gives two records here, so two dumps make four, and the calculator's are at
        // indexes 1 and 3: after the good computation and after the failed one. The size is
        // asserted first because the indexes depend on it.
        const std::vector<Json> fields = run.Records("fields");
        ASSERT_EQ(fields.size(), 4u);
        for (const char* name : {"Text13", "Text14", "Text15", "Text16"})
            EXPECT_EQ(fields[3]["texts"][name].Str(), fields[1]["texts"][name].Str()) << name;
        const double firstT = ToDouble(fields[1]["texts"]["Text16"].Str());
        // The expected period is read back from a text of 15 significant digits, so it can differ
        // slightly from the stored double.
        EXPECT_NEAR(run.Last("state")["T00"].Num(), c.resetsTravelTime ? 0 : firstT, 1e-13);
    }
}

// Here the failing computation is the first one, so the results still show their initial texts.
// The speeds are stored before the travel time is sought and stay; X2 is not moved.
TEST(ComputeFrequency, NoRealTravelTimeKeepsTheSourceWhereItWas) {
    const RunTrace run = RunScriptText(Calculator(
        "set Form3.Text1 0\nset Form3.Text3 0\nset Form3.Text4 100\nset Form3.Text8 30\n"
        "click Form3.Command1\nclick Form3.Command2\ndump fields\ndump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json& st = run.Last("state");
    EXPECT_EQ(st["X2"].Num(), 0);
    EXPECT_EQ(st["V2"].Num(), 30);
    EXPECT_EQ(st["VX2"].Num(), 30);
    EXPECT_EQ(st["T00"].Num(), 0);
    EXPECT_EQ(Text(run, "Text13"), "Text13");
}

// Four different numbers show which field feeds which variable, so a swapped pair would be
// noticed. Reading stops at Text7: Vs keeps its 0, and V1, which would be derived from the
// components, is not computed.
TEST(ComputeFrequency, BadInputStoresTheFieldsReadBeforeIt) {
    const RunTrace run = RunScriptText(Calculator(
        "set Form3.Text10 1\nset Form3.Text11 2\nset Form3.Text8 3\nset Form3.Text9 4\n"
        "set Form3.Text7 x\nclick Form3.Command2\ndump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json& st = run.Last("state");
    EXPECT_EQ(st["VX1"].Num(), 1);
    EXPECT_EQ(st["VY1"].Num(), 2);
    EXPECT_EQ(st["VX2"].Num(), 3);
    EXPECT_EQ(st["VY2"].Num(), 4);
    EXPECT_EQ(st["Vs"].Num(), 0);
    EXPECT_EQ(st["v0"].Num(), 0.2);
    EXPECT_EQ(st["V1"].Num(), 0);
}

// --- The shared state the main window goes on with ---

TEST(CalculatorAndMainWindow, TravelTimeAndFrequencyCarryIntoTheNextExperiment) {
    const RunTrace run = RunScriptText(
        Calculator("set Form3.Text12 0,5\nclick Form3.Command1\nclick Form3.Command2\n"
                   "after 1 steps click Command2\nclick Command1\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string legend = run.ReportText();
    EXPECT_NE(legend.find(" T00=  4,99999997109794    - условный период колебаний\r\n"),
              std::string::npos)
        << legend;
    EXPECT_NE(legend.find(" v0=  0,5     - частота передатчика \r\n"), std::string::npos);
}

// "Лоренц" leaves T00 at 0: the next experiment stops at its first step.
TEST(CalculatorAndMainWindow, LorentzLeavesNoPeriodForTheNextExperiment) {
    const RunTrace run = RunScriptText(
        Calculator("click Form3.Option3\nclick Form3.Command2\nclick Command1\ndump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    // One message, under the title Ruvaru2: the calculator's own press raised none, and the
    // complaint comes from the experiment.
    EXPECT_EQ(Messages(run),
              std::vector<std::string>{
                  "[Ruvaru2] Расчетный период не должен быть меньше времени распространения сигнала"});
    const Json& st = run.Last("state");
    EXPECT_EQ(st["T00"].Num(), 0);
    EXPECT_EQ(st["StepCount"].Int(), 1);
}

}  // namespace
}  // namespace ruvaru2::tests
