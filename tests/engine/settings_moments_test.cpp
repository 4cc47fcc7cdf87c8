// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's options and check boxes reach a run when it asks for
// them: a change during the run counts from the next arrival, refresh or
// report, while what the start read stays for the whole run.
#include <gtest/gtest.h>

#include <string>

#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

constexpr const char* kSetUp = "set Text18 5\nclick Command13\n";

struct MomentCase {
    const char* name;
    const char* during;  // clicks scheduled before the start
    std::size_t questions;
    int periodAtEnd;  // where the question or the stop at period 5 left it
};

// Unanswered questions are No: the first one stops the run.
const MomentCase kAutoCases[] = {
    {"AutoStaysOn", "", 0, 5},
    {"AutoOffAtTheStart", "uncheck Check1\n", 1, 1},
    {"AutoOffDuringTheRun", "on period 3 click Check1\n", 1, 3},
};

TEST(SettingsMoments, AutoIsReadAtEachArrival) {
    for (const MomentCase& c : kAutoCases) {
        const RunTrace run = RunScriptText(std::string(kSetUp) + c.during +
                                           "on period 5 click Command2\nclick Command1\n"
                                           "dump state\n");
        ASSERT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(run.Records("ask").size(), c.questions) << c.name;
        EXPECT_EQ(run.Last("state")["PeriodNo"].Int(), c.periodAtEnd) << c.name;
    }
}

TEST(SettingsMoments, TheUnitIsReadAtTheStartOnly) {
    const RunTrace run = RunScriptText(std::string(kSetUp) +
                                       "on period 2 click Option5\n"
                                       "on period 3 click Command2\nclick Command1\ndump state\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json& st = run.Last("state");
    EXPECT_EQ(st["Unit"].Num(), 1);
    EXPECT_EQ(st["Vs"].Num(), 20);
    EXPECT_EQ(st["PeriodNo"].Int(), 3);
}

}  // namespace
}  // namespace ruvaru2::tests
