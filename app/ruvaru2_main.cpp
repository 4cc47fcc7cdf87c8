// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: the three windows on Qt Widgets.

#include "core/echo.h"
#include "core/num_text.h"
#include "language/language.h"
#include "ui/desktop_command_line.h"
#include "ui/windows/desktop.h"
#include "ui/identity.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settings_file.h"
#include "ui/translations.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace {

// What Qt says while the application is being made: kept until it is made,
// and on a fatal message (no display to show a window on) replaced by one
// line of the program's own.
QtMessageHandler g_qtHandler = nullptr;
std::vector<std::tuple<QtMsgType, std::string, std::string>> g_held;
const char* g_noDisplay = nullptr;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::cerr << "ruvaru2: " << g_noDisplay << '\n';
        std::cerr.flush();
        std::_Exit(1);
    }
    g_held.emplace_back(type, context.category ? context.category : "", message.toStdString());
}

void PassHeldMessages() {
    qInstallMessageHandler(g_qtHandler);
    for (const auto& [type, category, message] : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, category.c_str());
        const QString text = QString::fromStdString(message);
        if (g_qtHandler)
            g_qtHandler(type, context, text);
        else
            std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
    }
    g_held.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace ruvaru2;
    // Read before QApplication exists: --help and --version need no display.
    const ui::DesktopCommandLine line =
        ui::ParseDesktopCommandLine(std::vector<std::string>(argv, argv + argc));
    if (!line.error.empty()) {
        language::UseLanguage(language::HelpLanguage(line.lang));
        std::cerr << "ruvaru2: " << line.error << '\n' << core::Tr(ui::kDesktopUsage);
        return 1;
    }
    if (line.help || line.version) {
        language::UseLanguage(language::HelpLanguage(line.lang));
        std::cout << (line.help ? core::Tr(ui::kDesktopUsage) : std::string(ui::DesktopVersionText()));
        return std::cout.flush() ? 0 : 1;
    }

    // Qt sees its own options alone, so a file named like one stays a file.
    std::vector<std::string> qtStrings = line.qtArguments;
    std::vector<char*> qtArgv;
    for (std::string& s : qtStrings) qtArgv.push_back(s.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtStrings.size());
    // The line about a missing display in the language --help would use;
    // then the program's own default again, until the settings say more.
    language::UseLanguage(language::HelpLanguage(line.lang));
    const std::string noDisplay = core::Tr(ui::kNoDisplay);
    g_noDisplay = noDisplay.c_str();
    language::UseLanguage(core::Language::Russian);
    g_qtHandler = qInstallMessageHandler(HoldWhileStarting);
    QApplication app(qtArgc, qtArgv.data());
    PassHeldMessages();
    ui::NameTheApplication(app);
    // Before the first QSettings: the language is one of its settings.
    // A notice goes to standard error, and to the status bar once there is
    // one; those that come before it wait for it.
    ui::Desktop* shown = nullptr;
    std::vector<std::string> early;
    ui::SettingsFile settings(ui::UserSettingsPath(), [&](const std::string& notice) {
        std::cerr << "ruvaru2: " << core::Visible(notice) << '\n';
        if (shown) shown->mainWindow().Notice(QString::fromStdString(notice));
        else early.push_back(notice);
    });
    // The program decides when it ends: as soon as it has no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    // The boxes speak the windows' language, whatever the machine's.
    language::UseLanguage(ui::StartLanguage(language::LanguageNamed(line.lang)));
    // Before the program: its default texts carry the separator.
    core::SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    core::SetLocalZeroDigit(QLocale::system().zeroDigit().toStdString());

    ui::Desktop desktop;
    desktop.UseSettings();
    desktop.Start();
    ui::GiveIconAfterFirstPaint(desktop.form1());
    if (!line.file.empty()) desktop.experimentFiles().OpenFile(line.file);
    shown = &desktop;
    if (!early.empty()) {
        std::string all;
        for (const std::string& notice : early) all += (all.empty() ? "" : "   ") + notice;
        desktop.mainWindow().Notice(QString::fromStdString(all));
    }
    const int status = app.exec();
    shown = nullptr;  // the desktop goes before the settings' last save
    return status;
}
