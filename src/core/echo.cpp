// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/echo.h"

namespace ruvaru2::core {

namespace {

// Turns user input into text fit for a message. Head first cuts the raw bytes to the limit, then
// Visible escapes what is left, so a cut never splits an escape. The length told after a cut is
// that of the whole input.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The cut text, and whether it was cut.
std::string_view Head(std::string_view text, bool& cut) {
    cut = text.size() > kEchoBytes;
    if (!cut) return text;
    // text[end] is the first byte dropped. With a two-byte character at 199 and 200, byte 200
    // continues it, so end falls to 199 and the character goes whole.
    std::size_t end = kEchoBytes;
    // Back to the start of a UTF-8 sequence, at most three bytes.
    for (int i = 0; i < 3 && end > 0 && Continues(text[end]); ++i) --end;
    return text.substr(0, end);
}

std::string Length(std::string_view text) { return " (" + std::to_string(text.size()) + " bytes)"; }

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string Visible(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // C2 followed by 80 to 9F is a C1 control: C2 9B becomes \xC2\x9B, while C2 A0 passes
        // unchanged.
        const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                        (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
        if (c1) {
            escape(c);
            escape(static_cast<unsigned char>(text[++i]));
        } else if (c != '\n' && IsControl(c)) {
            escape(c);
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Quoted(std::string_view text) {
    bool cut = false;
    const std::string_view head = Head(text, cut);
    std::string out = "\"" + Visible(head);
    out += cut ? "…\"" + Length(text) : "\"";
    return out;
}

std::string Echoed(std::string_view text) { return Echoed(text, "… (%1 bytes)"); }

std::string Echoed(std::string_view text, std::string_view cutTail) {
    bool cut = false;
    const std::string_view head = Head(text, cut);
    if (!cut) return Visible(text);
    std::string tail(cutTail);
    // Only the first %1 is replaced; a tail without one is appended as it stands.
    if (const std::size_t at = tail.find("%1"); at != std::string::npos)
        tail.replace(at, 2, std::to_string(text.size()));
    return Visible(head) + tail;
}

}  // namespace ruvaru2::core
