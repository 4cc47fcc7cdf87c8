#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/toolkit.h"

class QWidget;

namespace ruvaru2::ui {

class Desktop;

// Message boxes without an icon, over the window the user is working in.
class QtDialogs : public core::Dialogs {
public:
    void Attach(Desktop& desktop) { desktop_ = &desktop; }

    void ShowMessage(std::string_view text, std::string_view title) override;
    bool AskYesNo(std::string_view text, std::string_view title) override;

private:
    QWidget* Parent() const;

    Desktop* desktop_ = nullptr;
};

// Hands every box on to the dialogs it wraps (Qt's, or a test's) only once
// every window shows on screen what the program has just changed: the user
// reads a message or answers the question beside the new values.
class RefreshedDialogs : public core::Dialogs {
public:
    explicit RefreshedDialogs(core::Dialogs& boxes) : boxes_(boxes) {}
    void Attach(Desktop& desktop) { desktop_ = &desktop; }

    void ShowMessage(std::string_view text, std::string_view title) override;
    bool AskYesNo(std::string_view text, std::string_view title) override;

private:
    void PaintNow();

    core::Dialogs& boxes_;
    Desktop* desktop_ = nullptr;
};

// The experiment calls this after every step, hundreds of thousands of times
// a second, so most calls only count. Qt gets to run about once a
// millisecond, and at once after a display refresh so that every frame of
// the animation reaches the screen before the run goes on.
class QtEventPump : public core::EventPump {
public:
    void Attach(Desktop& desktop) { desktop_ = &desktop; }

    int PumpEvents() override;
    // The pumps before the next clock read only count, unless a canvas has
    // changed, which the run tells with a real pump anyway.
    std::int64_t QuietPumps() override;
    void SkipQuietPumps(std::int64_t pumps) override { calls_ += std::uint64_t(pumps); }

private:
    void Dispatch();

    Desktop* desktop_ = nullptr;
    std::uint64_t calls_ = 0;
    std::chrono::steady_clock::time_point lastDispatch_{};
};

// Shows, raises and hides the Qt windows the program opens and closes, and
// ends the application as soon as none is left.
class QtWindowHost : public core::WindowHost {
public:
    void Attach(Desktop& desktop) { desktop_ = &desktop; }

    void WindowOpened(core::FormId form) override;
    void WindowClosed(core::FormId form) override;
    void WindowRaised(core::FormId form) override;

private:
    Desktop* desktop_ = nullptr;
};

}  // namespace ruvaru2::ui
