// SPDX-License-Identifier: GPL-3.0-or-later
// What one formula graph costs on the kept image: 5000 points and the
// ten-row table on the report panel. Beside it the bare 5000 SetPoint calls
// along the same line, and the sweep's own arithmetic on a canvas that draws
// nothing.
#include "canvas/kept_image.h"
#include "core/forms.h"
#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "engine/state.h"
#include "graphs/graphs.h"
#include "support/null_canvas.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstdio>
#include <string_view>


namespace {

using ruvaru2::canvas::KeptImage;
namespace core = ruvaru2::core;
namespace engine = ruvaru2::engine;
namespace graphs = ruvaru2::graphs;

constexpr core::Rgb kBlue{0, 0, 250};

// A graph that fails would measure its message box: stop instead.
class NoDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view text, std::string_view) override {
        std::fprintf(stderr, "unexpected message: %.*s\n", static_cast<int>(text.size()),
                     text.data());
        std::abort();
    }
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

KeptImage& Picture1() {
    static KeptImage* picture = [] {
        auto* p = new KeptImage(core::kPicture1Width, core::kPicture1Height);
        graphs::DrawGraphGrid(*p);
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

struct Program {
    engine::ExperimentState s;
    core::Form1 form;
    NoDialogs dialogs;

    Program() {
        s.deg = 180 / 3.14159265359;
        s.v0 = 0.2;
    }
};

// The defaults: the receiver swept from -Vs, Duzozize's blue line.
void BM_FormulaGraph(benchmark::State& state) {
    Program p;
    for (auto _ : state) graphs::BuildFormulaGraph(p.s, core::InputsOf(p.form), {}, 1, Picture1(), PicMain(), p.dialogs);
}
BENCHMARK(BM_FormulaGraph)->Unit(benchmark::kMicrosecond);

void BM_FormulaGraphNullCanvas(benchmark::State& state) {
    Program p;
    ruvaru2::tests::NullCanvas picture1, picMain;
    for (auto _ : state) graphs::BuildFormulaGraph(p.s, core::InputsOf(p.form), {}, 1, picture1, picMain, p.dialogs);
}
BENCHMARK(BM_FormulaGraphNullCanvas)->Unit(benchmark::kMicrosecond);

// The same 5000 points, precomputed, set one by one.
void BM_FiveThousandPoints(benchmark::State& state) {
    constexpr int kPoints = 5000;
    static double xs[kPoints], ys[kPoints];
    for (int i = 0; i < kPoints; ++i) {
        xs[i] = i * 0.008 - 20;
        ys[i] = 4 - xs[i] / 5;
    }
    KeptImage& picture = Picture1();
    for (auto _ : state)
        for (int i = 0; i < kPoints; ++i) picture.SetPoint(xs[i], ys[i], kBlue);
}
BENCHMARK(BM_FiveThousandPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
