#pragma once

// What the widget tests share: boxes that are recorded instead of shown, the
// user's click and typing, and the desktop built with the decimal comma of
// the defaults.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include "core/num_text.h"
#include "core/toolkit.h"
#include "ui/desktop.h"

namespace ruvaru2::ui::fixture {

// Messages are recorded, never shown: a modal box would stop the test.
// Questions are answered No.
class RecordingDialogs : public core::Dialogs {
public:
    void ShowMessage(std::string_view text, std::string_view) override {
        messages.emplace_back(text);
    }
    bool AskYesNo(std::string_view text, std::string_view) override {
        messages.emplace_back(text);
        return false;
    }
    std::vector<std::string> messages;
};

// The desktop program as main() builds it, with these boxes and the decimal
// comma of the defaults.
inline std::unique_ptr<Desktop> MakeDesktop(core::Dialogs& dialogs) {
    core::SetDecimalSeparator(",");
    return std::make_unique<Desktop>(&dialogs);
}

inline void Click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline void Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace ruvaru2::ui::fixture
