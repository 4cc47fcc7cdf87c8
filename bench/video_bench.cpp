// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the animation is encoded, as a multiple of real time, at a pace
// of 0,5 s per conditional period: 15 frames a period, each a different
// picture of the default run (the goal is 4 times real time or more).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include <QImage>

#include "canvas/kept_image.h"
#include "core/forms.h"
#include "core/panel_sizes.h"
#include "engine/experiment.h"
#include "engine/start.h"
#include "setup/setup.h"
#include "support/null_canvas.h"
#include "media/media.h"
#include "shell/form_settings.h"

namespace {

using namespace ruvaru2;

class QuietDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view, std::string_view) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

// Keeps the picture at the refreshes that a pace of 0,5 s per period shows:
// with T00 5 and a refresh every 20 steps of 1 ms, every 16th or 17th.
class FramePump : public core::EventPump {
public:
    FramePump(engine::ExperimentState& s, canvas::KeptImage& picture) : s_(s), picture_(picture) {}
    int PumpEvents() override {
        if (s_.T >= next_ && frames.size() < kFrames) {
            frames.push_back(picture_.image().copy());
            next_ += 5.0 / 15;
        }
        if (frames.size() >= kFrames) s_.StopFlag = 1;
        return 1;
    }
    static constexpr std::size_t kFrames = 60;
    std::vector<QImage> frames;

private:
    engine::ExperimentState& s_;
    canvas::KeptImage& picture_;
    double next_ = 0;
};

const std::vector<QImage>& Frames() {
    static const std::vector<QImage> frames = [] {
        canvas::KeptImage picture(core::kPicture1Width, core::kPicture1Height);
        tests::NullCanvas picMain;
        engine::ExperimentState s;
        core::Form1 form;
        QuietDialogs dialogs;
        FramePump pump(s, picture);
        engine::CurveCache curve;
        engine::LastReport report;
        shell::Form1Settings settings{form};
        engine::Experiment e{s, form, picture, picMain, dialogs, pump, curve, report, settings};
        engine::StartUp(e);
        form.Text18.text = "5";
        setup::SetUpPeriods(e);
        engine::StartExperiment(e);
        return pump.frames;
    }();
    return frames;
}

void Encode(benchmark::State& state, media::Container container) {
    const std::vector<QImage>& frames = Frames();
    if (frames.empty()) state.SkipWithError("the run drew nothing");
    for (auto _ : state) {
        std::FILE* file = std::tmpfile();
        if (!file) {
            state.SkipWithError("no temporary file");
            break;
        }
        {
            const auto encoder = media::NewEncoder(container, core::kPicture1Width,
                                                   core::kPicture1Height, fileno(file));
            for (const QImage& frame : frames) encoder->Add(frame, 1);
            encoder->Finish();
        }
        std::fclose(file);
    }
    // Seconds of video per second of encoding.
    state.counters["x_real_time"] = benchmark::Counter(
        double(frames.size()) / media::Encoder::kFramesPerSecond,
        benchmark::Counter::kIsIterationInvariantRate);
}

void BM_EncodeMp4(benchmark::State& state) { Encode(state, media::Container::Mp4); }
BENCHMARK(BM_EncodeMp4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeGif(benchmark::State& state) { Encode(state, media::Container::Gif); }
BENCHMARK(BM_EncodeGif)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
