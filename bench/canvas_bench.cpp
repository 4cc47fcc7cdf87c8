// SPDX-License-Identifier: GPL-3.0-or-later
// What a frame and a report cost on the kept image: a frame prints about a
// thousand labels and small circles, the oscillation curve sets 2000 points
// per period, and a report prints up to 2000 lines.
#include "canvas/glyph_cache.h"
#include "canvas/glyph_table.h"
#include "canvas/kept_image.h"

#include "core/panel_sizes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>


namespace {

using ruvaru2::canvas::KeptImage;
namespace core = ruvaru2::core;

constexpr core::Rgb kGreen{0, 250, 0};
constexpr core::Rgb kRed{250, 0, 0};
constexpr core::Rgb kGrey{200, 200, 200};

KeptImage& Picture1() {
    static KeptImage* picture = [] {
        auto* p = new KeptImage(core::kPicture1Width, core::kPicture1Height);
        p->SetScale(-1, 14, 40, -4);
        return p;
    }();
    return *picture;
}

KeptImage& PicMain() {
    static KeptImage* panel = [] {
        auto* p = new KeptImage(core::kPicMainWidth, core::kPicMainHeight);
        p->SetScale(0, core::kPicMainTop, 10, core::kPicMainBottom);
        return p;
    }();
    return *panel;
}

// A canvas that draws nothing: what the loop and the virtual call cost alone.
class NullCanvas : public core::Canvas {
public:
    void SetScale(double, double, double, double) override {}
    void DrawLine(double, double, double, double, core::Rgb) override {}
    void DrawCircle(double, double, double, core::Rgb) override {}
    void SetPoint(double x, double y, core::Rgb) override {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    void MoveTextTo(double, double) override {}
    void PrintText(std::string_view) override {}
    void Clear() override {}
    void Save(const std::string&) override {}
    double CurrentX() const override { return 0; }
    double CurrentY() const override { return 0; }
};

// The pixels made, as a screen's frame makes them: a kept image draws only
// when it is looked at.
void LookAt(core::Canvas& canvas) {
    if (auto* kept = dynamic_cast<KeptImage*>(&canvas)) benchmark::DoNotOptimize(kept->TakeDirty());
}

// One period of the oscillation curve: 2000 points along a sine across the
// picture, reported per point.
void SetCurve(benchmark::State& state, core::Canvas& canvas) {
    constexpr int kPoints = 2000;
    std::vector<double> xs(kPoints), ys(kPoints);
    for (int j = 0; j < kPoints; ++j) {
        xs[j] = j * 0.02;
        ys[j] = std::sin(j * 0.01);
    }
    for (auto _ : state) {
        for (int j = 0; j < kPoints; ++j) canvas.SetPoint(xs[j], ys[j], kGreen);
        LookAt(canvas);
    }
    state.counters["per_point"] = benchmark::Counter(
        kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SetPoint(benchmark::State& state) { SetCurve(state, Picture1()); }
BENCHMARK(BM_SetPoint);

void BM_SetPointNullCanvas(benchmark::State& state) {
    NullCanvas canvas;
    SetCurve(state, canvas);
}
BENCHMARK(BM_SetPointNullCanvas);

// A mark's label of 15 characters, as a frame prints it.
void BM_PrintLabel(benchmark::State& state) {
    KeptImage& picture = Picture1();
    int j = 0;
    for (auto _ : state) {
        picture.MoveTextTo(j * 0.5 - 0.2, 4.9);
        picture.PrintText("Xn2(12)= 102,3 ");
        LookAt(picture);
        if (++j == 70) j = 0;
    }
}
BENCHMARK(BM_PrintLabel);

// Report lines of 70 characters, Latin and Cyrillic, on the report panel.
void BM_PrintReportLine(benchmark::State& state) {
    KeptImage& panel = PicMain();
    int j = 0;
    for (auto _ : state) {
        panel.MoveTextTo(0, 591 - j * 0.5);
        panel.PrintText((j & 1) ? " Tk2(17) = 85,123456       Xk2(17) = 850,654321         Yk2(17) = 20,5\r\n"
                                : " расчетная частота в конце условного периода v1k(17) = 0,2061552812808\r\n");
        LookAt(panel);
        if (++j == 1000) j = 0;
    }
}
BENCHMARK(BM_PrintReportLine);

// A position mark: radius 0.2 units, about 4 pixels.
void BM_SmallCircle(benchmark::State& state) {
    KeptImage& picture = Picture1();
    int j = 0;
    for (auto _ : state) {
        picture.DrawCircle(j * 0.4, 5 + (j & 7), 0.2, kRed);
        LookAt(picture);
        if (++j == 100) j = 0;
    }
}
BENCHMARK(BM_SmallCircle);

// The grid: a vertical and a horizontal line in turn.
void BM_GridLine(benchmark::State& state) {
    KeptImage& picture = Picture1();
    int j = 0;
    for (auto _ : state) {
        if (j & 1)
            picture.DrawLine(-3, j % 18 - 3, 40, j % 18 - 3, kGrey);
        else
            picture.DrawLine(j % 41, -3, j % 41, 14, kGrey);
        LookAt(picture);
        if (++j == 738) j = 0;
    }
}
BENCHMARK(BM_GridLine);

// A front far larger than the picture: only its visible arc is drawn.
void BM_HugeCircle(benchmark::State& state) {
    KeptImage& picture = Picture1();
    for (auto _ : state) {
        picture.DrawCircle(20, 5 - 1e7, 1e7 + 3, kRed);
        LookAt(picture);
    }
}
BENCHMARK(BM_HugeCircle);

// The characters of a frame's labels and of a report, each found once by a
// new cache: from the tables made at build time against rendered from the
// font, in turn within one run. The ratio is font / tables.
void BM_NewGlyphCacheTablesVsFont(benchmark::State& state) {
    using ruvaru2::canvas::GlyphCache;
    constexpr std::u32string_view kPrinted =
        U" 0123456789,.-+=()/*:<>XYnkTQvVsGE"
        U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ№—…";
    const auto fill = [&](bool fromFont) {
        const auto start = std::chrono::steady_clock::now();
        GlyphCache cache(1, fromFont ? nullptr : &ruvaru2::canvas::BuiltInGlyphs());
        for (char32_t code : kPrinted) benchmark::DoNotOptimize(cache.Find(code).advance);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    fill(false), fill(true);  // the font loaded before either is timed
    std::vector<double> tables, font, ratios;
    for (auto _ : state) {
        tables.push_back(fill(false));
        font.push_back(fill(true));
        ratios.push_back(font.back() / tables.back());
        state.SetIterationTime(tables.back());
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::sort(ratios.begin(), ratios.end());
    state.counters["tables_us"] = median(tables) * 1e6;
    state.counters["font_us"] = median(font) * 1e6;
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_med"] = median(ratios);
    state.counters["ratio_max"] = ratios.back();
    state.counters["glyphs"] = static_cast<double>(kPrinted.size());
}
BENCHMARK(BM_NewGlyphCacheTablesVsFont)
    ->Iterations(201)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
