// SPDX-License-Identifier: GPL-3.0-or-later
// The lab report of the longest report there is, 99 periods: the drawing
// drawn again for the page, the plot, two pages of table, as `save pdf`
// makes it (without the file).
#include <benchmark/benchmark.h>

#include <QDateTime>

#include "canvas/drawing_log.h"
#include "canvas/kept_image.h"
#include "core/forms.h"
#include "core/panel_sizes.h"
#include "engine/experiment.h"
#include "engine/start.h"
#include "labreport/lab_report.h"
#include "setup/setup.h"
#include "support/null_canvas.h"
#include "shell/form_settings.h"

namespace {

using namespace ruvaru2;

class QuietDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view, std::string_view) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
};

class NoPump : public core::EventPump {
public:
    int PumpEvents() override { return 1; }
};

void BM_LabReportPdf99(benchmark::State& state) {
    canvas::KeptImage picture(core::kPicture1Width, core::kPicture1Height);
    canvas::DrawingLog drawing(picture, core::kPicture1Width, core::kPicture1Height);
    tests::NullCanvas picMain;
    engine::ExperimentState s;
    core::Form1 form;
    QuietDialogs dialogs;
    NoPump pump;
    engine::CurveCache curve;
    engine::LastReport report;
    shell::Form1Settings settings{form};
    engine::Experiment e{s, form, drawing, picMain, dialogs, pump, curve, report, settings};
    // The receiver moves with the source, so every period arrives and the
    // run reports 99 at the period limit; a refresh every 20000 steps.
    form.Text1.text = "80";
    form.Text3.text = "10";
    form.Text10.text = "20000";
    engine::StartUp(e);
    form.Text18.text = "5";
    setup::SetUpPeriods(e);
    engine::StartExperiment(e);
    if (report.rows.size() != 99) state.SkipWithError("the run did not report 99 periods");
    for (auto _ : state) {
        const labreport::LabReport lab{labreport::ConditionsOf(form, s, report), &report,
                                       drawing.Redrawn(), QDateTime::currentDateTime()};
        benchmark::DoNotOptimize(labreport::LabReportPdf(lab));
    }
}
BENCHMARK(BM_LabReportPdf99)->Unit(benchmark::kMillisecond);

}  // namespace
