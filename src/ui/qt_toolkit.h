#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/toolkit.h"

class QWidget;

namespace ruvaru2::shell {
class Program;
}

namespace ruvaru2::ui {

class Form1Window;

// Message boxes without an icon, over the main window once it exists.
class QtDialogs : public core::Dialogs {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowMessage(std::string_view text, std::string_view title) override;
    bool AskYesNo(std::string_view text, std::string_view title) override;

private:
    QWidget* parent_ = nullptr;
};

// The experiment calls this after every step, hundreds of thousands of times
// a second, so most calls only count. Qt gets to run about once a
// millisecond, and at once after a display refresh so that every frame of
// the animation reaches the screen before the run goes on.
class QtEventPump : public core::EventPump {
public:
    void Attach(shell::Program& program, Form1Window& window);

    int PumpEvents() override;
    // The pumps before the next clock read only count, unless a canvas has
    // changed, which the run tells with a real pump anyway.
    std::int64_t QuietPumps() override;
    void SkipQuietPumps(std::int64_t pumps) override { calls_ += std::uint64_t(pumps); }

private:
    void Dispatch();

    shell::Program* program_ = nullptr;
    Form1Window* window_ = nullptr;
    std::uint64_t calls_ = 0;
    std::chrono::steady_clock::time_point lastDispatch_{};
};

// Shows and hides the Qt windows the program opens and closes, and ends the
// application when none is left.
class QtWindowHost : public core::WindowHost {
public:
    void Attach(shell::Program& program, Form1Window& window);

    // TODO: the About window and the calculator have no Qt windows yet, so
    // opening them shows nothing; their open flags still count.
    void WindowOpened(core::FormId form) override;
    void WindowClosed(core::FormId form) override;

private:
    shell::Program* program_ = nullptr;
    Form1Window* window_ = nullptr;
};

}  // namespace ruvaru2::ui
