// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/num_text.h"
#include "core/toolkit.h"
#include "engine/experiment.h"
#include "engine/start.h"
#include "engine/state.h"
#include "recording_canvas.h"
#include "setup/setup.h"
#include "shell/form_settings.h"
#include "support/recording_dialogs.h"

namespace ruvaru2::tests {

class CallbackPump : public core::EventPump {
public:
    int PumpEvents() override {
        ++pumps;
        if (onPump) onPump();
        return 1;
    }
    std::function<void()> onPump;
    long pumps = 0;
};

// The engine on recording canvases, without a program object around it.
struct EngineFixture {
    EngineFixture() {
        core::SetDecimalSeparator(",");
        // Manual mode's question goes on with the run.
        dialogs.answer = true;
        engine::StartUp(e);
        picture1.ops.clear();
        picMain.ops.clear();
    }

    void SetUp(const std::string& t00) {
        form.Text18.text = t00;
        setup::SetUpPeriods(e);
    }

    // Starts an experiment that is stopped once period `period` is tracked.
    void RunUntilPeriod(int period) {
        pump.onPump = [this, period] {
            if (s.PeriodNo >= period) s.StopFlag = 1;
        };
        engine::StartExperiment(e);
    }

    engine::ExperimentState s;
    core::Form1 form;
    RecordingCanvas picture1, picMain;
    RecordingDialogs dialogs;
    CallbackPump pump;
    engine::CurveCache curve;
    engine::LastReport report;
    shell::Form1Settings settings{form};
    engine::Experiment e{s, form, picture1, picMain, dialogs, pump, curve, report, settings};
};

}  // namespace ruvaru2::tests
