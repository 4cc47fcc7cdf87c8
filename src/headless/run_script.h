// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace ruvaru2::headless {

struct RunOptions {
    // A QLocale name ("ru_RU", "en_US", "C"); empty for the user's locale.
    std::string locale;
    // The language of the texts the program writes: "ru" or "en".
    std::string lang = "ru";
    // Seconds of video per conditional period when recording.
    double pace = 2;
    // Event pumps over the whole script before every window is closed.
    std::int64_t maxSteps = 100000000;
    // Also trace the drawing operations of Picture1.
    bool traceDrawing = false;
    // What a person reads instead of JSON records.
    bool text = false;
};

// The exit statuses of a script run.
inline constexpr int kRanToEnd = 0;
inline constexpr int kScriptError = 1;
inline constexpr int kStepLimit = 3;

// Runs a script against a freshly started program, writing the trace to out
// and diagnostics to err. Returns one of the exit statuses above. Needs no
// application object: a plot or a lab report makes one (gui_outputs.h).
int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const RunOptions& options);

}  // namespace ruvaru2::headless
