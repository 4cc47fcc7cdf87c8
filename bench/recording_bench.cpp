// SPDX-License-Identifier: GPL-3.0-or-later
// ruvaru2-run recording the default experiment (T00 5, stopped at period
// 8), against the same script without the recording, in turn within one
// run. The pace makes the video 60 s or 600 s long; the peak memory over
// the unrecorded run must not grow with it (target: 60 MB over it or
// less), and the MP4 is written at 10 times real time or more. At a pace
// of 2000 s a period most frames repeat the one before, which must cost
// nothing (target: the whole run in under 5 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

using ruvaru2::bench::ChildRun;
using ruvaru2::bench::Median;
using ruvaru2::bench::RunChild;

const std::string kRunner = RUVARU2_RUN_PATH;

// From the first refresh to the start of period 8: 7 conditional periods.
constexpr double kPeriods = 7;

std::string Script(const std::string& video, bool stopAtPeriod8) {
    std::string s = "set Text18 5\nclick Command13\n";
    if (!video.empty()) s += "record " + video + "\n";
    if (stopAtPeriod8) s += "on period 8 click Command2\n";
    return s + "click Command1\n";
}

void Spread(benchmark::State& state, const std::string& name, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    state.counters[name + "_min"] = v.front();
    state.counters[name] = Median(v);
    state.counters[name + "_max"] = v.back();
}

std::string VideoPath(const char* extension) {
    return (std::filesystem::temp_directory_path() / ("ruvaru2-bench-recording." + std::string(extension)))
        .string();
}

void Recording(benchmark::State& state, const char* extension) {
    const double seconds = double(state.range(0));
    const std::string pace = std::to_string(seconds / kPeriods);
    const std::string video = VideoPath(extension);
    const std::vector<std::string> argv = {kRunner, "--locale", "C", "--pace", pace};
    std::vector<double> peak, over, armed, speed;
    for (auto _ : state) {
        const ChildRun plain = RunChild(argv, Script({}, true));
        const ChildRun recorded = RunChild(argv, Script(video, true));
        // FFmpeg loaded and the encoder opened, nothing encoded.
        const ChildRun opened = RunChild(argv, "record " + video + "\nrecord stop\n");
        if (!plain.ok || !recorded.ok || !opened.ok) {
            state.SkipWithError("a child failed");
            return;
        }
        peak.push_back(recorded.peakMb);
        over.push_back(recorded.peakMb - plain.peakMb);
        armed.push_back(opened.peakMb - plain.peakMb);
        speed.push_back(seconds / recorded.seconds);
        state.SetIterationTime(recorded.seconds);
    }
    std::filesystem::remove(video);
    Spread(state, "peak_MB", peak);
    Spread(state, "over_unrecorded_MB", over);
    Spread(state, "encoder_open_MB", armed);
    Spread(state, "x_real_time", speed);
}

void BM_RecordMp4(benchmark::State& state) { Recording(state, "mp4"); }
BENCHMARK(BM_RecordMp4)->Arg(60)->Arg(600)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

void BM_RecordGif(benchmark::State& state) { Recording(state, "gif"); }
BENCHMARK(BM_RecordGif)->Arg(60)->Arg(600)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

// The whole default run at 2000 s a period: the hour the video is cut at,
// each refresh shown for 8 s.
void SlowPace(benchmark::State& state, const char* extension) {
    const std::string video = VideoPath(extension);
    const std::vector<std::string> argv = {kRunner, "--locale", "C", "--pace", "2000"};
    std::vector<double> wall;
    for (auto _ : state) {
        const ChildRun run = RunChild(argv, Script(video, false));
        if (!run.ok) {
            state.SkipWithError("the child failed");
            return;
        }
        wall.push_back(run.seconds);
        state.SetIterationTime(run.seconds);
    }
    std::filesystem::remove(video);
    Spread(state, "wall_s", wall);
}

void BM_SlowPaceMp4(benchmark::State& state) { SlowPace(state, "mp4"); }
BENCHMARK(BM_SlowPaceMp4)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

void BM_SlowPaceGif(benchmark::State& state) { SlowPace(state, "gif"); }
BENCHMARK(BM_SlowPaceGif)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
