#include "shell/guide.h"

#include <cassert>
#include <string_view>
#include <vector>

#include "core/translate.h"
#include "engine/texts.h"
#include "shell/texts.h"

#ifndef RUVARU2_VERSION
#error "RUVARU2_VERSION must name the program's version"
#endif

namespace ruvaru2::shell {

// The bytes of guide.txt, embedded by the build.
std::string_view GuideSource();

namespace {

constexpr int kPieces = 24;
constexpr std::string_view kBreak = "\r\n";

std::string_view Trimmed(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

// The pieces of the guide in order: comment lines dropped, blank lines
// between pieces, each piece's wrapped lines joined with single blanks.
std::vector<std::string> Pieces(std::string_view source) {
    std::vector<std::string> pieces;
    bool inPiece = false;
    while (!source.empty()) {
        const auto end = source.find('\n');
        const std::string_view raw = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        if (raw.starts_with('#')) continue;
        const std::string_view line = Trimmed(raw);
        if (line.empty()) {
            inPiece = false;
            continue;
        }
        if (!inPiece) pieces.emplace_back();
        else pieces.back() += ' ';
        pieces.back() += line;
        inPiece = true;
    }
    return pieces;
}

// Blanks that open piece n (from 1): three for the first, two for the five
// lines of the formula block and for the experimental points, which sit
// right under the graphs, none for the greeting.
int LeadingBlanks(int n) {
    if (n == 1) return 3;
    if ((n >= 7 && n <= 11) || n == 20) return 2;
    if (n == kPieces) return 0;
    return 1;
}

// Line breaks after piece n: the formula block stays one block, the
// experimental points follow the graphs without a blank line, and the
// greeting ends the text.
int BreaksAfter(int n) {
    if ((n >= 7 && n <= 10) || n == 19) return 1;
    if (n == kPieces) return 0;
    return 2;
}

}  // namespace

std::string GuideText() {
    const std::vector<std::string> pieces = Pieces(GuideSource());
    assert(pieces.size() == kPieces);
    std::string text;
    for (int n = 1; n <= static_cast<int>(pieces.size()); ++n) {
        text.append(LeadingBlanks(n), ' ');
        text += pieces[n - 1];
        for (int i = 0; i < BreaksAfter(n); ++i) text += kBreak;
    }
    return text;
}

std::string GuideTitleLine() { return core::Tr(kGuideTitle); }

std::string GuideAboutLines() {
    return core::Tr(engine::kTitle2) + " " RUVARU2_VERSION "\r\n" + core::Tr(kAboutLine);
}

}  // namespace ruvaru2::shell
