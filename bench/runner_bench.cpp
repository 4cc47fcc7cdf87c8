// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's cost per experiment step: its event pump runs after every
// step, so with nothing due it must stay at a few nanoseconds. A whole
// scripted experiment, trace included. And long schedules, whose cost must
// grow linearly with their lines.
#include <benchmark/benchmark.h>


#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "core/canvas.h"
#include "headless/headless_toolkit.h"
#include "headless/run_script.h"
#include "headless/script_pump.h"
#include "headless/trace.h"
#include "shell/program.h"
#include "support/null_canvas.h"
#include "support/scenarios.h"

namespace {

using namespace ruvaru2;

using tests::NullCanvas;

class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Target: a few ns per pump, with a stop waiting for a period and another
// waiting for a step far ahead.
void BM_PumpWithNothingDue(benchmark::State& st) {
    std::ostringstream out;
    headless::Trace trace(out, false);
    NullCanvas picture1, picMain;
    headless::HeadlessDialogs dialogs(trace);
    headless::HeadlessWindows windows(trace);
    headless::ScriptPump pump(std::int64_t(1) << 62);
    headless::FileOutputs outputs;
    shell::Program program({picture1, picMain, dialogs, pump, windows, outputs, nullptr});
    pump.Attach(program, [](const headless::ScheduledClick&) {});
    pump.ClickOnPeriod(50, {core::FormId::Form1, "Command2", 1});
    pump.ClickAfter(std::int64_t(1) << 61, {core::FormId::Form1, "Command2", 2});
    core::EventPump& asCalled = pump;
    for (auto _ : st) benchmark::DoNotOptimize(asCalled.PumpEvents());
}
BENCHMARK(BM_PumpWithNothingDue);

// The default experiment stopped at period 5, as a teacher's script runs it.
void BM_ScriptedExperiment(benchmark::State& st) {
    NullBuffer sink;
    std::ostream out(&sink);
    headless::RunOptions options;
    options.locale = "ru_RU";
    const std::string text = tests::Scenario("default_four_periods") + "dump state\n";
    for (auto _ : st) {
        std::istringstream script(text);
        std::ostringstream err;
        benchmark::DoNotOptimize(headless::RunScript(script, out, err, options));
    }
}
BENCHMARK(BM_ScriptedExperiment)->Unit(benchmark::kMillisecond);

void RunScheduleScript(benchmark::State& st, const std::string& text) {
    NullBuffer sink;
    std::ostream out(&sink);
    headless::RunOptions options;
    options.locale = "ru_RU";
    for (auto _ : st) {
        std::istringstream script(text);
        std::ostringstream err;
        benchmark::DoNotOptimize(headless::RunScript(script, out, err, options));
    }
    st.SetComplexityN(st.range(0));
}

// N stops waiting for period 1, all due at the run's first pump and delivered
// there in order. Target: linear, under 0.2 s at 10^5 lines.
void BM_ClicksOnOnePeriod(benchmark::State& st) {
    std::string text = "set Text18 5\nclick Command13\n";
    for (std::int64_t k = 0; k < st.range(0); ++k) text += "on period 1 click Command2\n";
    text += "click Command1\n";
    RunScheduleScript(st, text);
}
BENCHMARK(BM_ClicksOnOnePeriod)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// N clicks at N different pumps, scheduled latest first, each delivered by
// its own pump of one run, which the last line then stops.
void BM_ClicksOnSuccessiveSteps(benchmark::State& st) {
    const std::int64_t n = st.range(0);
    std::string text = "set Text18 5\nclick Command13\n";
    for (std::int64_t k = n; k >= 1; --k)
        text += "after " + std::to_string(k) + " steps click Option4\n";
    text += "after " + std::to_string(n + 1) + " steps click Command2\nclick Command1\n";
    RunScheduleScript(st, text);
}
BENCHMARK(BM_ClicksOnSuccessiveSteps)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
