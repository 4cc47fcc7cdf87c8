// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/headless_toolkit.h"

#include "canvas/drawing_log.h"
#include "canvas/saved_file.h"
#include "headless/trace.h"
#include "headless/gui_outputs.h"

#include <QDateTime>
#include <QImage>

namespace ruvaru2::headless {

void HeadlessDialogs::ShowMessage(std::string_view text, std::string_view title) {
    trace_.Message(title, text);
}

// Takes answers in the order they were queued, one for each question. The record is written after
// the choice, so the trace shows the answer actually given, the default No included.
bool HeadlessDialogs::AskYesNo(std::string_view text, std::string_view title) {
    bool yes = false;
    if (!answers_.empty()) {
        yes = answers_.front();
        answers_.pop_front();
    }
    trace_.Ask(title, text, yes);
    return yes;
}

void HeadlessWindows::WindowOpened(core::FormId form) { trace_.Window(form, true); }

void HeadlessWindows::WindowClosed(core::FormId form) { trace_.Window(form, false); }

void FileOutputs::WriteFile(const std::string& path, std::string_view bytes) {
    canvas::SaveFile(path, bytes);
}

void FileOutputs::SavePlot(const engine::LastReport& report, const std::string& path,
                         const shell::PlotView& view) {
    Gui().SavePlot(report, path, view);
}

// The drawing is replayed from the log at this moment, so it shows what has been logged up to the
// call; without a log a null QImage is passed. The report's time is likewise taken now.
void FileOutputs::SaveLabReport(const shell::LabReportContent& lab, const std::string& path) {
    Gui().SaveLabReport(lab.form, lab.state, lab.report, drawing_ ? drawing_->Redrawn() : QImage(),
                        QDateTime::currentDateTime(), path);
}

}  // namespace ruvaru2::headless
