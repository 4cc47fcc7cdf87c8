// SPDX-License-Identifier: GPL-3.0-or-later
// Whole processes against their floors, in turn within one run so that a
// drift of the machine's speed falls on both: ruvaru2-run on the limit run
// against the same step arithmetic as a bare program, ruvaru2-run on an
// empty script against a program that only makes a QGuiApplication, and the
// refreshed run to the limit on its own; and a script that saves the plot
// against the empty script, which is what making the application for Qt
// Charts costs with the plot's own drawing. Each child's own peak memory
// comes from wait4. Targets: the limit run within 1.5x its floor; the empty
// script within 1.0x the QGuiApplication and 22 MB (it links Qt Charts and
// Qt Svg; 0.92x and 20.4 MB when they were linked); the refreshed run
// within 2 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

using ruvaru2::bench::ChildRun;
using ruvaru2::bench::Median;
using ruvaru2::bench::RunChild;

const std::string kRunner = RUVARU2_RUN_PATH;

const std::string kLimitRun =
    "set Text1 80\nset Text3 10\nset Text9 0,0001\nset Text10 0\nset Text18 5\n"
    "click Command13\nclick Command1\n";

const std::string kRefreshedRun =
    "set Text1 80\nset Text3 10\nset Text18 5\nclick Command13\nclick Command1\ndump state\n";

struct Side {
    std::vector<std::string> argv;
    std::string input;
    std::vector<double> seconds, peakMb;
};

// A and B in turn, once each an iteration; the ratio A / B pair by pair.
void Pair(benchmark::State& state, Side a, Side b) {
    std::vector<double> ratios;
    RunChild(a.argv, a.input);  // warm the page cache
    RunChild(b.argv, b.input);
    for (auto _ : state) {
        const ChildRun ra = RunChild(a.argv, a.input);
        const ChildRun rb = RunChild(b.argv, b.input);
        if (!ra.ok || !rb.ok) {
            state.SkipWithError("a child failed");
            return;
        }
        a.seconds.push_back(ra.seconds), a.peakMb.push_back(ra.peakMb);
        b.seconds.push_back(rb.seconds), b.peakMb.push_back(rb.peakMb);
        ratios.push_back(ra.seconds / rb.seconds);
        state.SetIterationTime(ra.seconds);
    }
    std::sort(ratios.begin(), ratios.end());
    auto spread = [&](const char* name, const std::vector<double>& v, double scale) {
        const std::string n(name);
        state.counters[n + "_min"] = *std::min_element(v.begin(), v.end()) * scale;
        state.counters[n] = Median(v) * scale;
        state.counters[n + "_max"] = *std::max_element(v.begin(), v.end()) * scale;
    };
    spread("A_ms", a.seconds, 1e3);
    spread("B_ms", b.seconds, 1e3);
    spread("A_MB", a.peakMb, 1);
    spread("B_MB", b.peakMb, 1);
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_med"] = Median(ratios);
    state.counters["ratio_max"] = ratios.back();
}

void BM_LimitRunVsBareLoop(benchmark::State& state) {
    Pair(state, {{kRunner, "--locale", "ru_RU"}, kLimitRun, {}, {}},
         {{BARE_LIMIT_RUN_PATH}, {}, {}, {}});
}
BENCHMARK(BM_LimitRunVsBareLoop)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EmptyScriptVsGuiApplication(benchmark::State& state) {
    Pair(state, {{kRunner, "--locale", "ru_RU"}, "dump state\n", {}, {}},
         {{GUI_APPLICATION_FLOOR_PATH, "-platform", "offscreen"}, {}, {}, {}});
}
BENCHMARK(BM_EmptyScriptVsGuiApplication)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The plot of a short report saved as PNG, into a scratch folder.
void BM_PlotSaveVsEmptyScript(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "ruvaru2-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string script = "set Text18 5\nclick Command13\non period 3 click Command2\n"
                               "click Command1\nsave plot " + folder + "/plot.png\n";
    Pair(state, {{kRunner, "--locale", "ru_RU"}, script, {}, {}},
         {{kRunner, "--locale", "ru_RU"}, "dump state\n", {}, {}});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlotSaveVsEmptyScript)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RefreshedRunToTheLimit(benchmark::State& state) {
    std::vector<double> peak;
    for (auto _ : state) {
        const ChildRun r = RunChild({kRunner, "--locale", "ru_RU"}, kRefreshedRun);
        if (!r.ok) {
            state.SkipWithError("ruvaru2-run failed");
            return;
        }
        peak.push_back(r.peakMb);
        state.SetIterationTime(r.seconds);
    }
    state.counters["peak_MB"] = Median(peak);
}
BENCHMARK(BM_RefreshedRunToTheLimit)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
