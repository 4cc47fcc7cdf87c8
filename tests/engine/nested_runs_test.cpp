// SPDX-License-Identifier: GPL-3.0-or-later
// Starts clicked from inside a run nest on the stack, up to a bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/run_steps.h"
#include "engine/start.h"
#include "engine/texts.h"
#include "engine_fixture.h"

namespace ruvaru2::tests {
namespace {

struct NestedStart {
    const char* caption;
    void (*start)(engine::Experiment&);
};

constexpr NestedStart kStarts[] = {
    {"Начать эксперимент", engine::StartExperiment},
    {"Продолжить", engine::ContinueRun},
    {"NC0 шагов", engine::StepRun},
};

// Every run's first pump starts the next one inside it, up to the bound;
// the deepest run then tries one more start of each kind, and stops.
TEST(NestedRuns, RunsNestUpToTheBoundAndEveryKindOfStartBeyondIsRefused) {
    for (const NestedStart& c : kStarts) {
        SCOPED_TRACE(c.caption);
        EngineFixture f;
        f.SetUp("5");
        int runs = 1;
        bool tried = false;
        double timeBefore = 0, timeAfter = 0;
        f.pump.onPump = [&] {
            if (runs < engine::kMaxNestedRuns) {
                ++runs;
                engine::StartExperiment(f.e);
            } else if (!tried) {
                tried = true;
                // A start that went ahead would read this and complain.
                f.form.Text10.text = "много";
                timeBefore = f.s.T;
                c.start(f.e);
                timeAfter = f.s.T;
            } else {
                f.s.StopFlag = 1;
            }
        };
        engine::StartExperiment(f.e);
        EXPECT_EQ(runs, engine::kMaxNestedRuns);
        EXPECT_TRUE(tried);
        EXPECT_EQ(f.dialogs.messages,
                  std::vector<std::string>{std::string("[Ruvaru2] ") + engine::kTooManyNestedRuns});
        EXPECT_EQ(timeAfter, timeBefore);
        // Once every run has returned, a start is allowed again.
        f.pump.onPump = [&] { f.s.StopFlag = 1; };
        f.dialogs.messages.clear();
        f.form.Text10.text = "1";
        engine::StartExperiment(f.e);
        EXPECT_TRUE(f.dialogs.messages.empty());
    }
}

}  // namespace
}  // namespace ruvaru2::tests
