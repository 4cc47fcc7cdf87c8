// How the windows meet a user at a desk and at a projector: a refused input
// points at its field, and every window zooms with sharp canvases.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "shell/program.h"
#include "widget_fixture.h"

namespace ruvaru2::ui {
namespace {

using core::FormId;
using fixture::Click;
using fixture::TestDesktop;
using fixture::Type;

// After "Введите правильно данные" the field that could not be read has the
// focus, all of its text selected; the message is as it always was.
struct RefusedCase {
    const char* name;
    FormId form;
    const char* field;
    const char* text;
    const char* option;  // clicked first, if any
    FormId commandForm;
    const char* command;
    const char* message;
};

const RefusedCase kRefused[] = {
    {"setUpPeriod", FormId::Form1, "Text18", "five", nullptr, FormId::Form1, "Command13",
     "[Ruvaru2] Введите правильно данные"},
    {"continueNC0", FormId::Form1, "Text10", "2O", nullptr, FormId::Form1, "Command3",
     "[Ruvaru2] Введите правильно данные"},
    // Read as a number, but too large once scaled to metres.
    {"startKilometres", FormId::Form1, "Text2", "1E306", "Option5", FormId::Form1, "Command1",
     "[Ruvaru1] Введите правильно данные"},
    {"calculatorSignalSpeed", FormId::Form3, "Text7", "fast", nullptr, FormId::Form3,
     "Command2", "[Ruvaru1] Введите правильно данные"},
};

TEST(RefusedInput, PointsAtItsField) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        TestDesktop d;
        if (c.form == FormId::Form3) Click(d.Find<QPushButton>("Command9"));
        if (c.option) Click(d.Find<QRadioButton>(c.option));
        auto* field = d.Find<QLineEdit>(c.form, c.field);
        Type(field, QString::fromUtf8(c.text));
        // Another field has the focus when the command starts.
        d.Find<QLineEdit>(FormId::Form1, "Text21")->setFocus();
        Click(d.Find<QPushButton>(c.commandForm, c.command));
        ASSERT_EQ(d.dialogs.messages.size(), 1u);
        EXPECT_EQ(d.dialogs.messages[0], c.message);
        // The focus within its window, which the window manager makes active.
        EXPECT_EQ(field->window()->focusWidget(), field);
        EXPECT_EQ(field->selectedText(), QString::fromUtf8(c.text));
    }
}

}  // namespace
}  // namespace ruvaru2::ui
