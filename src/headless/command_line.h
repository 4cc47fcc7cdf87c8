// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/translate.h"
#include "headless/run_script.h"

namespace ruvaru2::headless {

struct CommandLine {
    RunOptions options;
    std::string script = "-";  // "-" for standard input
    // --help or --version: print kUsage or kVersion, run nothing.
    bool help = false;
    bool version = false;
    std::string lang;  // --lang as given, for --help too; empty when absent
};

// The usage, shown through core::Tr in the language language::HelpLanguage
// chooses.
inline constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "использование: ruvaru2-run [--locale ИМЯ] [--lang ru|en] [--pace С] [--max-steps N]\n"
    "                           [--trace-drawing | --text] [СЦЕНАРИЙ]\n"
    "               ruvaru2-run --help | --version\n"
    "Выполняет СЦЕНАРИЙ (стандартный ввод, если он не задан или задан как \"-\") и пишет\n"
    "его трассу в стандартный вывод.\n"
    "  --locale ИМЯ     локаль чисел: ru_RU, en_US, de, C ... (по умолчанию локаль пользователя)\n"
    "  --lang ru|en     язык текстов, которые пишет программа (по умолчанию ru)\n"
    "  --pace С         секунд видео на условный период для record (по умолчанию 2)\n"
    "  --max-steps N    закрыть все окна после N циклов событий (по умолчанию 100000000)\n"
    "  --trace-drawing  трассировать и операции рисования Picture1\n"
    "  --text           писать то, что читает человек, вместо записей JSON\n"
    "Код завершения: 0, если сценарий выполнен до конца, 1 при ошибке сценария или\n"
    "неверных аргументах, 3, если достигнут предел шагов.\n");

// "ruvaru2-run 1.0\n" and the licence notice.
std::string_view VersionText();

// Whether Qt knows NAME as a locale: a language code with an optional script
// and territory ("ru_RU", "de", "sr_Latn_RS", "en-US", a ".UTF-8" or "@euro"
// tail allowed), or "C" / "POSIX". QLocale itself falls back to C on anything
// else, which would silently change every number written.
bool IsKnownLocale(std::string_view name);

// The arguments after the program's name. Nullopt with the reason in error
// when they are not what kUsage says.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace ruvaru2::headless
