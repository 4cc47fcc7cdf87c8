// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the limit run: the step arithmetic of a run to the period
// limit (the bodies moving together, a fine step, no refreshes) as its own
// small program, unchecked, with no toolkit. The state is set up by the
// program's own code, once; the loop is what the runner must come near.
#include <cmath>
#include <cstdio>

#include "core/forms.h"
#include "core/num_text.h"
#include "core/period_array.h"
#include "engine/experiment.h"
#include "engine/start.h"
#include "setup/setup.h"
#include "shell/form_settings.h"
#include "support/null_canvas.h"
#include "support/stop_at_pump.h"

namespace {

using namespace ruvaru2;

class QuietDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view, std::string_view) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
};

}  // namespace

int main() {
    core::SetDecimalSeparator(",");
    engine::ExperimentState s;
    core::Form1 form;
    tests::NullCanvas picture, report;
    QuietDialogs dialogs;
    tests::StopAtPump pump{s, 0};
    engine::CurveCache curve;
    engine::LastReport last;
    shell::Form1Settings settings{form};
    engine::Experiment e{s, form, picture, report, dialogs, pump, curve, last, settings};
    form.Text1.text = "80";
    form.Text3.text = "10";
    form.Text9.text = "0,0001";
    form.Text10.text = "0";
    engine::StartUp(e);
    form.Text18.text = "5";
    setup::SetUpPeriods(e);

    // The run's own start, stopped after its first step: the loop goes on
    // from the very state the run would.
    pump.limit = 1;
    engine::StartExperiment(e);

    const double step = s.Step, vx1 = s.VX1, vy1 = s.VY1, vx2 = s.VX2, vy2 = s.VY2, vs = s.Vs;
    double T = s.T, X1 = s.X1, Y1 = s.Y1, X2 = s.X2, Y2 = s.Y2, Rs = s.Rs, Rdist = s.Rdist;
    long steps = s.StepCount;
    int period = s.PeriodNo;
    double xn2 = s.Xn2[period], yn2 = s.Yn2[period], tn2 = s.Tn2[period];
    const double reach = std::fabs(vs) * (s.T00 + step);
    // Bounded, so a wrong set-up ends instead of spinning.
    for (; steps < 2000000000L;) {
        T = T + step;
        ++steps;
        X1 = X1 + vx1 * step;
        Y1 = Y1 + vy1 * step;
        X2 = X2 + vx2 * step;
        Y2 = Y2 + vy2 * step;
        Rdist = std::sqrt((X1 - xn2) * (X1 - xn2) + (Y1 - yn2) * (Y1 - yn2));
        if (vx2 != 0) {
            if (s.sx2 * xn2 > s.sx2 * X2) Rs = 0;
        } else if (vy2 != 0) {
            if (s.sy2 * yn2 > s.sy2 * Y2) Rs = 0;
        } else if (tn2 > T) {
            Rs = 0;
        }
        Rs = vs * step + Rs;
        const bool arrived = Rs > Rdist;
        if (!std::isfinite(Rdist / vs) || (!arrived && std::fabs(Rs) > reach)) break;
        if (arrived) {
            if (period == core::PeriodArray::kLast) break;
            ++period;
            xn2 = s.Xn2[period];
            yn2 = s.Yn2[period];
            tn2 = s.Tn2[period];
            Rs = 0;
        }
    }
    std::printf("%ld steps, period %d, T %.17g, %.17g\n", steps, period, T, X1 + Y1 + X2 + Y2);
    return 0;
}
