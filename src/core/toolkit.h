// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvaru2::core {

enum class FormId { Form1, Form2, Form3 };

// Modal boxes without an icon.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // One OK button.
    virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
    // Yes and No; true only when Yes was pressed.
    virtual bool AskYesNo(std::string_view text, std::string_view title) = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets pending clicks, scrolls and window closes run now, inside the
    // caller's loop. Returns the number of open windows.
    virtual int PumpEvents() = 0;

    // How many of the coming pumps would do nothing but be counted. A loop
    // may count those off with SkipQuietPumps instead of calling PumpEvents
    // for each, as long as nothing a pump acts on changes in between: the
    // stepping loop calls PumpEvents for real after every arrival, refresh
    // or stop. The default, 0, has every pump called.
    virtual std::int64_t QuietPumps() { return 0; }
    virtual void SkipQuietPumps(std::int64_t pumps) { (void)pumps; }
};

// What the toolkit does when the program opens or closes a window; the open
// flags themselves live in the forms.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void WindowOpened(FormId form) = 0;
    virtual void WindowClosed(FormId form) = 0;
    // An open window shown again: brought to the front, its contents kept.
    virtual void WindowRaised(FormId form) { (void)form; }
};

// The animation of the refreshes to come, where the program records one.
class Recorder {
public:
    virtual ~Recorder() = default;
    // A recording already on is given up. Throws core::Failure when the
    // target cannot be written or there is no encoder.
    virtual void Start(const std::string& path, double pace) = 0;
    virtual bool Active() const = 0;
    // Ends the recording: writes its file and returns true, or writes
    // nothing and returns false when it holds no frame. Throws core::Failure
    // when the file cannot be written; the recording is over either way.
    virtual bool Finish() = 0;
};

}  // namespace ruvaru2::core
