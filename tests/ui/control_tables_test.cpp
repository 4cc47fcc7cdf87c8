// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' tables against their layouts: every button, check box and
// option of a window is a row of its table, every button row has its
// handler and a widget, so a button cannot be left without a click.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QString>

#include "core/forms.h"
#include "shell/program.h"
#include "widget_fixture.h"

namespace ruvaru2::ui {
namespace {

using core::FormId;
using shell::Program;

std::string Name(const QObject* o) { return o->objectName().toStdString(); }

TEST(ControlTables, EveryButtonHasAHandlerAndEveryHandlerAClickableControl) {
    fixture::RecordingDialogs dialogs;
    auto desktop = fixture::MakeDesktop(dialogs);
    for (FormId form : {FormId::Form1, FormId::Form2, FormId::Form3}) {
        SCOPED_TRACE(testing::Message() << "form " << int(form));
        QWidget& window = desktop->Window(form);
        const std::vector<core::Control> controls = desktop->program().Controls(form);
        for (const core::Control& c : controls) {
            const std::string name(c.name);
            QWidget* widget = window.findChild<QWidget*>(QString::fromStdString(name));
            EXPECT_NE(widget, nullptr) << name << " has no widget";
            if (c.IsButton()) {
                EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr) << name;
                EXPECT_TRUE(Program::Handles(form, name)) << name << " has no handler";
            }
            if (Program::Handles(form, name)) {
                EXPECT_TRUE(c.IsButton() || c.check || c.option) << name << " cannot be clicked";
            }
        }
        int buttons = 0;
        for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
            if (b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const core::Control* c = core::FindControl(controls, Name(b));
            ASSERT_NE(c, nullptr) << Name(b) << " is in the layout but not in the table";
            if (qobject_cast<const QPushButton*>(b)) {
                EXPECT_TRUE(c->IsButton()) << Name(b);
                ++buttons;
            }
        }
        EXPECT_GT(buttons, 0);
    }
}

}  // namespace
}  // namespace ruvaru2::ui
