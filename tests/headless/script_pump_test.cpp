// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/script_pump.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "headless/headless_toolkit.h"
#include "headless/trace.h"
#include "shell/program.h"
#include "support/null_canvas.h"

namespace ruvaru2::headless {
namespace {

using core::FormId;

using ruvaru2::tests::NullCanvas;

// A pump attached to a program that is never started: the tests pump by
// hand and record what is delivered, at which pump.
struct PumpFixture : testing::Test {
    // The delivery callback writes the log entry before it calls onDeliver, so a click that
    // onDeliver pumps out in a nested run is logged after the click that caused it. An entry joins
    // the control's name and the pump count at delivery: Command2 delivered at pump 7 reads
    // "Command2@7".
    explicit PumpFixture(std::int64_t maxSteps = 1000) : pump(maxSteps) {
        pump.Attach(program, [this](const ScheduledClick& c) {
            delivered.push_back(c.control + "@" + std::to_string(pump.Pumps()));
            if (onDeliver) onDeliver(c);
        });
    }

    // The result of each pump is dropped, so this goes on pumping after one has returned 0. It may
    // also be called from onDeliver, which makes the run nested.
    void PumpTimes(int n) {
        for (int k = 0; k < n; ++k) pump.PumpEvents();
    }

    // Tests tell clicks apart by control name alone; the other two fields are the same for each.
    ScheduledClick Click(std::string name) { return {FormId::Form1, std::move(name), 1}; }

    // Members are built in this order, and program's initializer names the canvases, dialogs,
    // pump, windows and outputs, so program has to stay below them, as trace stays below out.
    std::ostringstream out;
    Trace trace{out, false};
    NullCanvas picture1, picMain;
    HeadlessDialogs dialogs{trace};
    HeadlessWindows windows{trace};
    ScriptPump pump;
    FileOutputs outputs;
    shell::Program program{{picture1, picMain, dialogs, pump, windows, outputs}};
    std::vector<std::string> delivered;
    // Empty unless a test sets it. It runs inside PumpEvents, before the pump goes on to the next
    // due click.
    std::function<void(const ScheduledClick&)> onDeliver;
};

// Command3 is scheduled second but is due at 4 + 1 = 5, so it goes first: the due pump decides
// before the scheduling order does.
TEST_F(PumpFixture, StepsCountFromThePumpsSoFar) {
    PumpTimes(4);
    pump.ClickAfter(3, Click("Command2"));  // read after 4 pumps: due at pump 7
    pump.ClickAfter(1, Click("Command3"));
    PumpTimes(10);
    EXPECT_EQ(delivered, (std::vector<std::string>{"Command3@5", "Command2@7"}));
    EXPECT_EQ(pump.Pumps(), 14);
}

// Command4 and Command3 both fall due at pump 2 and keep the order of their calls, not of their
// names. The three pumps after that show that a delivered click does not come again.
TEST_F(PumpFixture, ClicksDueTogetherGoInSchedulingOrderAndOnce) {
    pump.ClickAfter(2, Click("Command4"));
    pump.ClickOnPeriod(0, Click("Command2"));  // PeriodNo is 0 already: the next pump
    pump.ClickAfter(2, Click("Command3"));
    PumpTimes(5);
    EXPECT_EQ(delivered, (std::vector<std::string>{"Command2@1", "Command4@2", "Command3@2"}));
}

// PeriodNo jumps from 0 to 4 to 7 and never equals 3 or 5, so a click has to fall due at its
// period or any later one. A test for equality would deliver neither.
TEST_F(PumpFixture, PeriodClicksWaitForPeriodNo) {
    pump.ClickOnPeriod(5, Click("Command2"));
    pump.ClickOnPeriod(3, Click("Command3"));
    PumpTimes(2);
    program.state.PeriodNo = 4;
    PumpTimes(1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"Command3@3"}));
    program.state.PeriodNo = 7;
    PumpTimes(2);
    EXPECT_EQ(delivered, (std::vector<std::string>{"Command3@3", "Command2@4"}));
}

// Command2 was due at pump 1 but is logged at 4, since the nested run has moved the count on by
// three before it gets its turn.
TEST_F(PumpFixture, AClickDueAtTheSamePumpWaitsForANestedRun) {
    pump.ClickAfter(1, Click("Command1"));
    pump.ClickAfter(1, Click("Command2"));
    pump.ClickAfter(3, Click("Command4"));
    // The first delivery runs three steps of its own before it returns: the
    // click due at pump 3 comes inside it, the second click of pump 1 after.
    onDeliver = [this](const ScheduledClick& c) {
        if (c.control == "Command1") PumpTimes(3);
    };
    PumpTimes(1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"Command1@1", "Command4@3", "Command2@4"}));
}

// Hundreds of clicks of both kinds, scheduled out of order between pumps,
// against the rule itself: at each pump every click then due leaves the
// schedule, and they go in the order they were scheduled.
TEST_F(PumpFixture, LongMixedSchedulesKeepDueThenSchedulingOrder) {
    // The model's copy of a scheduled click; due holds a PeriodNo when byPeriod is set and a pump
    // number otherwise.
    struct Expected {
        bool byPeriod;
        std::int64_t due;
        std::string name;
    };
    std::vector<Expected> waiting;
    std::vector<std::string> expected;
    // A fixed seed gives the same schedule on every run, so a failure can be repeated. The
    // unsigned product may wrap, which is well defined, and the upper bits are used because the
    // low bits of such a generator repeat quickly.
    unsigned seed = 7;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % n;
    };
    int serial = 0;
    for (int round = 0; round < 60; ++round) {
        for (unsigned k = next(8); k > 0; --k) {
            // Each name is used once, so two clicks delivered in the wrong order cannot compare
            // equal.
            const std::string name = "Command" + std::to_string(serial++);
            if (next(2)) {
                const std::int64_t steps = 1 + next(30);
                waiting.push_back({false, pump.Pumps() + steps, name});
                pump.ClickAfter(steps, Click(name));
            } else {
                const auto period = std::int32_t(next(12));
                waiting.push_back({true, period, name});
                pump.ClickOnPeriod(period, Click(name));
            }
        }
        for (unsigned k = 1 + next(4); k > 0; --k) {
            // PeriodNo climbs from 0 to 11 over the 60 rounds, the same range the period clicks
            // are drawn from, so each of them can fall due before the end.
            program.state.PeriodNo = std::int32_t(round / 5);
            pump.PumpEvents();
            // Entries are added at the back and erasing keeps the rest in order, so waiting stays
            // in scheduling order and expected is filled in that order at each pump.
            std::erase_if(waiting, [&](const Expected& w) {
                const bool due = w.byPeriod ? program.state.PeriodNo >= w.due
                                            : pump.Pumps() >= w.due;
                if (due) expected.push_back(w.name + "@" + std::to_string(pump.Pumps()));
                return due;
            });
        }
    }
    // Keeps the comparison below from passing on two lists that are empty or nearly so.
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(delivered, expected);
}

// The first count still fits when added to 0 pumps, but after 3 pumps 3 + (max - 1) is past the
// 64-bit range. A plain sum could wrap to a negative due pump and deliver Command4 at once.
TEST_F(PumpFixture, AFarStepCountNeverFallsDue) {
    pump.ClickAfter(std::numeric_limits<std::int64_t>::max(), Click("Command2"));
    pump.ClickAfter(2, Click("Command3"));
    PumpTimes(3);
    pump.ClickAfter(std::numeric_limits<std::int64_t>::max() - 1, Click("Command4"));
    PumpTimes(3);
    EXPECT_EQ(delivered, (std::vector<std::string>{"Command3@2"}));
}

// Form1 counts as open from the start, with nothing done to open it, hence the first 1.
TEST_F(PumpFixture, ReturnsTheNumberOfOpenWindows) {
    EXPECT_EQ(pump.PumpEvents(), 1);
    program.form3.open = true;
    EXPECT_EQ(pump.PumpEvents(), 2);
    program.form1.open = false;
    program.form3.open = false;
    EXPECT_EQ(pump.PumpEvents(), 0);
}

// The same fixture with a limit of 5 pumps, low enough to reach by hand.
struct LimitFixture : PumpFixture {
    LimitFixture() : PumpFixture(5) {}
};

// Command2 is due at pump 5, the very pump that reaches the limit, and is still not delivered:
// closing the windows comes first. Command3, due at 7, shows that later pumps deliver nothing
// either, even with Form1 open again.
TEST_F(LimitFixture, ClosesEveryWindowBeforeDeliveringAndThenReturnsZero) {
    program.form3.open = true;
    pump.ClickAfter(5, Click("Command2"));
    pump.ClickAfter(7, Click("Command3"));
    PumpTimes(4);
    EXPECT_FALSE(pump.LimitReached());
    EXPECT_EQ(pump.PumpEvents(), 0);
    EXPECT_TRUE(pump.LimitReached());
    EXPECT_EQ(out.str(),
              "{\"op\":\"window\",\"form\":\"Form1\",\"open\":false}\n"
              "{\"op\":\"window\",\"form\":\"Form3\",\"open\":false}\n");
    EXPECT_FALSE(program.IsOpen(FormId::Form1));
    EXPECT_FALSE(program.IsOpen(FormId::Form3));
    // A run that does not stop at 0 still gets nothing delivered.
    program.form1.open = true;
    PumpTimes(5);
    EXPECT_EQ(pump.PumpEvents(), 0);
    EXPECT_TRUE(delivered.empty());
}

// Command1 goes out at pump 2 and its loop takes pumps 3, 4 and 5, ending only because the limit
// makes PumpEvents return 0. Command2 was due at pump 2 as well, but the limit has been reached by
// the time control returns to it, so it is dropped.
TEST_F(LimitFixture, StopsDeliveringWhenANestedRunReachesIt) {
    pump.ClickAfter(2, Click("Command1"));
    pump.ClickAfter(2, Click("Command2"));
    onDeliver = [this](const ScheduledClick& c) {
        if (c.control == "Command1")
            while (pump.PumpEvents() > 0) {
            }
    };
    PumpTimes(2);
    EXPECT_EQ(delivered, (std::vector<std::string>{"Command1@2"}));
    EXPECT_EQ(pump.Pumps(), 5);
}

}  // namespace
}  // namespace ruvaru2::headless
