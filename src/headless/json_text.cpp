// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/json_text.h"

#include "canvas/utf8.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace ruvaru2::headless {

// Writes JSON text by appending to a string the caller owns, so a record grows without temporary
// strings for its parts. JsonObject puts the commas and colons between members and leaves the
// values to the append functions, which see to it that the output is valid JSON in valid UTF-8
// whatever they are given. The two byte helpers at the end let a caller find text that would not
// survive this and write its bytes in hex.
void AppendJsonNumber(std::string& out, double x) {
    if (std::isnan(x)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(x)) {
        out += x > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    out.append(buf, r.ptr);
}

void AppendJsonInteger(std::string& out, std::int64_t n) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Decoded and encoded again, so each byte that is not UTF-8 becomes U+FFFD.
    QByteArray valid;
    // ASCII text needs no repair and skips the round trip. The repaired bytes live in valid,
    // declared outside this block because text points into them until the end.
    if (!canvas::IsAscii(text)) {
        valid = canvas::DecodeUtf8(text).toUtf8();
        text = std::string_view(valid.constData(), static_cast<std::size_t>(valid.size()));
    }
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Each continue goes on with the for loop; just the characters left to default reach the
        // tests below.
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            ++i;
            continue;
        }
        // C1 controls and the two Unicode line breaks are legal JSON but end
        // or garble a line in many readers (JavaScript before ES2019 among
        // them), so they are escaped like C0 controls. The text is valid
        // UTF-8 here, so a lead byte has its continuation bytes.
        const auto at = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
        };
        std::size_t n = 0;
        unsigned code = 0;
        // C2 85 is U+0085: after a C2 lead byte the second byte equals the code point. C2 A0 and
        // above are printable and pass through.
        if (c == 0xC2 && at(1) <= 0x9F) {
            n = 2;
            code = at(1);
        } else if (c == 0xE2 && at(1) == 0x80 && (at(2) == 0xA8 || at(2) == 0xA9)) {
            n = 3;
            // E2 80 A8 gives 0x2000 + 0x28 = 0x2028, the line separator.
            code = 0x2000u + (at(2) - 0x80u);
        }
        if (n > 0) {
            out += "\\u";
            out += kHex[(code >> 12) & 15];
            out += kHex[(code >> 8) & 15];
            out += kHex[(code >> 4) & 15];
            out += kHex[code & 15];
            i += n;
            continue;
        }
        out += text[i];
        ++i;
    }
    out += '"';
}

bool IsUtf8(std::string_view text) {
    if (canvas::IsAscii(text)) return true;
    // Each malformed byte sequence is replaced in decoding, so the bytes come back equal only if
    // they were well formed.
    const QByteArray again = canvas::DecodeUtf8(text).toUtf8();
    return std::string_view(again.constData(), static_cast<std::size_t>(again.size())) == text;
}

std::string HexBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char b : bytes) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would give a negative
        // index into kHex.
        const auto c = static_cast<unsigned char>(b);
        hex += kHex[c >> 4];
        hex += kHex[c & 15];
    }
    return hex;
}

void JsonObject::Key(std::string_view key) {
    // A length of 1 means that only the opening brace is there, so the first member gets no comma.
    if (text_.size() > 1) text_ += ',';
    AppendJsonString(text_, key);
    text_ += ':';
}

JsonObject& JsonObject::Str(std::string_view key, std::string_view value) {
    Key(key);
    AppendJsonString(text_, value);
    return *this;
}

JsonObject& JsonObject::Num(std::string_view key, double value) {
    Key(key);
    AppendJsonNumber(text_, value);
    return *this;
}

JsonObject& JsonObject::Int(std::string_view key, std::int64_t value) {
    Key(key);
    AppendJsonInteger(text_, value);
    return *this;
}

JsonObject& JsonObject::Bool(std::string_view key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
    return *this;
}

// The value is neither checked nor quoted; the caller must pass one complete JSON value.
JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
    Key(key);
    text_ += json;
    return *this;
}

}  // namespace ruvaru2::headless
