// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include <QString>
#include <QStringDecoder>

namespace ruvaru2::canvas {

// The program's one reading of UTF-8, Qt's: each byte of a malformed
// sequence reads as U+FFFD, and a byte order mark is a character like any
// other, not a header to drop.
inline QString DecodeUtf8(std::string_view text) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// Whether text is plain ASCII, which needs no decoding.
inline bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Calls visit(code) for each code point of UTF-8 text until it returns false.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) break;
        if (!visit(char32_t{byte})) return;
    }
    if (i == text.size()) return;
    const QString rest = DecodeUtf8(text.substr(i));
    for (qsizetype k = 0; k < rest.size(); ++k) {
        char32_t code = rest[k].unicode();
        // The decoder pairs every surrogate it makes.
        if (rest[k].isHighSurrogate() && k + 1 < rest.size())
            code = QChar::surrogateToUcs4(rest[k], rest[k + 1]), ++k;
        if (!visit(code)) return;
    }
}

}  // namespace ruvaru2::canvas
