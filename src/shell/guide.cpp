// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/guide.h"

#include <string_view>

#include "core/translate.h"
#include "engine/texts.h"
#include "shell/texts.h"

#ifndef RUVARU2_VERSION
#error "RUVARU2_VERSION must name the program's version"
#endif

namespace ruvaru2::shell {

// The bytes of guide.txt and guide_en.txt, embedded by the build.
std::string_view GuideSource();
std::string_view EnglishGuideSource();

namespace {

constexpr std::string_view kBreak = "\r\n";

std::string_view TrimmedRight(std::string_view line) {
    const auto last = line.find_last_not_of(" \t\r");
    return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
}

std::string_view TrimmedLeft(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

}  // namespace

// The layout is the file's own (its opening comment says how): wrapped
// lines are joined, and a line that opens with blanks, or follows a blank
// line, starts a line of the guide.
std::string GuideText() {
    std::string text;
    // A whole text of its own in each language, not a translation piece by
    // piece.
    std::string_view source =
        core::CurrentLanguage() == core::Language::English ? EnglishGuideSource() : GuideSource();
    bool started = false, joinable = false;
    int emptyLines = 0;
    while (!source.empty()) {
        const auto end = source.find('\n');
        const std::string_view raw = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        if (raw.starts_with('#')) continue;
        const std::string_view line = TrimmedRight(raw);
        if (line.empty()) {
            if (started) ++emptyLines;
            joinable = false;
            continue;
        }
        if (joinable && line.front() != ' ') {
            text += ' ';
            text += TrimmedLeft(line);
            continue;
        }
        if (started)
            for (int i = 0; i <= emptyLines; ++i) text += kBreak;
        text += line;
        started = joinable = true;
        emptyLines = 0;
    }
    return text;
}

std::string GuideTitleLine() { return core::Tr(kGuideTitle); }

std::string GuideAboutLines() {
    return core::Tr(engine::kTitle2) + " " RUVARU2_VERSION "\r\n" + core::Tr(kAboutLine);
}

}  // namespace ruvaru2::shell
