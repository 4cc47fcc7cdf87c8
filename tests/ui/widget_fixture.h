// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the widget tests share: the desktop built with the decimal comma of
// the defaults and its boxes recorded instead of shown, the user's click and
// typing, and a right click's menu.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "core/forms.h"
#include "core/num_text.h"
#include "core/toolkit.h"
#include "shell/program.h"
#include "support/recording_dialogs.h"
#include "ui/windows/desktop.h"
#include "ui/windows/form1_window.h"

namespace ruvaru2::ui::fixture {

using tests::RecordingDialogs;

// The desktop program as main() builds it, with these boxes and the decimal
// comma of the defaults.
inline std::unique_ptr<Desktop> MakeDesktop(core::Dialogs& dialogs) {
    core::SetDecimalSeparator(",");
    return std::make_unique<Desktop>(&dialogs);
}

// The desktop program as main() builds it, started, its boxes recorded.
struct TestDesktop {
    TestDesktop() { desktop->Start(); }

    // A control of the main window, or of another.
    template <class W>
    W* Find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    template <class W>
    W* Find(core::FormId form, const char* name) const {
        return desktop->Window(form).findChild<W*>(QString::fromLatin1(name));
    }

    // The default experiment with T00 = 5, stopped while period 3 is
    // tracked: a report of two periods, with rows to plot.
    void RunStoppedInPeriod3() {
        program->form1.Text18.text = "5";
        program->Click(core::FormId::Form1, "Command13");
        QTimer stopper;
        stopper.setInterval(1);
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            if (program->state.PeriodNo >= 3) program->Click(core::FormId::Form1, "Command2");
        });
        stopper.start();
        program->Click(core::FormId::Form1, "Command1");
        desktop->Refresh();
    }

    RecordingDialogs dialogs;
    std::unique_ptr<Desktop> desktop = MakeDesktop(dialogs);
    shell::Program* program = &desktop->program();
    Form1Window* window = &desktop->form1();
};

// What a right click on the widget opens: the entries' texts (a separator's
// is empty), read while the menu is up, which is then closed.
inline QStringList MenuOf(QWidget* widget) {
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions()) entries << a->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            widget->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(widget, &event);
    return entries;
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
