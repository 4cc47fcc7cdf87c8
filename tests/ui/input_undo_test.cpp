// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of the main window's inputs is one step back and forth, and
// a step back makes the set-up again when one had been made.

#include "canvas/kept_image.h"
#include "core/forms.h"
#include "shell/program.h"
#include "ui/windows/desktop.h"
#include "ui/view/drawing_overlay.h"
#include "ui/windows/experiment_files.h"
#include "ui/view/input_undo.h"
#include "widget_fixture.h"

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace ruvaru2::ui {
namespace {

using core::FormId;
using fixture::Click;
using fixture::TestDesktop;
using fixture::Type;

struct UndoDesktop : TestDesktop {
    UndoDesktop() { EXPECT_TRUE(QTest::qWaitForWindowExposed(window)); }
    InputUndo& undo() { return desktop->inputUndo(); }
    QLineEdit* Edit(const char* name) { return window->findChild<QLineEdit*>(name); }
    // A drag of the receiver's marker two squares right.
    void DragReceiver() {
        DrawingOverlay& o = desktop->overlay();
        const QPoint from = o.HandleAt(Handle::Receiver).toPoint();
        QTest::mousePress(&o, Qt::LeftButton, {}, from);
        QTest::mouseMove(&o, from + QPoint(38, 0));
        QTest::mouseRelease(&o, Qt::LeftButton, {}, from + QPoint(38, 0));
    }
    QTemporaryDir dir;
};

struct ChangeCase {
    const char* name;
    std::function<void(UndoDesktop&)> change;
    std::function<void(UndoDesktop&)> before = nullptr;  // a change of its own first
};

const ChangeCase kChanges[] = {
    // Typed: one step for the whole edit, taken when it ends.
    {"typed",
     [](UndoDesktop& d) {
         Type(d.Edit("Text1"), "123,5");
         d.Edit("Text21")->setFocus();
     }},
    {"dragged", [](UndoDesktop& d) { d.DragReceiver(); }},
    // The preset sets fields, the unit and the transmitter's frequency.
    {"preset", [](UndoDesktop& d) { Click(d.Find<QPushButton>("Command10")); }},
    {"unit", [](UndoDesktop& d) { Click(d.Find<QRadioButton>("Option5")); }},
    {"file",
     [](UndoDesktop& d) {
         const std::string file = d.dir.filePath("lesson.r2s").toStdString();
         std::ofstream(file) << "set Text12 331\nset Text18 7\n";
         ASSERT_TRUE(d.desktop->experimentFiles().OpenFile(file));
     }},
    // A textbook example: its inputs and its set-up, with the box saying
    // what it shows.
    {"textbookExample",
     [](UndoDesktop& d) {
         ASSERT_TRUE(d.desktop->experimentFiles().LoadExample("03-receiver-approaching.r2s"));
     }},
    {"startUpExample", [](UndoDesktop& d) { d.desktop->experimentFiles().RestoreDefaults(); },
     [](UndoDesktop& d) {
         Type(d.Edit("Text4"), "-3");
         Click(d.Find<QRadioButton>("Option5"));
     }},
};

TEST(InputUndo, EveryKindOfChangeIsAStepBackAndForth) {
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        UndoDesktop d;
        if (c.before) c.before(d);
        const InputSnapshot before = TakeInputs(*d.program);
        const int earlier = d.undo().stack().count();
        c.change(d);
        const InputSnapshot after = TakeInputs(*d.program);
        ASSERT_NE(before, after);
        const int steps = d.undo().stack().count();
        EXPECT_EQ(steps, earlier + 1);
        d.undo().UndoAction()->trigger();
        EXPECT_EQ(TakeInputs(*d.program), before);
        EXPECT_EQ(d.undo().stack().count(), steps);  // a step back records nothing new
        d.undo().RedoAction()->trigger();
        EXPECT_EQ(TakeInputs(*d.program), after);
        // The window shows the fields as restored.
        EXPECT_EQ(d.Edit("Text1")->text().toStdString(), d.program->form1.Text1.text);
        EXPECT_EQ(d.Edit("Text12")->text().toStdString(), d.program->form1.Text12.text);
    }
}

TEST(InputUndo, OneStepForATypedEditAndItsFieldComesBack) {
    UndoDesktop d;
    Type(d.Edit("Text1"), "123,5");
    // Refreshes while typing take nothing.
    d.desktop->Refresh();
    EXPECT_EQ(d.undo().stack().count(), 0);
    d.Edit("Text21")->setFocus();
    EXPECT_EQ(d.undo().stack().count(), 1);
    d.undo().UndoAction()->trigger();
    EXPECT_EQ(d.program->form1.Text1.text, "86,60254");
    EXPECT_FALSE(d.undo().UndoAction()->isEnabled());
    EXPECT_TRUE(d.undo().RedoAction()->isEnabled());
}

// The field with the keyboard waits only for what the user types there:
// a preset writing into it is its step at once.
TEST(InputUndo, APresetWritingIntoTheFocusedFieldIsAStepAtOnce) {
    UndoDesktop d;
    d.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window));
    d.Edit("Text12")->setFocus();
    d.program->Click(FormId::Form1, "Command10");  // "звук", as by a key
    d.desktop->Refresh();
    ASSERT_EQ(d.undo().stack().count(), 1);
    d.undo().UndoAction()->trigger();
    EXPECT_EQ(d.program->form1.Text12.text, "20");
}

TEST(InputUndo, AStepBackMakesTheSetUpAgainOnceOneWasMade) {
    // Before any set-up the step back only brings the fields back.
    UndoDesktop d;
    const QImage grid = d.desktop->picture1().image().copy();
    d.DragReceiver();
    // A drop makes a set-up: the step back makes it again with the fields restored.
    ASSERT_EQ(d.program->state.T00, 5);
    EXPECT_NEAR(d.program->state.X1, 66.6, 1e-9);
    d.undo().UndoAction()->trigger();
    EXPECT_EQ(d.program->form1.Text1.text, "86,60254");
    EXPECT_NEAR(d.program->state.X1, 56.60254, 1e-9);

    UndoDesktop fresh;
    Type(fresh.Edit("Text1"), "70");
    fresh.Edit("Text21")->setFocus();
    fresh.undo().UndoAction()->trigger();
    EXPECT_EQ(fresh.program->state.T00, 0);
    EXPECT_EQ(fresh.desktop->picture1().image(), grid);
}

TEST(InputUndo, TheKeysAndTheDrawingsMenuStepBackAndForth) {
    UndoDesktop d;
    EXPECT_EQ(d.undo().UndoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(d.undo().RedoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    const QStringList entries = fixture::MenuOf(d.Find<QWidget>("Picture1"));
    EXPECT_TRUE(entries.contains("Отменить"));
    EXPECT_TRUE(entries.contains("Повторить"));

    Click(d.Find<QPushButton>("Command10"));  // "звук"
    const std::string sound = d.program->form1.Text12.text;
    d.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window));
    d.Find<QPushButton>("Command10")->setFocus();
    QTest::keyClick(d.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.program->form1.Text12.text, "20");
    EXPECT_EQ(d.program->state.v0, 0.2);
    QTest::keyClick(d.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.program->form1.Text12.text, sound);
}

}  // namespace
}  // namespace ruvaru2::ui
