// SPDX-License-Identifier: GPL-3.0-or-later
// The report panel kept as text. Targets: ruvaru2-run on a script that only
// dumps the state starts in at most 30 ms and peaks at most at 30 MB (with
// a kept image of the whole panel it took about 80 ms and 66 MB), and
// printing a report of 99 periods stays within 10 ms.
#include <benchmark/benchmark.h>

#include <sys/resource.h>


#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "canvas/kept_image.h"
#include "child_process.h"
#include "canvas/text_panel.h"
#include "core/panel_sizes.h"
#include "headless/headless_toolkit.h"
#include "headless/script_pump.h"
#include "headless/trace.h"
#include "shell/program.h"
#include "support/null_canvas.h"

#ifndef RUVARU2_RUN_PATH
#define RUVARU2_RUN_PATH "ruvaru2-run"
#endif

namespace {

using namespace ruvaru2;

// The whole process, from exec to exit: Qt's start, the program's start-up
// with its grid, one state record.
void BM_RunnerStartsAndDumpsTheState(benchmark::State& state) {
    double peakMb = 0;
    for (auto _ : state) {
        const bench::ChildRun run =
            bench::RunChild({RUVARU2_RUN_PATH, "--locale", "ru_RU"}, "dump state\n");
        if (!run.ok) {
            state.SkipWithError("ruvaru2-run failed");
            return;
        }
        peakMb = std::max(peakMb, run.peakMb);
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_RunnerStartsAndDumpsTheState)->Unit(benchmark::kMillisecond)->UseManualTime();

// An experiment run to the period limit, then "NC0 шагов": one step and the
// report of periods 1 to 99, printed on the report panel (argument 1) or on
// a kept image of the whole panel (argument 0, as before).
void BM_ReportOf99Periods(benchmark::State& state) {
    std::ostringstream out;
    headless::Trace trace(out, false);
    tests::NullCanvas picture1;
    std::unique_ptr<core::Canvas> picMain;
    if (state.range(0) == 1)
        picMain = std::make_unique<canvas::TextPanel>(core::kPicMainWidth, core::kPicMainHeight);
    else
        picMain = std::make_unique<canvas::KeptImage>(core::kPicMainWidth, core::kPicMainHeight);
    headless::HeadlessDialogs dialogs(trace);
    headless::HeadlessWindows windows(trace);
    headless::ScriptPump pump(std::int64_t(1) << 62);
    headless::FileOutputs outputs;
    shell::Program program({picture1, *picMain, dialogs, pump, windows, outputs, nullptr});
    pump.Attach(program, [](const headless::ScheduledClick&) {});
    program.StartUp();
    // Bodies side by side keep the signal's travel time, so the run lasts
    // to period 100; a refresh only at the end keeps it short.
    program.form1.Text4.text = "6";
    program.form1.Text9.text = "0,01";
    program.form1.Text10.text = "100000";
    program.Click(core::FormId::Form1, "Command13");
    program.Click(core::FormId::Form1, "Command1");
    if (program.state.PeriodNo != 100 || program.report.rows.size() != 99) {
        state.SkipWithError("the run did not reach period 100");
        return;
    }
    // Every step moves the bodies on; each report starts from the same state.
    const engine::ExperimentState atTheLimit = program.state;
    const int before = program.report.serial;
    for (auto _ : state) {
        program.state = atTheLimit;
        program.Click(core::FormId::Form1, "Command4");
    }
    state.counters["reports"] = double(program.report.serial - before) / double(state.iterations());
    state.counters["rows"] = double(program.report.rows.size());
}
BENCHMARK(BM_ReportOf99Periods)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
