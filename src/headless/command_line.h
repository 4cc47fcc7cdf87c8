// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/run_script.h"

namespace ruvaru2::headless {

struct CommandLine {
    RunOptions options;
    std::string script = "-";  // "-" for standard input
    // --help or --version: print kUsage or kVersion, run nothing.
    bool help = false;
    bool version = false;
};

inline constexpr std::string_view kUsage =
    "usage: ruvaru2-run [--locale NAME] [--lang ru|en] [--pace S] [--max-steps N]\n"
    "                   [--trace-drawing | --text] [SCRIPT]\n"
    "       ruvaru2-run --help | --version\n"
    "Runs SCRIPT (standard input when absent or \"-\") and writes its trace to standard output.\n"
    "  --locale NAME    the number locale: ru_RU, en_US, de, C ... (default: the user's)\n"
    "  --lang ru|en     the language of the texts the program writes (default: ru)\n"
    "  --pace S         seconds of video per conditional period for record (default: 2)\n"
    "  --max-steps N    close every window after N event pumps (default: 100000000)\n"
    "  --trace-drawing  also trace the drawing operations of Picture1\n"
    "  --text           write what a person reads instead of JSON records\n"
    "Exit status: 0 when the script ran to its end, 1 on a script error or bad arguments,\n"
    "3 when the step limit was reached.\n";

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
