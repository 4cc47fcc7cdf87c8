// SPDX-License-Identifier: GPL-3.0-or-later
// The stepping loop and its run control, through runner scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

// Goes in front of nearly every script. Fields set after it still reach the run when Command1
// reads them, but whatever the set-up itself must see has to be set before it.
constexpr const char* kSetUp = "set Text18 5\nclick Command13\n";

// Adds the set-up in front of body; body must end its own lines with a newline.
std::string Script(const std::string& body) { return kSetUp + body; }

// Compares y exactly, which works because report places are whole numbers, 601 - 10 i. True if any
// print at that height starts with prefix.
bool PrintedAt(const RunTrace& run, double y, const std::string& prefix) {
    for (const Json& p : run.Records("print"))
        if (p["y"].Num() == y && p["text"].Str().rfind(prefix, 0) == 0) return true;
    return false;
}

// Each finished report prints this once, so counting the prints that start with it counts the
// reports.
const std::string kSummaryHeader =
    "№ периода      угол       наблюдаемая частота     расчетная частота \r\n";

TEST(RunSteps, DefaultsArriveOnTheKnownSchedule) {
    const RunTrace run = RunScriptText(Script("on period 5 click Command2\nclick Command1\ndump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Records("message").empty());
    const Json& st = run.Last("state");
    EXPECT_EQ(st["PeriodNo"].Int(), 5);
    EXPECT_EQ(st["StopFlag"].Int(), 1);
    const double step = 0.001;
    // Each arrival is caught within one step of the exact moment.
    EXPECT_NEAR(st["Tk1"][0].Num(), 5, step);
    EXPECT_NEAR(st["Tk1"][1].Num(), 8.907, step);
    EXPECT_NEAR(st["Tk1"][2].Num(), 13.047, step);
    EXPECT_NEAR(st["Tk1"][3].Num(), 17.570, step);
    // A difference of two arrivals, each up to one step off, may be off by two steps. The figures
    // follow from those above: 8.907 - 5 = 3.907 and 13.047 - 8.907 = 4.140.
    EXPECT_NEAR(st["dT"][1].Num(), 3.907, 2 * step);
    EXPECT_NEAR(st["dT"][2].Num(), 4.140, 2 * step);
    EXPECT_NEAR(st["dT"][3].Num(), 4.523, 2 * step);
    // The receiver is where the field said when period 1's start reaches it.
    EXPECT_NEAR(st["Xk1"][0].Num(), 86.60254, 6 * step);
    // The receiver moves along x alone, at 6 per second. An arrival seen one step late therefore
    // shifts Xk1 by up to 6 steps' worth, but leaves Yk1 as it was.
    EXPECT_NEAR(st["Yk1"][0].Num(), 50, 1e-12);
    // Stopped between arrivals: period 4 has no end of reception yet.
    EXPECT_EQ(st["Tk1"][4].Num(), 0);
    // Tk1(4) is 0, so dT(4) is 0 minus the arrival at about 17.57.
    EXPECT_LT(st["dT"][4].Num(), 0);
}

TEST(RunSteps, RefreshShowsPositionsAndTimeEveryNC0Steps) {
    const RunTrace run = RunScriptText(Script("set Text10 7\nafter 30 steps click Command2\n"
                                              "click Command1\ndump fields\ndump state\n"));
    const Json& st = run.Last("state");
    // 31 steps: refreshes after steps 7, 14, 21 and 28.
    EXPECT_EQ(st["StepCount"].Int(), 3);
    const Json& texts = run.Last("fields")["texts"];
    // The fields hold the moment of the last refresh, step 28, and not that of the stop: 28 *
    // 0.001 = 0.028, and a source moving at 10 has come to 0.28.
    EXPECT_EQ(texts["Text17"].Str(), "0,028");
    EXPECT_EQ(texts["Text14"].Str(), "0,28");
    EXPECT_EQ(texts["Text15"].Str(), "50");
    EXPECT_EQ(texts["Text20"].Str(), "1");
}

// The answers are queued before the run and used up one per boundary. Each jump adds 5 to the
// time, so the fourth question, answered no, comes at T = 20.
TEST(RunSteps, ManualModeJumpsToEachBoundaryAndAsks) {
    const RunTrace run = RunScriptText(Script(
        "uncheck Check1\nanswer yes\nanswer yes\nanswer yes\nanswer no\nclick Command1\ndump state\n"));
    const auto asks = run.Records("ask");
    ASSERT_EQ(asks.size(), 4u);
    EXPECT_EQ(asks[0]["text"].Str(), "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");
    EXPECT_EQ(asks[0]["title"].Str(), "Ruvaru2");
    EXPECT_EQ(asks[3]["answer"].Str(), "no");
    const Json& st = run.Last("state");
    EXPECT_NEAR(st["T"].Num(), 20, 1e-9);
    EXPECT_NEAR(st["Tb"].Num(), 20, 1e-9);
    EXPECT_EQ(st["PeriodNo"].Int(), 4);
    // X1 is taken at the index of the period and X2 one further, because the source's list begins
    // with the start of period 1 at index 1 while the receiver's begins at index 0.
    EXPECT_EQ(st["X1"].Num(), st["Xn1"][4].Num());
    EXPECT_EQ(st["X2"].Num(), st["Xn2"][5].Num());
    // The report covers periods 1 to 3, all complete.
    EXPECT_TRUE(PrintedAt(run, 561, kSummaryHeader));
    EXPECT_GT(st["Tk1"][3].Num(), 0);
}

TEST(RunSteps, SwitchingToManualJumpsFromTheLastManualBoundary) {
    const RunTrace run = RunScriptText(
        Script("on period 3 click Check1\nanswer no\nclick Command1\ndump state\n"));
    const Json& st = run.Last("state");
    ASSERT_EQ(run.Records("ask").size(), 1u);
    // Period 3 arrived at about 13 s, yet the jump goes to 0 + T00.
    EXPECT_NEAR(st["T"].Num(), 5, 1e-9);
    EXPECT_EQ(st["PeriodNo"].Int(), 3);
    // The position follows the period number and not the time: T has gone back to 5, yet X1 is the
    // one stored for period 3.
    EXPECT_EQ(st["X1"].Num(), st["Xn1"][3].Num());
}

// The click only sets the flag, and the step after it is still made, so 100 steps end at 0.101.
// Nothing has arrived by then, which puts the summary in the first block's place.
TEST(RunSteps, StopMakesOneMoreStepThenReports) {
    const RunTrace run = RunScriptText(Script("after 100 steps click Command2\nclick Command1\ndump state\n"));
    EXPECT_NEAR(run.Last("state")["T"].Num(), 0.101, 1e-12);
    EXPECT_TRUE(PrintedAt(run, 591, kSummaryHeader));
}

TEST(RunSteps, StopInTheStepOfAnArrivalThenContinueRecordsItAgain) {
    // A receiver at rest, so the front restarted late still reaches it in time.
    // Where does period 2's start arrive? Then stop in exactly that step.
    const std::string atRest = "set Text3 0\n";
    const RunTrace probe =
        RunScriptText(atRest + Script("on period 3 click Command2\nclick Command1\ndump state\n"));
    // T is a sum of many small steps and not an exact multiple of 0.001, so the quotient is
    // rounded; cutting it off could give the step before.
    const long arrival = std::lround(probe.Last("state")["Tk1"][1].Num() / 0.001);

    // A stop makes one more step, so clicking after arrival - 1 steps makes the arrival's own step
    // the last one.
    const RunTrace run = RunScriptText(atRest + Script(
        "after " + std::to_string(arrival - 1) + " steps click Command2\nclick Command1\ndump state\n"
        "on period 3 click Command2\nclick Command3\ndump state\n"));
    const auto states = run.Records("state");
    ASSERT_EQ(states.size(), 2u);
    const Json& stopped = states[0];
    EXPECT_EQ(stopped["PeriodNo"].Int(), 2);
    EXPECT_NEAR(stopped["Tk1"][1].Num(), probe.Last("state")["Tk1"][1].Num(), 1e-9);
    // A receiver at rest has bearing 90.
    EXPECT_EQ(stopped["Qn1"][2].Num(), stopped["Qray"][2].Num() - 90);

    EXPECT_TRUE(run.Records("message").empty());
    const Json& again = states[1];
    EXPECT_EQ(again["PeriodNo"].Int(), 3);
    // The front restarted from its emission point, so it arrives later.
    EXPECT_GT(again["Tk1"][1].Num(), stopped["Tk1"][1].Num() + 1);
    // The slot holds the receiver's bearing before the arrival and the result after it. Recording
    // the same arrival twice therefore subtracts the earlier result instead of 90. Qrel behaves
    // the same way.
    EXPECT_EQ(again["Qn1"][2].Num(), again["Qray"][2].Num() - stopped["Qn1"][2].Num());
    EXPECT_EQ(again["Qrel"][2].Num(), again["Qray"][2].Num() - stopped["Qrel"][2].Num());
}

// Three clicks advance the time by 3 * 0.001 = 0.003 in all. The run stopped by Command2 printed
// one summary and each click prints another, which makes 4.
TEST(RunSteps, NC0StepsMakesOneStepAndReportsEachClick) {
    const RunTrace run = RunScriptText(Script(
        "on period 2 click Command2\nclick Command1\ndump state\n"
        "click Command4\nclick Command4\nclick Command4\ndump state\n"));
    const auto states = run.Records("state");
    EXPECT_NEAR(states[1]["T"].Num() - states[0]["T"].Num(), 0.003, 1e-9);
    int summaries = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const Json& p : run.Records("print")) summaries += p["text"].Str().rfind(kSummaryHeader, 0) == 0;
    EXPECT_EQ(summaries, 4);
    EXPECT_EQ(states[1]["StopFlag"].Int(), 1);
}

TEST(RunSteps, NC0StepsRefreshesOnlyOnTheNC0thStep) {
    // The stop after 18 steps lets the 19th through, so the two Command4 clicks fall on the
    // refreshing step and on the one after it.
    const RunTrace run = RunScriptText(Script(
        "after 18 steps click Command2\nclick Command1\nclick Command4\ndump fields\nclick Command4\n"
        "dump fields\ndump state\n"));
    const auto fields = run.Records("fields");
    // 19 steps, then the 20th refreshes; the 21st does not.
    EXPECT_EQ(fields[0]["texts"]["Text17"].Str(), "0,02");
    EXPECT_EQ(fields[1]["texts"]["Text17"].Str(), "0,02");
    EXPECT_EQ(run.Last("state")["StepCount"].Int(), 1);
}

// The inner start is clicked from within the outer run, and both work on one state. The stop meant
// for the inner run leaves the flag set, so the outer run ends too and prints its own report.
TEST(RunSteps, NestedStartRunsAnewAndTheOuterRunStopsAfterIt) {
    const RunTrace run = RunScriptText(Script(
        "after 100 steps click Command1\non period 2 click Command2\nclick Command1\ndump state\n"));
    int legends = 0;
    // 599.9 is the height of the legend's first line, printed once per start.
    for (const Json& p : run.Records("print")) legends += p["y"].Num() == 599.9;
    EXPECT_EQ(legends, 2);
    int summaries = 0;
    for (const Json& p : run.Records("print")) summaries += p["text"].Str().rfind(kSummaryHeader, 0) == 0;
    EXPECT_EQ(summaries, 2);
    const Json& st = run.Last("state");
    // The nested run began again at T = 0 and reached period 2 after about
    // 5 s; the outer run then made one more step on its state.
    EXPECT_EQ(st["PeriodNo"].Int(), 2);
    // The 0.002 is two steps past the arrival: the one each run still makes after the stop flag is
    // set.
    EXPECT_NEAR(st["T"].Num(), st["Tk1"][0].Num() + 0.002, 1e-9);
}

TEST(RunSteps, ContinueRightAfterStartUpIsASolveFailure) {
    // The script goes without Script() on purpose: the case needs a program in which nothing has
    // been set up.
    const RunTrace run = RunScriptText("click Command3\n");
    ASSERT_EQ(run.Records("message").size(), 1u);
    EXPECT_EQ(run.Last("message")["text"].Str(), "Ошибка решения");
    EXPECT_EQ(run.Last("message")["title"].Str(), "Ruvaru2");
}

TEST(RunSteps, ContinueAndStepWithNoNumberInNC0DoNothing) {
    for (const char* command : {"Command3", "Command4"}) {
        SCOPED_TRACE(command);
        const RunTrace run = RunScriptText(Script(std::string("on period 2 click Command2\nclick Command1\n"
                                                              "dump state\nset Text10 x\nclick ") +
                                                  command + "\ndump state\n"));
        ASSERT_EQ(run.Records("message").size(), 1u);
        EXPECT_EQ(run.Last("message")["text"].Str(), "Введите правильно данные");
        EXPECT_EQ(run.Last("message")["title"].Str(), "Ruvaru2");
        const auto states = run.Records("state");
        // Exact equality, since the bad field must be noticed before a step is made or the stop
        // flag is touched.
        EXPECT_EQ(states[0]["T"].Num(), states[1]["T"].Num());
        EXPECT_EQ(states[0]["StopFlag"].Int(), states[1]["StopFlag"].Int());
    }
}

const char* const kTooShort =
    "Расчетный период не должен быть меньше времени распространения сигнала";

// One run that ends early. The script is played after kSetUp, and an empty message means that the
// run must end without any.
struct FailureCase {
    const char* name;
    const char* script;
    const char* message;
};

const FailureCase kFailures[] = {
    {"zeroSignalSpeed", "set Text12 0\nclick Command1\n", "Ошибка решения"},
    {"zeroScaleAtRefresh", "set Text19 0\nclick Command1\n", "Ошибка решения"},
    {"zeroScaleNoRefresh", "set Text19 0\nset Text10 0\nafter 50 steps click Command2\nclick Command1\n", ""},
    {"overflowingStep", "set Text9 1E300\nclick Command1\n", "Ошибка решения"},
    {"receiverOutrunsTheFirstFront", "set Text1 1000\nset Text3 100\nclick Command1\n", kTooShort},
};

class RunFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RunFailureTest, EndsTheRunWithItsMessageAndNoReport) {
    const FailureCase& c = GetParam();
    const RunTrace run = RunScriptText(Script(std::string(c.script) + "dump state\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto messages = run.Records("message");
    if (*c.message == 0) {
        EXPECT_TRUE(messages.empty());
        return;
    }
    // Stops the test here if there was no message, because back() on an empty list is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back()["text"].Str(), c.message);
    EXPECT_EQ(messages.back()["title"].Str(), "Ruvaru2");
    // The legend may have been printed before the failure; the summary may not.
    for (const Json& p : run.Records("print"))
        EXPECT_NE(p["text"].Str().rfind(kSummaryHeader, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faults, RunFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The source overtakes the receiver: periods 1 to 9 still arrive in time,
// and the run ends while period 10 is on its way, once its front has grown
// past one period's travel and a step without reaching the receiver.
TEST(RunSteps, DefaultsEndWhilePeriodTenIsOnItsWay) {
    const RunTrace run = RunScriptText(Script("set Text10 1000\nclick Command1\ndump state\n"));
    EXPECT_EQ(run.Last("message")["text"].Str(),
              "Расчетный период не должен быть меньше времени распространения сигнала");
    const Json& st = run.Last("state");
    EXPECT_EQ(st["PeriodNo"].Int(), 10);
    EXPECT_GT(st["Tk1"][8].Num(), 44);
    EXPECT_EQ(st["Tk1"][9].Num(), 0);
    // Period 10 was sent at 45 s; its front passed 20 m/s × 5.001 s unmet.
    EXPECT_NEAR(st["T"].Num(), 50.001, 1e-6);
    EXPECT_GT(st["Rs"].Num(), 20 * 5.001);
    EXPECT_LT(st["Rs"].Num(), st["Rdist"].Num());
}

// The guide's own set-up: a receiver approaching a source at rest from
// Vs × T00 needs exactly one period for the first signal; the run is not
// refused, and every later period starts at its send time.
TEST(RunSteps, SourceAtRestSendsOnTimeAndTheGuidesSetUpRuns) {
    const RunTrace run = RunScriptText(
        "set Text1 100\nset Text2 0\nset Text3 -10\nset Text4 0\nset Text5 0\nset Text6 0\n"
        "set Text7 0\nset Text8 0\n" + std::string(kSetUp) +
        "on period 4 click Command2\nclick Command1\ndump state\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Records("message").empty()) << run.Last("message").Dump();
    const Json& st = run.Last("state");
    ASSERT_EQ(st["PeriodNo"].Int(), 4);
    // Start of period j leaves (0, 0) at 5 (j - 1) and meets the receiver
    // coming from 150 m at 10 m/s: at (150 + 100 (j - 1)) / 30 s.
    for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(st["Tk1"][j - 1].Num(), (150.0 + 100.0 * (j - 1)) / 30.0, 0.002) << j;
}

// The default run ends when the source overtakes the receiver, after nine
// received periods: they are reported after the message, as a stop there
// would report them.
TEST(TravelTimeEnd, ReportsThePeriodsReceivedAsAStopWould) {
    const RunTrace ended = RunScriptText(Script("click Command1\ndump state\n"));
    const RunTrace stopped = RunScriptText(Script("on period 10 click Command2\nclick Command1\n"));
    ASSERT_EQ(ended.status, 0) << ended.err;
    ASSERT_EQ(ended.Records("message").size(), 1u);
    EXPECT_EQ(ended.Last("message")["text"].Str(), kTooShort);
    EXPECT_EQ(ended.Last("state")["PeriodNo"].Int(), 10);

    // The report comes after the message, block by block as the stop's.
    const std::vector<std::string> ops = ended.Ops();
    const auto message = std::find(ops.begin(), ops.end(), "message");
    EXPECT_NE(std::find(message, ops.end(), "print"), ops.end());
    EXPECT_TRUE(PrintedAt(ended, 601 - 10 * 9, "             обрабатываем сигналы условного периода № 9"));
    EXPECT_FALSE(PrintedAt(ended, 601 - 10 * 10, "             обрабатываем сигналы условного периода № 10"));
    EXPECT_EQ(ended.ReportText(), stopped.ReportText());
}

TEST(TravelTimeEnd, SavedReportHoldsTheReceivedPeriods) {
    const ScratchDir dir;
    const std::string csv = (dir / "r.csv").string();
    const RunTrace run = RunScriptText(Script("click Command1\nsave report " + csv + "\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(csv);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 10u);  // the header and periods 1 to 9
    EXPECT_EQ(rows[9].rfind("9,", 0), 0u);
}

TEST(TravelTimeEnd, ContinueAfterItTriesTheSameStepAndReportsAgain) {
    const RunTrace run = RunScriptText(
        Script("set Text10 1000\nclick Command1\ndump state\nclick Command3\ndump state\n"));
    const auto states = run.Records("state");
    ASSERT_EQ(run.Records("message").size(), 2u);
    // The receiver is still out of reach: one more step, the same message.
    EXPECT_NEAR(states[1]["T"].Num() - states[0]["T"].Num(), 0.001, 1e-9);
    EXPECT_EQ(states[1]["PeriodNo"].Int(), states[0]["PeriodNo"].Int());
    EXPECT_EQ(states[1]["Tk1"][8].Num(), states[0]["Tk1"][8].Num());
    EXPECT_GT(states[0]["Tk1"][8].Num(), 44);
    // Each end reports the nine received periods.
    int summaries = 0;
    for (const Json& p : run.Records("print"))
        summaries += p["text"].Str().rfind(kSummaryHeader, 0) == 0;
    EXPECT_EQ(summaries, 2);
}

TEST(RunSteps, PeriodLimitEndsWithTheReportOfPeriodsOneTo99) {
    for (const char* formula : {"Option2", "Option3", "Option1"}) {
        SCOPED_TRACE(formula);
        // The receiver moves at 10, as fast as the source, so the gap stays the same and no period
        // ends the run early. The fields come before kSetUp so that the set-up already uses them.
        const RunTrace run = RunScriptText(std::string("set Text1 80\nset Text3 10\nset Text10 0\nclick ") +
                                           formula + "\n" + kSetUp + "click Command1\ndump state\n");
        EXPECT_TRUE(run.Records("message").empty()) << run.Last("message").Dump();
        const Json& st = run.Last("state");
        EXPECT_EQ(st["PeriodNo"].Int(), 100);
        EXPECT_EQ(st["StopFlag"].Int(), 1);
        EXPECT_GT(st["Tk1"][99].Num(), 0);
        // Positive, unlike after a stop between arrivals: the end of period 99 was received before
        // the limit ended the run.
        EXPECT_GT(st["dT"][99].Num(), 0);
        // The places go on below zero: block 99 stands at 601 - 990 = -389 and the summary at
        // -399.
        EXPECT_TRUE(PrintedAt(run, 601 - 10 * 99, "             обрабатываем сигналы условного периода № 99"));
        EXPECT_TRUE(PrintedAt(run, 601 - 10 * 100, kSummaryHeader));
    }
}

TEST(RunSteps, ContinuePastThePeriodLimitTracksPeriod100Again) {
    // Bodies at rest: the front restarted at period 100's emission point
    // reaches the receiver again within the period.
    const RunTrace run = RunScriptText(
        "set Text3 0\nset Text4 0\nset Text10 0\n" + std::string(kSetUp) +
        "click Command1\ndump state\nclick Command3\ndump state\n");
    EXPECT_TRUE(run.Records("message").empty());
    const auto states = run.Records("state");
    EXPECT_EQ(states[1]["PeriodNo"].Int(), 100);
    // The period number stays at 100, so the second arrival overwrites the same entry, with a
    // later time.
    EXPECT_GT(states[1]["Tk1"][99].Num(), states[0]["Tk1"][99].Num());
}

}  // namespace
}  // namespace ruvaru2::tests
