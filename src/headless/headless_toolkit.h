// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string_view>

#include "core/toolkit.h"
#include "shell/outputs.h"

namespace ruvaru2::canvas {
class DrawingLog;
}

namespace ruvaru2::headless {

class Trace;

// Message boxes answered at once; questions answered from the script's queue.
class HeadlessDialogs : public core::Dialogs {
public:
    explicit HeadlessDialogs(Trace& trace) : trace_(trace) {}

    void ShowMessage(std::string_view text, std::string_view title) override;
    // The next queued answer; No when the queue is empty.
    bool AskYesNo(std::string_view text, std::string_view title) override;

    void QueueAnswer(bool yes) { answers_.push_back(yes); }

private:
    Trace& trace_;
    std::deque<bool> answers_;
};

// No windows to show: opening and closing are trace records.
class HeadlessWindows : public core::WindowHost {
public:
    explicit HeadlessWindows(Trace& trace) : trace_(trace) {}

    void WindowOpened(core::FormId form) override;
    void WindowClosed(core::FormId form) override;

private:
    Trace& trace_;
};

// Files written as the desktop program writes them; the plot at its 800 by
// 500 pixels. The lab report draws the picture again from its log; without
// one it has no drawing.
class FileOutputs : public shell::Outputs {
public:
    explicit FileOutputs(canvas::DrawingLog* drawing = nullptr) : drawing_(drawing) {}

    void WriteFile(const std::string& path, std::string_view bytes) override;
    void SavePlot(const engine::LastReport& report, const std::string& path,
                  const shell::PlotView& view) override;
    void SaveLabReport(const shell::LabReportContent& lab, const std::string& path) override;

private:
    canvas::DrawingLog* drawing_;
};

}  // namespace ruvaru2::headless
