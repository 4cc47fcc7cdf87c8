// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing kept for the printer: drawn again, it is the picture a canvas
// at the printer's resolution would have had, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>

#include "canvas/canvas_pair.h"
#include "canvas/drawing_log.h"
#include "canvas/kept_image.h"
#include "core/forms.h"
#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "engine/experiment.h"
#include "engine/start.h"
#include "graphs/graphs.h"
#include "setup/setup.h"
#include "support/null_canvas.h"
#include "shell/form_settings.h"

namespace ruvaru2::canvas {
namespace {

// A session or a short pattern is drawn through a DrawingLog into a CanvasPair, which passes it on
// to a screen-size picture and to a second one kRatio times larger. The log's redrawn picture is
// then compared with the larger one, which got the same calls directly. The tests also check how
// much the log keeps: no more than its bound, a repeated drawing once, and nothing from before a
// Clear.
constexpr int kRatio = DrawingLog::kPrintRatio;

// Lets the engine run unattended: messages are dropped and each question is answered no.
class QuietDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view, std::string_view) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

// Ends the experiment from inside: the run pumps events as it goes, and the flag is raised once
// the period is reached.
class StopAtPeriod : public core::EventPump {
public:
    StopAtPeriod(engine::ExperimentState& s, int period) : s_(s), period_(period) {}
    int PumpEvents() override {
        // At or past the period, so the run still stops if no pump falls exactly on it.
        if (s_.PeriodNo >= period_) s_.StopFlag = 1;
        return 1;
    }

private:
    engine::ExperimentState& s_;
    int period_;
};

// The default experiment to period 3 and, over it, the formula graph: two
// scales, fronts drawn and erased, the curve, labels drawn again and again.
void DrawSession(core::Canvas& picture1) {
    // The labels contain numbers, so the separator is set before anything is drawn.
    core::SetDecimalSeparator(",");
    engine::ExperimentState s;
    core::Form1 form;
    tests::NullCanvas picMain;
    QuietDialogs dialogs;
    StopAtPeriod pump(s, 3);
    engine::CurveCache curve;
    engine::LastReport report;
    shell::Form1Settings settings{form};
    engine::Experiment e{s, form, picture1, picMain, dialogs, pump, curve, report, settings};
    engine::StartUp(e);
    // Filled in after StartUp and before SetUpPeriods, which works from the form.
    form.Text18.text = "5";
    setup::SetUpPeriods(e);
    engine::StartExperiment(e);
    graphs::BuildFormulaGraph(s, form, settings.Graph(), settings.Unit(), picture1, picMain,
                              dialogs);
}

int Differences(const QImage& a, const QImage& b) {
    // A difference in size gives -1, which also fails a comparison with 0 and keeps the loop
    // within both images.
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(DrawingLog, DrawsAgainWhatAPrinterResolutionCanvasWouldHave) {
    // A bound of a few hundred operations draws part of the run early.
    for (const std::size_t bound : {std::size_t(400000), std::size_t(300)}) {
        SCOPED_TRACE(testing::Message() << "bound " << bound);
        // The log is declared last because it draws into the pair, and the pair into the two
        // pictures; each must outlive its user.
        KeptImage picture(core::kPicture1Width, core::kPicture1Height);
        KeptImage direct(core::kPicture1Width, core::kPicture1Height, kRatio);
        CanvasPair both(picture, &direct);
        DrawingLog log(both, core::kPicture1Width, core::kPicture1Height, bound);
        DrawSession(log);
        EXPECT_LE(log.Kept(), bound);
        const QImage again = log.Redrawn();
        EXPECT_EQ(again.size(), direct.image().size());
        EXPECT_EQ(Differences(again, direct.image()), 0);
        // Asked twice, the same picture.
        EXPECT_EQ(Differences(log.Redrawn(), direct.image()), 0);
    }
}

TEST(DrawingLog, KeepsARepeatedDrawingOnce) {
    KeptImage picture(100, 50);
    DrawingLog log(picture, 100, 50);
    log.SetScale(0, 10, 20, 0);
    for (int refresh = 0; refresh < 50; ++refresh) {
        log.DrawLine(0, 0, 20, 10, {200, 200, 200});
        log.MoveTextTo(1, 9);
        log.PrintText("Xn2(1)= 5");
        log.DrawCircle(5, 5, refresh * 0.1, {255, 0, 0});
    }
    // Of the 150 drawings the line and the text are the same each time and count once each, while
    // the 50 circles differ in radius: 2 + 50. Setting the scale and moving the text position add
    // nothing to the count.
    EXPECT_EQ(log.Kept(), 2u + 50u);
}

TEST(DrawingLog, ClearForgetsEverything) {
    KeptImage picture(100, 50);
    KeptImage direct(100, 50, kRatio);
    CanvasPair both(picture, &direct);
    // With a bound of 2, most of the ten lines have already left the list when Clear comes, so it
    // has to wipe what was drawn early as well as what is still kept.
    DrawingLog log(both, 100, 50, 2);
    log.SetScale(0, 10, 20, 0);
    for (int k = 0; k < 10; ++k) log.DrawLine(k, 0, k, 10, {0, 0, 250});
    log.Clear();
    log.DrawLine(0, 5, 20, 5, {250, 0, 0});
    EXPECT_EQ(log.Kept(), 1u);
    EXPECT_EQ(Differences(log.Redrawn(), direct.image()), 0);
    // The scale outlives the Clear: y = 5 is halfway down 50 pixels, row 25, times kRatio in the
    // print picture.
    EXPECT_EQ(log.Redrawn().pixel(0, 25 * kRatio), qRgb(250, 0, 0));
}

}  // namespace
}  // namespace ruvaru2::canvas
