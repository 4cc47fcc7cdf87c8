#pragma once

#include <deque>
#include <string_view>

#include "core/toolkit.h"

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

}  // namespace ruvaru2::headless
