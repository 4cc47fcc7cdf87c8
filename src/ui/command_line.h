// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvaru2::ui {

// The desktop program's arguments, read before any Qt application exists so
// that --help and --version need no display.
struct DesktopCommandLine {
    bool help = false;
    bool version = false;
    std::string file;  // an experiment to open at start; empty for none
    std::string lang;  // "ru" or "en" from --lang; empty when not given
    // argv[0] and the Qt options found (-style NAME, -platform NAME, ...), for
    // QApplication; everything else is the program's own.
    std::vector<std::string> qtArguments;
    std::string error;  // why the arguments were refused; empty when they were not
};

inline constexpr std::string_view kDesktopUsage =
    "usage: ruvaru2 [Qt options] [--lang ru|en] [FILE.r2s]\n"
    "       ruvaru2 --help | --version\n"
    "Teaches and calculates the Doppler effect between a moving source and a moving\n"
    "receiver. FILE is an experiment saved by \"Сохранить опыт…\" or by ruvaru2-run's\n"
    "save experiment; its inputs are loaded at start.\n"
    "--lang ru|en: the interface language, for this run (default: the one last\n"
    "chosen in the drawing's menu, else ru).\n"
    "Qt's own options are taken too: -style NAME, -platform NAME, -reverse, ...\n";

// "ruvaru2 1.0\n" and the licence notice.
std::string_view DesktopVersionText();

DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& argv);

}  // namespace ruvaru2::ui
