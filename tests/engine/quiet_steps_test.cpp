// SPDX-License-Identifier: GPL-3.0-or-later
// Steps whose pumps would do nothing run back to back without calling the
// pump; the run must come out exactly as when every pump is called.
#include <gtest/gtest.h>

#include <string>

#include "engine/run_steps.h"
#include "engine_fixture.h"
#include "support/stop_at_pump.h"

namespace ruvaru2::tests {
namespace {

void ExpectSameArray(const core::PeriodArray& a, const core::PeriodArray& b, const char* name) {
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(a[i], b[i]) << name << "(" << i << ")";
}

struct QuietCase {
    const char* name;
    const char* nc0;
    long stopAt;
    bool skips;  // whether any pump can be skipped at all
};

const QuietCase kCases[] = {
    {"refreshEvery20", "20", 23456, true},
    {"noRefresh", "0", 23456, true},
    {"refreshEveryStep", "1", 3000, false},
};

class QuietStepsTest : public ::testing::TestWithParam<QuietCase> {};

TEST_P(QuietStepsTest, RunMatchesTheOneWithEveryPumpCalled) {
    const QuietCase& c = GetParam();
    EngineFixture plain, quick;
    for (EngineFixture* f : {&plain, &quick}) {
        f->form.Text10.text = c.nc0;
        f->SetUp("5");
    }
    long plainPumps = 0;
    plain.pump.onPump = [&] {
        if (++plainPumps == c.stopAt) plain.s.StopFlag = 1;
    };
    engine::StartExperiment(plain.e);

    StopAtPump pump(quick.s, c.stopAt);
    engine::Experiment e{quick.s, quick.form, quick.picture1, quick.picMain, quick.dialogs, pump, quick.curve,
                        quick.report, quick.settings};
    engine::StartExperiment(e);

    EXPECT_EQ(pump.pumps, plainPumps);
    const auto& a = plain.s;
    const auto& b = quick.s;
    EXPECT_EQ(a.T, b.T);
    EXPECT_EQ(a.X1, b.X1);
    EXPECT_EQ(a.Y2, b.Y2);
    EXPECT_EQ(a.Rs, b.Rs);
    EXPECT_EQ(a.Rdist, b.Rdist);
    EXPECT_EQ(a.RsDrawn, b.RsDrawn);
    EXPECT_EQ(a.StepCount, b.StepCount);
    EXPECT_EQ(a.PeriodNo, b.PeriodNo);
    ExpectSameArray(a.Tk1, b.Tk1, "Tk1");
    ExpectSameArray(a.Xk2, b.Xk2, "Xk2");
    ExpectSameArray(a.Qn1, b.Qn1, "Qn1");
    ExpectSameArray(a.v1, b.v1, "v1");
    EXPECT_EQ(plain.form.Text17.text, quick.form.Text17.text);
    EXPECT_EQ(plain.picture1.ops.size(), quick.picture1.ops.size());
    EXPECT_EQ(plain.picMain.ops.size(), quick.picMain.ops.size());
    // The pump is still called after every arrival and every refresh.
    if (c.skips) EXPECT_LT(pump.calls, plainPumps);
    else EXPECT_EQ(pump.calls, plainPumps);
    EXPECT_GE(pump.calls, b.PeriodNo - 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, QuietStepsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ruvaru2::tests
