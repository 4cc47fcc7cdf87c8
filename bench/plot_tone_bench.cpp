// SPDX-License-Identifier: GPL-3.0-or-later
// What the frequency plot and the received tone cost for the longest report,
// 99 periods: the plot window redraws at every new report, and "Слушать" and
// "save sound" build the samples each time.
#include "plot/frequency_chart.h"
#include "tone/tone.h"

#include "canvas/saved_file.h"
#include "engine/report_table.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtCharts/QChart>

namespace {

namespace engine = ruvaru2::engine;
namespace plot = ruvaru2::plot;
namespace tone = ruvaru2::tone;

engine::LastReport NinetyNinePeriods(int serial = 1) {
    engine::LastReport r;
    r.v0 = 0.2;
    r.T00 = 5;
    r.Nv0 = 1;
    r.serial = serial;
    for (int i = 1; i <= 99; ++i) {
        engine::ReportRow row;
        row.i = i;
        row.dT = 5 + std::sin(i / 7.0);
        row.v = r.Nv0 / row.dT;
        row.v1 = row.v * 1.001;
        row.v_exact = row.v * 0.999;
        r.rows.push_back(row);
    }
    return r;
}

// A new chart with the report on it, laid out at 800 x 500 and drawn on image.
void DrawNewPlot(const engine::LastReport& report, QImage& image,
                 QPainter::RenderHints hints = {}) {
    QGraphicsScene scene;
    QChart* chart = plot::MakeFrequencyChart();
    scene.addItem(chart);
    chart->resize(QSizeF(plot::kSavedPlotSize));
    plot::ShowFrequencies(*chart, report);
    QPainter painter(&image);
    painter.setRenderHints(hints);
    scene.render(&painter, QRectF(image.rect()), chart->sceneBoundingRect());
}

// A new chart with the report on it, laid out and drawn once at 800 x 500.
void BM_BuildPlotOf99Periods(benchmark::State& state) {
    const engine::LastReport report = NinetyNinePeriods();
    QImage image(plot::kSavedPlotSize, QImage::Format_RGB32);
    for (auto _ : state) DrawNewPlot(report, image);
}
BENCHMARK(BM_BuildPlotOf99Periods)->Unit(benchmark::kMillisecond);

// The open window's chart taking a new report and drawing it.
void BM_RedrawPlotOf99Periods(benchmark::State& state) {
    const engine::LastReport report = NinetyNinePeriods();
    QGraphicsScene scene;
    QChart* chart = plot::MakeFrequencyChart();
    scene.addItem(chart);
    chart->resize(QSizeF(plot::kSavedPlotSize));
    QImage image(plot::kSavedPlotSize, QImage::Format_RGB32);
    for (auto _ : state) {
        plot::ShowFrequencies(*chart, report);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), chart->sceneBoundingRect());
    }
}
BENCHMARK(BM_RedrawPlotOf99Periods)->Unit(benchmark::kMillisecond);

// Each iteration timed alone: the counters give the fastest, the median and
// the slowest in milliseconds, as the targets are read.
template <typename Body>
void TimeEach(benchmark::State& state, Body body) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                start)
                         .count());
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}

std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// "save plot" as a whole: the chart built, drawn, encoded (Qt's PNG and SVG
// writers) and written. It follows a file dialog, so a few milliseconds
// either way are nothing a user notices; the figure guards against a slip
// by a whole order.
void BM_SavePlotOf99Periods(benchmark::State& state, const char* extension) {
    const engine::LastReport report = NinetyNinePeriods();
    const std::string path = TempFile("ruvaru2-bench-plot" + std::string(extension));
    TimeEach(state, [&] { plot::SavePlot(report, path); });
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_SavePlotOf99Periods, png, ".png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SavePlotOf99Periods, svg, ".svg")->Unit(benchmark::kMillisecond);

void BM_ToneWavOf99Periods(benchmark::State& state) {
    const engine::LastReport report = NinetyNinePeriods();
    for (auto _ : state) {
        std::string bytes = tone::ToneWav(report);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ToneWavOf99Periods)->Unit(benchmark::kMillisecond);

// "save sound": the bytes written to a file that replaces the target.
// A sine a sample: a 99-period tone (40 s of sound) takes about 15 ms,
// far below what a click on "Слушать" lets anyone notice.
void BM_SaveToneOf99Periods(benchmark::State& state) {
    const engine::LastReport report = NinetyNinePeriods();
    const std::string path = TempFile("ruvaru2-bench-tone.wav");
    TimeEach(state, [&] { ruvaru2::canvas::SaveFile(path, tone::ToneWav(report)); });
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveToneOf99Periods)->Unit(benchmark::kMillisecond);

// The samples alone, as "Слушать" plays them.
void BM_ToneSamplesOf99Periods(benchmark::State& state) {
    const engine::LastReport report = NinetyNinePeriods();
    for (auto _ : state) {
        auto samples = tone::ToneSamples(report);
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_ToneSamplesOf99Periods)->Unit(benchmark::kMillisecond);

}  // namespace
