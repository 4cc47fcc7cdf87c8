// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment's hot paths: the step loop without refreshes against a bare
// loop of the same arithmetic, one animation frame on the kept image, and the
// report of 99 periods.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "core/forms.h"
#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "engine/experiment.h"
#include "engine/frame.h"
#include "engine/report.h"
#include "engine/run_steps.h"
#include "engine/start.h"
#include "setup/setup.h"
#include "shell/form_settings.h"
#include "support/null_canvas.h"
#include "support/stop_at_pump.h"
#include "canvas/kept_image.h"
#include "child_process.h"
#include "canvas/drawing_log.h"

namespace {

using namespace ruvaru2;

using tests::NullCanvas;

class QuietDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view, std::string_view) override { ++messages; }
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    int messages = 0;
};

using tests::StopAtPump;

// The default texts but a receiver that moves with the source, so every
// period arrives: T00 5, and the run goes to the period limit.
struct Bench {
    explicit Bench(core::Canvas& picture, core::Canvas& report) : picture1(picture), picMain(report) {
        form.Text1.text = "80";
        form.Text3.text = "10";
        engine::StartUp(e);
        form.Text18.text = "5";
        setup::SetUpPeriods(e);
    }
    void Start(long steps, int nc0) {
        form.Text10.text = std::to_string(nc0);
        pump.pumps = 0;
        pump.limit = steps;
        engine::StartExperiment(e);
    }
    engine::ExperimentState s;
    core::Form1 form;
    core::Canvas& picture1;
    core::Canvas& picMain;
    QuietDialogs dialogs;
    StopAtPump pump{s, 0};
    engine::CurveCache curve;
    engine::LastReport report;
    shell::Form1Settings settings{form};
    engine::Experiment e{s, form, picture1, picMain, dialogs, pump, curve, report, settings};
};

constexpr long kSteps = 200000;

void BM_RunStepsNoRefresh(benchmark::State& state) {
    NullCanvas picture, report;
    Bench b(picture, report);
    for (auto _ : state) b.Start(kSteps, 0);
    if (b.dialogs.messages != 0) state.SkipWithError("the run failed");
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_RunStepsNoRefresh)->Unit(benchmark::kMillisecond);

// The same arithmetic as `steps` steps of the run from its start, unchecked,
// with no event pump. Returns a sum of the results so none is dropped.
[[gnu::noinline]] double BareLoop(const engine::ExperimentState& from, long steps) {
    engine::ExperimentState s = from;
    s.X2 = s.Xn2[1];
    s.Y2 = s.Yn2[1];
    double T = 0, X1 = s.Xn1[0], Y1 = s.Yn1[0], X2 = s.X2, Y2 = s.Y2, Rs = 0, Rdist = 0;
    int stepCount = 0, period = 1, arrived = 0;
    double xn2 = s.Xn2[1], yn2 = s.Yn2[1];
    for (long k = 0; k < steps; ++k) {
        T = T + s.Step;
        stepCount = stepCount + 1;
        X1 = X1 + s.VX1 * s.Step;
        Y1 = Y1 + s.VY1 * s.Step;
        X2 = X2 + s.VX2 * s.Step;
        Y2 = Y2 + s.VY2 * s.Step;
        Rdist = std::sqrt((X1 - xn2) * (X1 - xn2) + (Y1 - yn2) * (Y1 - yn2));
        if (s.VX2 != 0) {
            if (s.sx2 * xn2 > s.sx2 * X2) Rs = 0;
        } else if (s.sy2 * yn2 > s.sy2 * Y2) {
            Rs = 0;
        }
        Rs = s.Vs * s.Step + Rs;
        if (Rs > Rdist) arrived = 1;
        if (Rdist / s.Vs > s.T00) break;
        if (arrived == 1) {
            ++period;
            xn2 = s.Xn2[period];
            yn2 = s.Yn2[period];
            arrived = 0;
            Rs = 0;
        }
        if (stepCount == s.NC0) stepCount = 0;
        benchmark::DoNotOptimize(T);
    }
    return X1 + Y1 + X2 + Y2 + Rdist;
}

void BM_BareLoop(benchmark::State& state) {
    NullCanvas picture, report;
    Bench b(picture, report);
    for (auto _ : state) benchmark::DoNotOptimize(BareLoop(b.s, kSteps));
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

// The run against the bare loop, one of each per iteration so both see the
// same machine; the iteration's time is the run's.
void BM_RunStepsToBareLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    NullCanvas picture, report;
    Bench b(picture, report);
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        b.Start(kSteps, 0);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(BareLoop(b.s, kSteps));
        const auto t2 = Clock::now();
        const std::chrono::duration<double> run = t1 - t0, bare = t2 - t1;
        ratios.push_back(run / bare);
        state.SetIterationTime(run.count());
    }
    if (b.dialogs.messages != 0) state.SkipWithError("the run failed");
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_max"] = ratios.back();
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_RunStepsToBareLoop)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs the default experiment into period state.range(0), drawing nothing on
// the way (NC0 0), so the frame measured is that period's.
void RunToPeriod(Bench& b, benchmark::State& state) {
    const int period = static_cast<int>(state.range(0));
    b.form.Text10.text = "0";
    b.pump.pumps = 0;
    b.pump.limit = static_cast<long>(5000.0 * (period - 1) + 4000);
    engine::StartExperiment(b.e);
    if (b.s.PeriodNo != period) state.SkipWithError("the run did not reach the period");
}

// One refresh with "+sin" on, PeriodNo periods into the run.
void BM_DrawExperimentFrame(benchmark::State& state) {
    NullCanvas report;
    canvas::KeptImage picture(core::kPicture1Width, core::kPicture1Height);
    Bench b(picture, report);
    RunToPeriod(b, state);
    for (auto _ : state) {
        engine::DrawExperimentFrame(b.s, b.settings.WithSine(), picture, b.curve);
        benchmark::DoNotOptimize(picture.TakeDirty());
    }
}
BENCHMARK(BM_DrawExperimentFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);


// The same refresh on Picture1 kept for the printer, as the program draws it.
void BM_DrawExperimentFrameLogged(benchmark::State& state) {
    NullCanvas report;
    canvas::KeptImage picture(core::kPicture1Width, core::kPicture1Height);
    canvas::DrawingLog log(picture, core::kPicture1Width, core::kPicture1Height);
    Bench b(log, report);
    RunToPeriod(b, state);
    for (auto _ : state) {
        engine::DrawExperimentFrame(b.s, b.settings.WithSine(), log, b.curve);
        benchmark::DoNotOptimize(picture.TakeDirty());
    }
}
BENCHMARK(BM_DrawExperimentFrameLogged)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Paced at 0,5 s a period the run draws about nine refreshes for each frame
// the screen shows: the refreshes through the log, the pixels once. Per
// refresh, beside the frame drawn and shown each time above.
void BM_ShownFrameOfNineRefreshes(benchmark::State& state) {
    NullCanvas report;
    canvas::KeptImage picture(core::kPicture1Width, core::kPicture1Height);
    canvas::DrawingLog log(picture, core::kPicture1Width, core::kPicture1Height);
    Bench b(log, report);
    RunToPeriod(b, state);
    for (auto _ : state) {
        for (int k = 0; k < 9; ++k)
            engine::DrawExperimentFrame(b.s, b.settings.WithSine(), log, b.curve);
        benchmark::DoNotOptimize(picture.TakeDirty());
    }
    // Microseconds a refresh (the counter is the iteration time over 9e-6 s).
    state.counters["per_refresh_us"] = benchmark::Counter(
        9e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShownFrameOfNineRefreshes)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ReportPeriods99(benchmark::State& state) {
    NullCanvas picture;
    canvas::KeptImage report(core::kPicMainWidth, core::kPicMainHeight);
    Bench b(picture, report);
    b.Start(600000, 0);  // ends at the period limit with PeriodNo 100
    if (b.s.PeriodNo != 100) state.SkipWithError("the run did not reach the period limit");
    for (auto _ : state) engine::ReportPeriods(b.e);
}
BENCHMARK(BM_ReportPeriods99)->Unit(benchmark::kMillisecond);

// Peak memory of ruvaru2-run for a run to the period limit with refreshes on.
void BM_RunnerToPeriodLimitPeakMemory(benchmark::State& state) {
    const std::string script =
        "set Text1 80\nset Text3 10\nset Text18 5\nclick Command13\nclick Command1\ndump state\n";
    double peakMb = 0;
    for (auto _ : state) {
        const bench::ChildRun run = bench::RunChild({RUVARU2_RUN_PATH, "--locale", "ru_RU"}, script);
        if (!run.ok) state.SkipWithError("ruvaru2-run failed");
        peakMb = run.peakMb;
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_RunnerToPeriodLimitPeakMemory)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
