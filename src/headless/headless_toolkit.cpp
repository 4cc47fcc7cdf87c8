#include "headless/headless_toolkit.h"

#include "headless/trace.h"

namespace ruvaru2::headless {

void HeadlessDialogs::ShowMessage(std::string_view text, std::string_view title) {
    trace_.Message(title, text);
}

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

}  // namespace ruvaru2::headless
