// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's menu switches every window between Russian and English at
// once, and back to the very same Russian.

#include "core/translate.h"
#include "language/language.h"
#include "ui/windows/desktop.h"
#include "ui/translations.h"
#include "widget_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace ruvaru2::ui {
namespace {

using fixture::MakeDesktop;
using fixture::RecordingDialogs;

// Every text a user reads on a window: its title, and each widget's
// caption and tooltip, by the widget's name.
QStringList TextsOf(QWidget& window) {
    // The entries follow the order of findChildren, so two lists compare equal only while the same
    // widgets exist in the same order.
    QStringList texts{QStringLiteral("title: ") + window.windowTitle()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A widget that is no button, label or group box keeps an empty text, but its name and
        // tooltip still go into the list, so a line edit's tooltip in the wrong language is caught
        // too.
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
        texts << w->objectName() + QStringLiteral(": ") + text + QStringLiteral(" | ") + w->toolTip();
    }
    return texts;
}

QStringList AllTexts(Desktop& d) {
    return TextsOf(d.form1()) + TextsOf(d.form2()) + TextsOf(d.form3());
}

// Picks a language from the drawing's right-click menu, as a user does.
void ChooseFromMenu(Desktop& d, const QString& name) {
    QWidget* picture = d.form1().findChild<QWidget*>(QStringLiteral("Picture1"));
    // ASSERT_NE leaves only this helper; the test that called it goes on.
    ASSERT_NE(picture, nullptr);
    bool found = false;
    // Queued before the event is sent: if the menu runs an event loop of its own, sendEvent does
    // not return until the menu closes, and only a timer already waiting can act inside it. The
    // lambda refers to locals, so it has to fire before this function returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions()) {
            // This caption is the same in both languages, so one helper finds the submenu before
            // and after a switch.
            if (a->text() != QStringLiteral("Язык / Language") || !a->menu()) continue;
            for (QAction* choice : a->menu()->actions()) {
                if (choice->text() != name) continue;
                found = true;
                choice->trigger();
            }
        }
        // Triggering an action from code does not close its menu, so it is closed here.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            picture->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(picture, &event);
    // The windows hear of the switch through posted events.
    QApplication::processEvents();
    EXPECT_TRUE(found) << name.toStdString();
}

// The whole block rather than а-я, which would miss "ё" (U+0451).
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

TEST(LanguageSwitch, DrawingMenuTurnsEveryWindowEnglishAndBack) {
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    // Only settings objects made after this call use the temporary folder, so it comes before the
    // desktop is built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    language::UseLanguage(core::Language::Russian);
    RecordingDialogs dialogs;
    std::unique_ptr<Desktop> d = MakeDesktop(dialogs);
    d->Start();
    d->program().Click(core::FormId::Form1, "Command8");  // "About": the guide
    d->program().Click(core::FormId::Form1, "Command9");  // the calculator
    d->Refresh();
    const QStringList russian = AllTexts(*d);
    const std::string russianGuide = d->program().form2.Text1.text;

    ChooseFromMenu(*d, QStringLiteral("English"));
    EXPECT_EQ(core::CurrentLanguage(), core::Language::English);
    // With no language given, StartLanguage has to answer with the one just picked in the menu.
    EXPECT_EQ(StartLanguage(std::nullopt), core::Language::English) << "remembered";
    auto* start = d->form1().findChild<QAbstractButton*>(QStringLiteral("Command1"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("Start experiment"));
    EXPECT_TRUE(start->toolTip().startsWith(QStringLiteral("Start experiment ("))) << "its key";
    for (const QString& text : AllTexts(*d))
        EXPECT_FALSE(text.contains(kCyrillic)) << text.toStdString();
    // An action is no widget, so AllTexts does not list it by itself.
    EXPECT_EQ(d->reportViews().PlotAction()->text(), QStringLiteral("Frequency plot"));
    // The open guide is the English one.
    EXPECT_EQ(d->program().form2.Text1.text.rfind("   Ruvaru2 shows how", 0), 0u);

    ChooseFromMenu(*d, QStringLiteral("Русский"));
    EXPECT_EQ(core::CurrentLanguage(), core::Language::Russian);
    EXPECT_EQ(AllTexts(*d), russian);
    EXPECT_EQ(d->program().form2.Text1.text, russianGuide);
    EXPECT_EQ(d->reportViews().PlotAction()->text(), QStringLiteral("График частот"));
    EXPECT_EQ(StartLanguage(std::nullopt), core::Language::Russian);
}

}  // namespace
}  // namespace ruvaru2::ui
