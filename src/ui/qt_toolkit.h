// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/toolkit.h"
#include "shell/outputs.h"

class QImage;
class QString;
class QWidget;

namespace ruvaru2::ui {

// A tooltip that shows the text as it stands: a text Qt would take for
// rich text (a field holding "<b>") is escaped inside a rich-text tooltip,
// tooltips having no plain-text format of their own.
QString PlainToolTip(const QString& text);

// What the Qt toolkit asks of the desktop it serves; Desktop is one, so this
// header needs none of it.
class DesktopWindows {
public:
    // The Qt window of a form.
    virtual QWidget& Window(core::FormId form) = 0;
    // Every open window's widgets from the controls, the changed canvas parts
    // scheduled; true when a canvas changed.
    virtual bool Refresh() = 0;
    // Notes what changed on the canvases for the next Refresh, scheduling
    // no paint; false when nothing did.
    virtual bool CanvasesChanged() = 0;
    // Waits as the run's chosen pace asks, if it asks; a run whose time is
    // due before the next frame is to show goes on.
    virtual void PaceRun(std::chrono::steady_clock::time_point nextFrame) = 0;
    // Seconds a conditional period; 0 when the run is not paced.
    virtual double PaceSecondsPerPeriod() const = 0;
    // After "Введите правильно данные": the field whose text, at `text`,
    // could not be read, focused with its text selected.
    virtual void PointAtField(const char* text) = 0;
    virtual int OpenWindows() const = 0;
    virtual void Show(core::FormId form) = 0;
    virtual void Hide(core::FormId form) = 0;
    virtual void Raise(core::FormId form) = 0;

protected:
    ~DesktopWindows() = default;
};

// Message boxes without an icon, over the window the user is working in.
class QtDialogs : public core::Dialogs {
public:
    void Attach(DesktopWindows& desktop) { desktop_ = &desktop; }

    void ShowMessage(std::string_view text, std::string_view title) override;
    bool AskYesNo(std::string_view text, std::string_view title) override;

private:
    QWidget* Parent() const;

    DesktopWindows* desktop_ = nullptr;
};

// Hands every box on to the dialogs it wraps (Qt's, or a test's) only once
// every window shows on screen what the program has just changed: the user
// reads a message or answers the question beside the new values.
class RefreshedDialogs : public core::Dialogs {
public:
    explicit RefreshedDialogs(core::Dialogs& boxes) : boxes_(boxes) {}
    void Attach(DesktopWindows& desktop) { desktop_ = &desktop; }

    void ShowMessage(std::string_view text, std::string_view title) override;
    bool AskYesNo(std::string_view text, std::string_view title) override;
    // The text of the last message shown, so the status bar can say what
    // ended a run.
    const std::string& LastMessage() const { return lastMessage_; }
    void ForgetLastMessage() { lastMessage_.clear(); }

private:
    void PaintNow();

    core::Dialogs& boxes_;
    DesktopWindows* desktop_ = nullptr;
    std::string lastMessage_;
};

// The experiment calls this after every step, hundreds of thousands of times
// a second, so most calls only count. Qt gets to run about once a
// millisecond; the windows are set from the program and their canvases
// scheduled for painting once a refresh of the screen (paced, about 30 times
// a second), so a fast run paints no more often than the screen shows.
// Every refresh of the run is drawn on the kept images all the same; a box,
// a pause, a stop and the run's end each show the latest of them first.
class QtEventPump : public core::EventPump {
public:
    void Attach(DesktopWindows& desktop) { desktop_ = &desktop; }

    int PumpEvents() override;
    // The pumps before the next clock read only count, unless a canvas has
    // changed, which the run tells with a real pump anyway.
    std::int64_t QuietPumps() override;
    void SkipQuietPumps(std::int64_t pumps) override { calls_ += std::uint64_t(pumps); }

private:
    using Clock = std::chrono::steady_clock;

    // Lets Qt run; a frame also sets the windows from the program first.
    void Dispatch(bool frame, Clock::time_point now);
    // The time between shown frames: the main window's screen's refresh
    // interval, and while paced a whole number of them (see the .cpp).
    Clock::duration FrameInterval(bool paced) const;

    DesktopWindows* desktop_ = nullptr;
    std::uint64_t calls_ = 0;
    Clock::time_point lastDispatch_{};
    Clock::time_point lastFrame_{};
    // Read again at each frame: the window may have moved to another screen.
    Clock::duration frameInterval_ = std::chrono::microseconds(16667);
};

// Shows, raises and hides the Qt windows the program opens and closes, and
// ends the application as soon as none is left.
class QtWindowHost : public core::WindowHost {
public:
    void Attach(DesktopWindows& desktop) { desktop_ = &desktop; }

    void WindowOpened(core::FormId form) override;
    void WindowClosed(core::FormId form) override;
    void WindowRaised(core::FormId form) override;

private:
    DesktopWindows* desktop_ = nullptr;
};

// The report's files, written as the runner writes them, and the lab
// report printed after Qt's print dialog.
class QtOutputs : public shell::Outputs {
public:
    void WriteFile(const std::string& path, std::string_view bytes) override;
    void SavePlot(const engine::LastReport& report, const std::string& path,
                  const shell::PlotView& view) override;
    void SaveLabReport(const shell::LabReportContent& lab, const std::string& path) override;
    shell::Printed PrintLabReport(const shell::LabReportContent& lab) override;
    void CopyText(const std::string& text) override;
    void ToggleTone(const engine::LastReport& report) override;
    // The tone player of the report's menu; without one "Слушать" is silent.
    void SetSpeakers(shell::Speakers* speakers) { speakers_ = speakers; }
    // Picture1 as the lab report shows it, asked for only when one is made;
    // without it the report has no drawing.
    void SetDrawing(std::function<QImage()> drawing) { drawing_ = std::move(drawing); }
    // The window the print dialog opens over.
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }

private:
    shell::Speakers* speakers_ = nullptr;
    std::function<QImage()> drawing_;
    QWidget* dialogParent_ = nullptr;
};

}  // namespace ruvaru2::ui
