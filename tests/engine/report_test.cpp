// SPDX-License-Identifier: GPL-3.0-or-later
// The received-frequency formulas and the period report, through runner scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_trace.h"

#include "support/read_file.h"

#include "support/scenarios.h"

namespace ruvaru2::tests {
namespace {

// The start of the summary text. The tests match it with rfind(kSummaryHeader, 0) == 0, which
// looks at position 0 alone and so means "starts with".
const std::string kSummaryHeader =
    "№ периода      угол       наблюдаемая частота     расчетная частота \r\n";

// The default experiment stopped while period 3 is tracked: blocks 1 and 2
// and the summary, compared as a person reads them.
TEST(ReportPeriods, ShortRunReadsExactlyAsPrinted) {
    headless::RunOptions text = TestOptions();
    // Puts the run's readable text in run.out, which is compared whole, so any change of wording,
    // spacing or order shows up here.
    text.text = true;
    const std::string script = Scenario("default_two_periods");
    const RunTrace run = RunScriptText(script, text);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadFile(RUVARU2_SCENARIOS "/default_two_periods.txt"));
}

// Stopping in period 4 leaves blocks 1 to 3 at 591, 581 and 571, that is 601 - 10 i. The summary
// takes the place block 4 would have had, 601 - 40 = 561. The first two prints, 599.9 and 599.3,
// are the legend.
TEST(ReportPeriods, BlocksStepDownTenUnitsAndTheSummaryTakesTheNextPlace) {
    const RunTrace run = RunScriptText("set Text18 5\nclick Command13\non period 4 click Command2\nclick Command1\n");
    std::vector<double> ys;
    for (const Json& p : run.Records("print")) ys.push_back(p["y"].Num());
    EXPECT_EQ(ys, (std::vector<double>{599.9, 599.3, 591, 581, 571, 561}));
    // A copy rather than a reference, so that t below points into an object that lives to the end
    // of the test.
    const Json summary = run.Records("print").back();
    const std::string& t = summary["text"].Str();
    EXPECT_EQ(t.rfind(kSummaryHeader, 0), 0u);
    // One row per period: 3, 9, 9 and 8 blanks before the four values.
    EXPECT_NE(t.find("\r\n   1         "), std::string::npos);
    EXPECT_NE(t.find("\r\n   3         "), std::string::npos);
    // Period 4 was still being tracked at the stop, so it gets no row.
    EXPECT_EQ(t.find("\r\n   4 "), std::string::npos);
}

// With no arrival there is no block, so the summary moves up to the first block's place, 591.
// Equality instead of a prefix match proves that it has no rows.
TEST(ReportPeriods, StopBeforeTheFirstArrivalPrintsOnlyTheHeader) {
    const RunTrace run = RunScriptText("set Text18 5\nclick Command13\nafter 10 steps click Command2\nclick Command1\n");
    const Json last = run.Records("print").back();
    EXPECT_EQ(last["y"].Num(), 591);
    EXPECT_EQ(last["text"].Str(), kSummaryHeader);
}

TEST(ReportPeriods, StopBetweenArrivalsShowsANegativeLastPeriod) {
    const RunTrace run = RunScriptText(
        Scenario("default_two_periods") + "dump state\n");
    const Json& st = run.Last("state");
    EXPECT_EQ(st["Tk1"][2].Num(), 0);
    // Tk1(2) is still 0 at the stop, so dT(2) is 0 minus Tk1(1).
    EXPECT_LT(st["dT"][2].Num(), 0);
    // Prints 0 and 1 are the legend and print 2 is block 1, which makes block 2 number 3.
    const std::string block2 = run.Records("print").at(3)["text"].Str();
    EXPECT_NE(block2.find(" Tk1(2) = 0        Xk1(2) = 0"), std::string::npos) << block2;
    EXPECT_NE(block2.find(" dT= Tk1(2) - Tk1(1) = -"), std::string::npos) << block2;
}

// Both bodies at rest, with G = 1 from the set-up: every formula gives v0.
TEST(Formulas, BodiesAtRestReceiveTheTransmittedFrequency) {
    // The three formula options, then Einstein's once more with each factor box. With G = 1
    // neither multiplying nor dividing by it may change the result.
    const char* choices[] = {"click Option2\n", "click Option3\n", "click Option1\n",
                             "click Option1\ncheck Check2\n", "click Option1\ncheck Check3\n"};
    for (const char* choice : choices) {
        SCOPED_TRACE(choice);
        // The speeds are set before Command13 because the set-up computes G from them; set later,
        // G would belong to the old speeds.
        const RunTrace run = RunScriptText(std::string("set Text3 0\nset Text4 0\n") + choice +
                                           "set Text18 5\nclick Command13\non period 4 click Command2\n"
                                           "click Command1\ndump state\n");
        ASSERT_TRUE(run.Records("message").empty()) << run.Last("message").Dump();
        const Json& st = run.Last("state");
        EXPECT_EQ(st["G"].Num(), 1);
        for (int i = 1; i <= 3; ++i) {
            // A period of 5 gives the transmitted frequency 1 / 5 = 0.2.
            EXPECT_DOUBLE_EQ(st["v1n"][i].Num(), 0.2);
            EXPECT_DOUBLE_EQ(st["v1"][i].Num(), 0.2);
        }
        EXPECT_DOUBLE_EQ(st["v1k"][2].Num(), 0.2);
    }
}

// With the source at rest the relative velocity is the receiver's own, so the angle to it and the
// speed in both formulas agree.
TEST(Formulas, SourceAtRestGivesEinsteinEqualToLorentz) {
    auto run = [](const char* option) {
        return RunScriptText(std::string("set Text4 0\n") + option +
                             "set Text18 5\nclick Command13\non period 4 click Command2\n"
                             "click Command1\ndump state\n");
    };
    const RunTrace lorentz = run("click Option3\n");
    const RunTrace einstein = run("click Option1\n");
    const Json& l = lorentz.Last("state");
    const Json& e = einstein.Last("state");
    EXPECT_EQ(l["Vrel"].Num(), l["V1"].Num());
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e["Qrel"][i].Num(), e["Qn1"][i].Num());
        EXPECT_DOUBLE_EQ(e["v1n"][i].Num(), l["v1n"][i].Num());
        EXPECT_DOUBLE_EQ(e["v1k"][i].Num(), l["v1k"][i].Num());
        // Keeps the comparison from passing merely because both formulas gave back the transmitted
        // frequency.
        EXPECT_NE(l["v1n"][i].Num(), 0.2);
    }
}

// A receiver on the x axis moving straight away from (or towards) a source at
// rest: the longitudinal effect, v0 (1 -+ V1 / Vs).
TEST(Formulas, LongitudinalReceiverFollowsTheClassicalFactor) {
    struct Case {
        const char* script;
        double angle, factor;
    };
    // The signal speed is 20, so the factor is 1 - 5 cos(angle) / 20. Moving away, the angle is 0
    // and the factor 1 - 0.25 = 0.75; coming closer, it is -180 and the factor 1 + 0.25 = 1.25.
    const Case cases[] = {
        {"set Text1 45\nset Text3 5\n", 0, 0.75},
        {"set Text1 30\nset Text3 -5\n", -180, 1.25},
    };
    for (const char* option : {"click Option3\n", "click Option2\n"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(option) + c.script);
            const RunTrace run = RunScriptText(
                std::string("set Text2 0\nset Text5 0\nset Text4 0\n") + option + c.script +
                "set Text18 5\nclick Command13\non period 4 click Command2\nclick Command1\ndump state\n");
            ASSERT_TRUE(run.Records("message").empty()) << run.Last("message").Dump();
            const Json& st = run.Last("state");
            EXPECT_NEAR(st["Qn1"][1].Num(), c.angle, 1e-9);
            EXPECT_NEAR(st["v1n"][1].Num(), 0.2 * c.factor, 1e-12);
            EXPECT_NEAR(st["v1n"][2].Num(), 0.2 * c.factor, 1e-12);
            EXPECT_NEAR(st["v1"][1].Num(), 0.2 * c.factor, 1e-12);
        }
    }
}

TEST(Formulas, FactorMultipliesOrDividesEinsteinsFormula) {
    // The lambda returns the state by value, so it outlives the temporary run it is taken from.
    auto run = [](const char* checks) {
        return RunScriptText(std::string("click Option1\n") + checks +
                             "set Text18 5\nclick Command13\non period 3 click Command2\n"
                             "click Command1\ndump state\n")
            .Last("state");
    };
    const Json plain = run("");
    const Json times = run("check Check2\n");
    const Json divided = run("check Check3\n");
    const double G = plain["G"].Num();
    // If G were 1, the three runs would agree and the checks below would prove nothing about the
    // factor.
    ASSERT_LT(G, 1);
    for (int i = 1; i <= 2; ++i) {
        // One check box is tested on v1n and the other on v1k, so between them the factor is seen
        // in both calculated frequencies.
        EXPECT_DOUBLE_EQ(times["v1n"][i].Num(), G * plain["v1n"][i].Num());
        EXPECT_DOUBLE_EQ(divided["v1k"][i].Num(), plain["v1k"][i].Num() / G);
    }
    // Einstein's formula with the relative velocity: 0.2 (1 - 4 cos(Qrel) / 20).
    EXPECT_NEAR(plain["v1n"][1].Num(),
                0.2 * (1 - 4 * std::cos(plain["Qrel"][1].Num() / (180 / 3.14159265359)) / 20), 1e-15);
}

TEST(Formulas, FactorsAreIgnoredByLorentzAndTheAuthor) {
    const RunTrace a = RunScriptText(Scenario("default_two_periods") + "dump state\n");
    // The two scripts differ in Check3 alone, and the results are compared exactly: the box must
    // not enter the arithmetic at all.
    const RunTrace b =
        RunScriptText("check Check3\n" + Scenario("default_two_periods") + "dump state\n");
    EXPECT_EQ(a.Last("state")["v1"][1].Num(), b.Last("state")["v1"][1].Num());
}

TEST(Formulas, AuthorsLineOfSightFollowsTheSignal) {
    // For the scenario's own formula the line runs from the origin to (86.6, 50), about 30
    // degrees. For Lorentz it runs from (50, 0) to the same point, about 53.8 degrees, since
    // 86.60254 - 50 = 36.60254.
    const RunTrace author = RunScriptText(Scenario("default_two_periods") + "dump state\n");
    const RunTrace lorentz =
        RunScriptText("click Option3\n" + Scenario("default_two_periods") + "dump state\n");
    const Json& a = author.Last("state");
    const Json& l = lorentz.Last("state");
    const double deg = 180 / 3.14159265359;
    // From where period 1 left the source to where the receiver caught it...
    EXPECT_NEAR(a["Qray"][1].Num(), std::atan(a["Yk1"][0].Num() / a["Xk1"][0].Num()) * deg, 1e-9);
    // ...against source and receiver at the same moment T00: (50, 0) to (86.6, 50).
    EXPECT_NEAR(l["Qray"][1].Num(), std::atan(50 / 36.60254) * deg, 1e-9);
}

// The source moves at 10, so Text3 = 30 makes the relative speed 20, equal to the signal's. The
// order of the script matters: Text3 must go back to 6 after Command13 and before Command1, so
// that the run has ordinary speeds but keeps G = 0.
TEST(ReportPeriods, ZeroFactorDividedFailsTheReport) {
    // G = 0 from a set-up with Vrel = Vs, then a start that does not recompute it.
    const RunTrace run = RunScriptText(
        "set Text3 30\nset Text18 5\nclick Command13\nset Text3 6\nclick Option1\ncheck Check3\n"
        "on period 3 click Command2\nclick Command1\ndump state\n");
    const auto messages = run.Records("message");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back()["text"].Str(), "Ошибка в отчете ");
    EXPECT_EQ(messages.back()["title"].Str(), "Ruvaru2");
    // The legend was printed at the start and may be there. Neither the first block, whose place
    // is 591, nor the summary may follow a failed report.
    for (const Json& p : run.Records("print")) {
        EXPECT_NE(p["y"].Num(), 591);
        EXPECT_NE(p["text"].Str().rfind(kSummaryHeader, 0), 0u);
    }
    // dT(1) was stored before the failure.
    EXPECT_GT(run.Last("state")["dT"][1].Num(), 3);
}

// The same G = 0 as above, but used as a multiplier: the calculated frequencies become 0 instead
// of the report failing.
TEST(ReportPeriods, ZeroFactorMultipliedGivesZero) {
    const RunTrace run = RunScriptText(
        "set Text3 30\nset Text18 5\nclick Command13\nset Text3 6\nclick Option1\ncheck Check2\n"
        "on period 3 click Command2\nclick Command1\ndump state\n");
    EXPECT_EQ(run.Last("state")["v1n"][1].Num(), 0);
    EXPECT_EQ(run.Last("state")["v1k"][1].Num(), 0);
}

}  // namespace
}  // namespace ruvaru2::tests
