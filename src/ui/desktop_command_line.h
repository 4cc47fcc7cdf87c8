// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/translate.h"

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

// The usage, shown through core::Tr in the language language::HelpLanguage
// chooses.
inline constexpr const char* kDesktopUsage = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "использование: ruvaru2 [параметры Qt] [--lang ru|en] [ФАЙЛ.r2s]\n"
    "               ruvaru2 --help | --version\n"
    "Обучение эффекту Доплера и его расчет для движущихся источника и приемника.\n"
    "ФАЙЛ — опыт, сохраненный командой «Сохранить опыт…» или командой save experiment\n"
    "программы ruvaru2-run; его исходные данные загружаются при запуске.\n"
    "--lang ru|en: язык интерфейса на этот запуск (по умолчанию последний выбранный\n"
    "в меню рисунка, иначе ru).\n"
    "Принимаются и параметры самой Qt: -style ИМЯ, -platform ИМЯ, -reverse, ...\n"
    "Без дисплея программа пишет об этом одну строку и завершается с кодом 1.\n");

// The one line the program writes when no window can be shown.
inline constexpr const char* kNoDisplay = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "нет дисплея для окон (DISPLAY и WAYLAND_DISPLAY не заданы или недоступны); "
    "без дисплея работает ruvaru2-run");

// "ruvaru2 1.0\n" and the licence notice.
std::string_view DesktopVersionText();

DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& argv);

}  // namespace ruvaru2::ui
