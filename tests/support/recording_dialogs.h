// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit.h"

namespace ruvaru2::tests {

// Boxes recorded, never shown: a modal box would stop the test. A message is
// kept as "[title] text", a question as "[title]? text"; questions get
// `answer`.
class RecordingDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view text, std::string_view title) override {
        messages.push_back("[" + std::string(title) + "] " + std::string(text));
    }
    bool AskYesNo(std::string_view text, std::string_view title) override {
        messages.push_back("[" + std::string(title) + "]? " + std::string(text));
        return answer;
    }
    std::vector<std::string> messages;
    bool answer = false;
};

}  // namespace ruvaru2::tests
