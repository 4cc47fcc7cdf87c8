// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/echo.h"

namespace ruvaru2::core {

namespace {

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The cut text, and whether it was cut.
std::string_view Head(std::string_view text, bool& cut) {
    cut = text.size() > kEchoBytes;
    if (!cut) return text;
    std::size_t end = kEchoBytes;
    // Back to the start of a UTF-8 sequence, at most three bytes.
    for (int i = 0; i < 3 && end > 0 && Continues(text[end]); ++i) --end;
    return text.substr(0, end);
}

std::string Length(std::string_view text) { return " (" + std::to_string(text.size()) + " bytes)"; }

}  // namespace

std::string Quoted(std::string_view text) {
    bool cut = false;
    const std::string_view head = Head(text, cut);
    std::string out = "\"" + std::string(head);
    out += cut ? "…\"" + Length(text) : "\"";
    return out;
}

std::string Echoed(std::string_view text) {
    bool cut = false;
    const std::string_view head = Head(text, cut);
    return cut ? std::string(head) + "…" + Length(text) : std::string(text);
}

}  // namespace ruvaru2::core
