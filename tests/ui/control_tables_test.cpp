// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' tables against their layouts: every button, check box and
// option of a window is a row of its table, every button row has its
// handler and a widget, so a button cannot be left without a click; every
// field is a row whose role is the widget's, named as its row says.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "core/forms.h"
#include "core/presets.h"
#include "core/window_fields.h"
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

// A display row is a read-only widget, an input row one a user types into:
// a wrong role would save a result into an experiment file, or never save
// an input. (Nv0 is shown by a run and may be typed over for "*" too.)
TEST(ControlTables, EveryFieldIsARowWithItsWidgetsRole) {
    fixture::TestDesktop d;
    d.program->ShowWindow(FormId::Form3);
    d.desktop->Refresh();
    const struct {
        FormId form;
        std::span<const core::FieldRow> rows;
    } windows[] = {{FormId::Form1, core::kForm1Fields}, {FormId::Form3, core::kForm3Fields}};
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << "form " << int(w.form));
        const auto edits = d.desktop->Window(w.form).findChildren<QLineEdit*>();
        int fields = 0;
        for (const QLineEdit* edit : edits) {
            const core::FieldRow* row = core::FindField(w.rows, Name(edit));
            if (!row) continue;  // a widget's own part, the spin box's say
            ++fields;
            if (w.form == FormId::Form1 && row->quantity == "Nv0") continue;
            EXPECT_EQ(edit->isReadOnly(), row->role == core::FieldRole::Display) << Name(edit);
        }
        EXPECT_EQ(fields, int(w.rows.size()));
    }
}

// What a screen reader says for each field: its label, then the unit the
// window's choice gives a length or a speed, which follows the choice.
TEST(ControlTables, FieldsAreNamedByTheirLabelsAndTheChosenUnit) {
    fixture::TestDesktop d;
    const struct {
        const char* field;
        const char* metres;
        const char* kilometres;
    } cases[] = {
        {"Text1", "X1n, м", "X1n, км"},          {"Text5", "Y1n, м", "Y1n, км"},
        {"Text2", "X2n, м", "X2n, км"},          {"Text6", "Y2n, м", "Y2n, км"},
        {"Text22", "VXsys, м/с", "VXsys, км/с"}, {"Text23", "VYsys, м/с", "VYsys, км/с"},
        {"Text3", "VX1, м/с", "VX1, км/с"},      {"Text7", "VY1, м/с", "VY1, км/с"},
        {"Text4", "VX2, м/с", "VX2, км/с"},      {"Text8", "VY2, м/с", "VY2, км/с"},
        {"Text12", "Vs, м/с", "Vs, км/с"},       {"Text13", "X1, м", "X1, км"},
        {"Text15", "Y1, м", "Y1, км"},           {"Text14", "X2, м", "X2, км"},
        {"Text16", "Y2, м", "Y2, км"},           {"Text9", "шаг, с", "шаг, с"},
        {"Text19", "ML, м/см", "ML,км/см"},      {"Text21", "номер рисунка", "номер рисунка"},
        {"Text17", "T, с", "T, с"},              {"Text10", "NC0, шагов", "NC0, шагов"},
        {"Text20", "№ условного периода", "№ условного периода"},
        {"Text18", "T00, с", "T00, с"},          {"Text24", "Nv0, шт", "Nv0, шт"},
    };
    static_assert(std::size(cases) == std::size(core::kForm1Fields));
    for (bool km : {false, true}) {
        if (km) d.Find<QRadioButton>("Option5")->click();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.field);
            EXPECT_EQ(d.Find<QLineEdit>(c.field)->accessibleName().toStdString(),
                      km ? c.kilometres : c.metres);
        }
    }
    // The calculator's labels carry their fixed units.
    d.program->ShowWindow(FormId::Form3);
    d.desktop->Refresh();
    EXPECT_EQ(d.Find<QLineEdit>(FormId::Form3, "Text1")->accessibleName(), QStringLiteral("X2, м"));
    EXPECT_EQ(d.Find<QLineEdit>(FormId::Form3, "Text8")->accessibleName(), QStringLiteral("VX2, м/с"));
    EXPECT_EQ(d.Find<QLineEdit>(FormId::Form3, "Text16")->accessibleName(),
              QStringLiteral("при времени движения сигнала до приемника,  с"));
}

// A preset's row is all a new one needs beside its button: the button
// clicks it and is an entry of the menu bar.
TEST(ControlTables, EveryPresetsButtonIsAHandledMenuEntry) {
    fixture::TestDesktop d;
    for (const core::Preset& p : core::kPresets) {
        SCOPED_TRACE(p.button);
        auto* button = d.Find<QPushButton>(p.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(Program::Handles(FormId::Form1, p.button));
        QAction* entry = d.window->ButtonAction(p.button);
        ASSERT_NE(entry, nullptr);
        d.program->form1.Text12.text = "1";
        entry->trigger();
        EXPECT_NE(d.program->form1.Text12.text, "1");
        EXPECT_EQ(d.program->state.v0, p.v0);
    }
}

}  // namespace
}  // namespace ruvaru2::ui
