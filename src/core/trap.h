// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "core/checked.h"
#include "core/toolkit.h"
#include "core/translate.h"

namespace ruvaru2::core {

// A command's message for one of its phases: two of the program's texts,
// translated when shown.
struct Message {
    const char* text;
    const char* title;
};

// Runs one phase of a command. A failure shows the phase's message and ends
// the command; what was stored or drawn before it stays. The trap sits inside
// the handler: an exception that leaves a Qt slot is undefined behaviour.
template <class Phase>
bool Trapped(Dialogs& dialogs, const Message& onFailure, Phase&& phase) {
    try {
        std::forward<Phase>(phase)();
        return true;
    } catch (const Failure&) {
        dialogs.ShowMessage(Tr(onFailure.text), Tr(onFailure.title));
        return false;
    }
}

}  // namespace ruvaru2::core
