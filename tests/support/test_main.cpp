// SPDX-License-Identifier: GPL-3.0-or-later
// The one main of the tests that need a Qt application: on the offscreen
// platform unless the environment names another, with the user's settings
// never read or written. Built twice: plain, and for the widget tests with
// the application set up as the desktop program's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#ifdef RUVARU2_WIDGET_TESTS
#include "ui/identity.h"
#endif

namespace {

// Every test starts with no remembered settings, so a window placed by one
// test is not restored in the next.
class FreshSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { QSettings().clear(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs the program too, without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
#ifdef RUVARU2_WIDGET_TESTS
    ruvaru2::ui::NameTheApplication(app);
    // One style on every machine, so that measured sizes do not depend on the
    // desktop; the program ends when its windows say so, not when the last
    // one Qt knows of closes.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
#endif
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return RUN_ALL_TESTS();
}
