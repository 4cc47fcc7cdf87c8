// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing log on the runs that fill it: the receiver at X1n 80 moving
// at VX1 10 with Step 1E-4 and T00 5, drawn through the log onto Picture1
// as the desktop program draws, to the array limit. The longest time
// between two event pumps is the longest the window could not paint
// (target: 50 ms or less); the heap the log holds at its fullest is its
// memory, over the same run drawn without it (target: 64 MB or less). At NC0 1 every step is a refresh, which
// fills the log fastest.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "canvas/drawing_log.h"
#include "canvas/kept_image.h"
#include "child_process.h"
#include "core/forms.h"
#include "core/panel_sizes.h"
#include "engine/experiment.h"
#include "engine/start.h"
#include "setup/setup.h"
#include "shell/form_settings.h"
#include "support/null_canvas.h"

namespace {

using namespace ruvaru2;
using Clock = std::chrono::steady_clock;

class QuietDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view, std::string_view) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

// Allocated, whether in the heap or mapped on its own.
double HeapMb() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1 << 20);
}

// Times the gaps between pumps and samples the heap now and then.
class GapPump : public core::EventPump {
public:
    GapPump(engine::ExperimentState& s, int lastPeriod) : s_(s), lastPeriod_(lastPeriod) {}
    int PumpEvents() override {
        const Clock::time_point now = Clock::now();
        if (pumps_++ > 0) longest = std::max(longest, std::chrono::duration<double>(now - last_).count());
        if (pumps_ % 4096 == 0) heapPeakMb = std::max(heapPeakMb, HeapMb());
        if (s_.PeriodNo >= lastPeriod_) s_.StopFlag = 1;
        last_ = Clock::now();
        return 1;
    }
    double longest = 0;
    double heapPeakMb = 0;

private:
    engine::ExperimentState& s_;
    int lastPeriod_;
    long pumps_ = 0;
    Clock::time_point last_;
};

struct CliffRun {
    double longestMs, heapMb, seconds;
    int period;
};

CliffRun RunCliff(const char* nc0, int lastPeriod, bool logged) {
    const double heapBefore = HeapMb();
    const Clock::time_point start = Clock::now();
    canvas::KeptImage picture(core::kPicture1Width, core::kPicture1Height);
    canvas::DrawingLog drawingLog(picture, core::kPicture1Width, core::kPicture1Height);
    core::Canvas& log = logged ? static_cast<core::Canvas&>(drawingLog) : picture;
    tests::NullCanvas picMain;
    engine::ExperimentState s;
    core::Form1 form;
    QuietDialogs dialogs;
    GapPump pump(s, lastPeriod);
    engine::CurveCache curve;
    engine::LastReport report;
    shell::Form1Settings settings{form};
    engine::Experiment e{s, form, log, picMain, dialogs, pump, curve, report, settings};
    engine::StartUp(e);
    form.Text1.text = "80";
    form.Text3.text = "10";
    form.Text9.text = "1E-4";
    form.Text10.text = nc0;
    form.Text18.text = "5";
    setup::SetUpPeriods(e);
    engine::StartExperiment(e);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {pump.longest * 1e3, std::max(pump.heapPeakMb, HeapMb()) - heapBefore, seconds,
            s.PeriodNo};
}

void Spread(benchmark::State& state, const std::string& name, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    state.counters[name + "_min"] = v.front();
    state.counters[name] = bench::Median(v);
    state.counters[name + "_max"] = v.back();
}

// Through the log and, in turn, straight onto the picture: the floor the
// run's own steps and frames set.
void Cliff(benchmark::State& state, const char* nc0, int lastPeriod) {
    std::vector<double> gaps, heaps, seconds, bareGaps, ratios;
    int period = 0;
    for (auto _ : state) {
        const CliffRun r = RunCliff(nc0, lastPeriod, true);
        const CliffRun bare = RunCliff(nc0, lastPeriod, false);
        gaps.push_back(r.longestMs), heaps.push_back(r.heapMb - bare.heapMb);
        seconds.push_back(r.seconds), bareGaps.push_back(bare.longestMs);
        ratios.push_back(r.seconds / bare.seconds);
        period = r.period;
        state.SetIterationTime(r.seconds);
    }
    Spread(state, "longest_gap_ms", gaps);
    Spread(state, "bare_longest_gap_ms", bareGaps);
    Spread(state, "log_heap_MB", heaps);
    Spread(state, "run_s", seconds);
    Spread(state, "ratio_to_bare", ratios);
    state.counters["last_period"] = period;
}

// To the array limit at the default NC0 of 20.
void BM_CliffToTheLimit(benchmark::State& state) { Cliff(state, "20", 100); }
BENCHMARK(BM_CliffToTheLimit)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

// A refresh at every step, for as many periods as the argument.
void BM_CliffEveryStepARefresh(benchmark::State& state) {
    Cliff(state, "1", int(state.range(0)));
}
BENCHMARK(BM_CliffEveryStepARefresh)->Arg(12)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
