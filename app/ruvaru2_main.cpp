// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: the three windows on Qt Widgets.

#include "core/echo.h"
#include "core/num_text.h"
#include "language/language.h"
#include "ui/command_line.h"
#include "ui/desktop.h"
#include "ui/identity.h"
#include "ui/settings_file.h"
#include "ui/translations.h"

#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    using namespace ruvaru2;
    // Read before QApplication exists: --help and --version need no display.
    const ui::DesktopCommandLine line =
        ui::ParseDesktopCommandLine(std::vector<std::string>(argv, argv + argc));
    if (!line.error.empty()) {
        std::cerr << "ruvaru2: " << line.error << '\n' << ui::kDesktopUsage;
        return 1;
    }
    if (line.help || line.version) {
        std::cout << (line.help ? ui::kDesktopUsage : ui::DesktopVersionText());
        return std::cout.flush() ? 0 : 1;
    }

    // Qt sees its own options alone, so a file named like one stays a file.
    std::vector<std::string> qtStrings = line.qtArguments;
    std::vector<char*> qtArgv;
    for (std::string& s : qtStrings) qtArgv.push_back(s.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtStrings.size());
    QApplication app(qtArgc, qtArgv.data());
    ui::NameTheApplication(app);
    // Before the first QSettings: the language is one of its settings.
    ui::SettingsFile settings(ui::UserSettingsPath(), [](const std::string& notice) {
        std::cerr << "ruvaru2: " << core::Visible(notice) << '\n';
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
    return app.exec();
}
