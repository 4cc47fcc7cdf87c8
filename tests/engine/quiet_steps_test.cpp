// SPDX-License-Identifier: GPL-3.0-or-later
// Steps whose pumps would do nothing run back to back without calling the
// pump; the run must come out exactly as when every pump is called.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>

#include "engine/run_steps.h"
#include "engine/texts.h"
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


// Runs that end on a step the quiet loop would otherwise have made: the
// signal falling behind (tested right at the rounding of the front's reach,
// |Vs| (T00 + Step)) and an overflow. The state is set by hand after one
// step of a start: the receiver on the x axis, Rdist = |X1| exactly, the
// emission point at the origin and, unless a case moves the source, the
// source at rest there, its period already sent.
struct EndCase {
    const char* name;
    std::function<void(engine::ExperimentState&)> set;
    const char* message;
    int steps = 5;  // at least, the last one failing
};

constexpr double kMax = std::numeric_limits<double>::max();

// The receiver out of reach; the front grows by Vs a step and passes
// |Vs| (T00 + 1) in the fifth step, or just does not in the fourth.
auto Behind(double vs, double t00) {
    return [=](engine::ExperimentState& s) {
        s.Vs = vs;
        s.T00 = t00;
        s.X1 = 1e6;
    };
}

const EndCase kEnds[] = {
    {"behindAtTenThirds", Behind(3, 10.0 / 3), engine::kTooShortPeriod},
    {"behindAtThree", Behind(3, 3), engine::kTooShortPeriod},
    {"behindJustAboveThree", Behind(3, std::nextafter(3.0, 4.0)), engine::kTooShortPeriod},
    {"behindJustBelowFour", Behind(3, std::nextafter(4.0, 3.0)), engine::kTooShortPeriod},
    {"behindTenths", Behind(0.1, 3), engine::kTooShortPeriod},
    {"behindSevenths", Behind(7, 10.0 / 7), engine::kTooShortPeriod, 3},
    // A negative signal speed: the front's size counts.
    {"behindNegativeSpeed", Behind(-3, 10.0 / 3), engine::kTooShortPeriod},
    // Without a set-up the receiver's distance in time decides, at once.
    {"behindWithoutSetUp", Behind(3, 0), engine::kTooShortPeriod, 1},
    {"timeOverflows",
     [](engine::ExperimentState& s) {
         s.Step = 1e300;
         s.Vs = 1e-300;
         s.T00 = 1e302;
         s.T = kMax - 5.5e300;
     },
     engine::kSolveFailed},
    {"sourceOverflows",
     [](engine::ExperimentState& s) {
         s.Vs = 1;
         s.T00 = 100;
         s.VX2 = 1e300;
         s.sx2 = 1;
         s.X2 = kMax - 5.5e300;
     },
     engine::kSolveFailed},
    // From below half the largest double, in big steps.
    {"timeOverflowsInBigSteps",
     [](engine::ExperimentState& s) {
         s.Step = 0.15 * kMax;
         s.Vs = 1e-300;
         s.T00 = 0.5 * kMax;
         s.X1 = 1.5e8;
         s.T = 0.3 * kMax;
     },
     engine::kSolveFailed},
    {"sourceOverflowsInBigSteps",
     [](engine::ExperimentState& s) {
         s.Vs = 1;
         s.T00 = 100;
         s.VX2 = 0.15 * kMax;
         s.sx2 = 1;
         s.X2 = 0.3 * kMax;
     },
     engine::kSolveFailed},
    {"receiverOverflows",
     [](engine::ExperimentState& s) {
         // Its square in Rdist overflows.
         s.Vs = 1;
         s.T00 = 1e155;
         s.VX1 = 1e148;
         s.X1 = std::sqrt(kMax) - 5.5e148;
     },
     engine::kSolveFailed},
    // A NaN already there fails the first step.
    {"nanEmissionPoint",
     [](engine::ExperimentState& s) { s.Xn2[s.PeriodNo] = std::numeric_limits<double>::quiet_NaN(); },
     engine::kSolveFailed, 1},
    {"nanFrontNotHeld",
     [](engine::ExperimentState& s) {
         s.Y2 = 1;
         s.Rs = std::numeric_limits<double>::quiet_NaN();
     },
     engine::kSolveFailed, 1},
};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

class QuietEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(QuietEndTest, EndsAtTheSameStepWithTheSameState) {
    const EndCase& c = GetParam();
    EngineFixture plain, quick;
    for (EngineFixture* f : {&plain, &quick}) {
        f->form.Text10.text = "0";
        f->SetUp("5");
        f->RunUntilPeriod(1);
        f->pump.onPump = nullptr;
        f->pump.pumps = 0;
        engine::ExperimentState& s = f->s;
        s.Step = 1;
        s.T = 0;
        s.X1 = 10;
        s.Y1 = 0;
        s.VX1 = s.VY1 = s.VX2 = s.VY2 = 0;
        s.X2 = 0;
        s.Y2 = -1;
        s.sy2 = 1;
        s.Xn2[s.PeriodNo] = 0;
        s.Yn2[s.PeriodNo] = 0;
        s.Rs = 0;
        c.set(s);
        f->dialogs.messages.clear();
    }
    engine::ContinueRun(plain.e);

    StopAtPump pump(quick.s, 1000000);
    engine::Experiment e{quick.s, quick.form, quick.picture1, quick.picMain, quick.dialogs, pump, quick.curve,
                        quick.report, quick.settings};
    engine::ContinueRun(e);

    ASSERT_EQ(plain.dialogs.messages, quick.dialogs.messages);
    ASSERT_EQ(plain.dialogs.messages.size(), 1u);
    EXPECT_EQ(plain.dialogs.messages[0], std::string("[Ruvaru2] ") + c.message);
    // It ended that many steps in, and the quick run made those without pumps.
    EXPECT_GE(plain.pump.pumps, c.steps - 1);
    EXPECT_EQ(pump.pumps, plain.pump.pumps);
    EXPECT_EQ(pump.calls, 0);
    const auto& a = plain.s;
    const auto& b = quick.s;
    for (const auto& [name, x, y] : {std::tuple{"T", a.T, b.T}, {"X1", a.X1, b.X1}, {"Y1", a.Y1, b.Y1},
                                      {"X2", a.X2, b.X2}, {"Y2", a.Y2, b.Y2}, {"Rdist", a.Rdist, b.Rdist},
                                      {"Rs", a.Rs, b.Rs}})
        EXPECT_EQ(Bits(x), Bits(y)) << name << " " << x << " " << y;
    EXPECT_EQ(a.StepCount, b.StepCount);
    EXPECT_EQ(a.PeriodNo, b.PeriodNo);
    EXPECT_EQ(a.Arrived, b.Arrived);
}

INSTANTIATE_TEST_SUITE_P(Ends, QuietEndTest, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ruvaru2::tests
