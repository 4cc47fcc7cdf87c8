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
};

inline constexpr std::string_view kUsage =
    "usage: ruvaru2-run [--locale NAME] [--max-steps N] [--trace-drawing | --text] [SCRIPT]\n"
    "Runs SCRIPT (standard input when absent or \"-\") and writes its trace to standard output.\n"
    "Exit status: 0 when the script ran to its end, 1 on a script error or bad arguments,\n"
    "3 when the step limit was reached.\n";

// The arguments after the program's name. Nullopt with the reason in error
// when they are not what kUsage says.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace ruvaru2::headless
