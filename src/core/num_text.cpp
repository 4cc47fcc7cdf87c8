// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/num_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string_view>
#include <vector>

#include "core/checked.h"

namespace ruvaru2::core {

namespace {

// Converts between doubles and the text the user reads and types. The separator and the locale's
// digits are kept in function-local statics that the two setters fill, so both setters belong
// before the first conversion. Writing goes through NumText, which puts in the separator; reading
// goes through ReadNumber, which rebuilds the text in C form, checks its grammar and throws
// NotANumber when it does not fit. ReadWhole32 and WithOwnSeparator rest on that same check.
std::string& Separator() {
    static std::string separator = ",";
    return separator;
}

// The locale's ten digits as UTF-8, when it has digits of its own.
std::vector<std::string>& LocalDigits() {
    static std::vector<std::string> digits;
    return digits;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The digit at text[i] and its length in bytes; -1 when there is none.
int DigitAt(std::string_view text, std::size_t i, std::size_t& length) {
    // ASCII digits are read in every locale. The length is set only on a match, so a caller may
    // use it only when the result is not negative.
    if (text[i] >= '0' && text[i] <= '9') {
        length = 1;
        return text[i] - '0';
    }
    const std::vector<std::string>& local = LocalDigits();
    // The list runs from zero to nine, so the index is the digit's value.
    for (std::size_t d = 0; d < local.size(); ++d) {
        if (text.substr(i).starts_with(local[d])) {
            length = local[d].size();
            return int(d);
        }
    }
    return -1;
}

// The separator at text[i] and its length: ",", "." or the locale's own.
std::size_t SeparatorAt(std::string_view text, std::size_t i) {
    if (text[i] == ',' || text[i] == '.') return 1;
    const std::string& own = Separator();
    if (own.size() > 1 && text.substr(i).starts_with(own)) return own.size();
    return 0;
}

// Lead byte first, then six bits per following byte: U+0660 becomes D9 A0.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// The code point of a UTF-8 text of one character, or 0.
char32_t OneCodePoint(std::string_view s) {
    // Zero doubles as the failure value; the length has to agree with what the lead byte
    // announces.
    if (s.empty()) return 0;
    const auto b = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(s[k])); };
    if (s.size() == 1) return b(0) < 0x80 ? b(0) : 0;
    if (s.size() == 2 && (b(0) & 0xE0) == 0xC0) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (s.size() == 3 && (b(0) & 0xF0) == 0xE0)
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if (s.size() == 4 && (b(0) & 0xF8) == 0xF0)
        return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    return 0;
}

}  // namespace

void SetDecimalSeparator(std::string separator) { Separator() = std::move(separator); }

void SetLocalZeroDigit(std::string zero) {
    std::vector<std::string>& digits = LocalDigits();
    digits.clear();
    const char32_t first = OneCodePoint(zero);
    // Covers the failure value 0 and a plain "0", both of which leave the list empty, so only
    // ASCII digits are read. The upper bound keeps the ninth digit after zero inside Unicode.
    if (first <= '0' || first > 0x10FFFF - 9) return;
    for (char32_t d = 0; d < 10; ++d) digits.push_back(Utf8(first + d));
}
const std::string& DecimalSeparator() { return Separator(); }

std::string LocalText(std::string_view withPoint) {
    std::string out;
    for (char c : withPoint) {
        if (c == '.')
            out += Separator();
        else
            out += c;
    }
    return out;
}

std::string NumText(double x) {
    // Negative zero too.
    if (x == 0) return "0";
    if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity");
    // %.15G without the C locale's say in it: 15 significant digits, no
    // trailing zeros, the exponent form below 1E-04 and from 1E+15 on.
    char buf[32];
    // Needs no terminator, as the end pointer bounds the loop; the longest result, a sign, 15
    // digits, a point and an exponent, fits well within 32 bytes.
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15).ptr;
    std::string out;
    for (const char* p = buf; p != end; ++p) {
        if (*p == '.')
            out += Separator();
        else
            out += *p == 'e' ? 'E' : *p;
    }
    return out;
}

std::string PrintedNumber(double x) {
    std::string text = NumText(x);
    // A negative number's minus takes the place of the leading blank.
    return (x < 0 ? "" : " ") + text + " ";
}

double Cut(double x, double factor) { return Div(std::trunc(Mul(x, factor)), factor); }

// The cut goes toward zero for negatives too: -1.29 with k = 1 becomes -12.9, then -12, then
// "-1,2" under a comma separator. A k of 0 or less leaves the factor at 1 and cuts to a whole
// number.
std::string CutText(double x, int k) {
    double factor = 1;
    for (int i = 0; i < k; ++i) factor *= 10;
    return NumText(Cut(x, factor));
}

namespace {
// One per thread, so a read on another thread does not replace it.
thread_local const char* lastRead = nullptr;
}  // namespace

const char* LastReadText() { return lastRead; }

double ReadNumber(std::string_view text) {
    // Stored before anything can throw, so a refused input is the one remembered. It is an
    // address, not a copy of the characters.
    lastRead = text.data();
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;

    // Rebuild the number in the C form strtod_l reads, checking the grammar.
    std::string c;
    size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) c += text[i++];
    int mantissaDigits = 0;
    bool separator = false;
    while (i < e) {
        std::size_t length = 0;
        // The view ends at e, so no match can run into the trailing blanks.
        const int digit = DigitAt(text.substr(0, e), i, length);
        if (digit >= 0) {
            c += char('0' + digit);
            ++mantissaDigits;
            i += length;
        } else if (!separator && (length = SeparatorAt(text.substr(0, e), i)) > 0) {
            // A second separator ends the mantissa, and "1,2,3" is then refused by the check that
            // the whole text was used.
            separator = true;
            c += '.';
            i += length;
        } else {
            break;
        }
    }
    // Catches an empty field, a lone sign and a lone separator, while ",5" and "5," pass with one
    // digit.
    if (mantissaDigits == 0) throw NotANumber("not a number");
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) c += text[i++];
        int exponentDigits = 0;
        std::size_t length = 0;
        for (int digit; i < e && (digit = DigitAt(text.substr(0, e), i, length)) >= 0; i += length) {
            c += char('0' + digit);
            ++exponentDigits;
        }
        // strtod_l would quietly read "1e" as 1, so the missing exponent digits have to be caught
        // here.
        if (exponentDigits == 0) throw NotANumber("not a number");
    }
    if (i != e) throw NotANumber("not a number");

    // Created once and kept. The rebuilt text has "." as its separator, which the process's own
    // locale might not accept.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const double value = strtod_l(c.c_str(), nullptr, cLocale);
    // A text such as "1e999" overflows to infinity; one too small for a double stays finite and is
    // accepted.
    if (!std::isfinite(value)) throw NotANumber("out of range");
    return value;
}

std::string WithOwnSeparator(std::string_view text, std::string_view typed) {
    const std::string& own = Separator();
    const std::size_t at = text.find(typed);
    if (typed.empty() || typed == own || at == std::string_view::npos ||
        text.find(typed, at + typed.size()) != std::string_view::npos)
        return std::string(text);
    // The trial uses "." because SeparatorAt takes it under any setting. With "," as own
    // separator, "1'5" typed with "'" is tried as "1.5" and returned as "1,5".
    std::string withPoint(text);
    withPoint.replace(at, typed.size(), ".");
    try {
        // Only the throw matters: "1'000,5" becomes "1.000,5", has two separators, and comes back
        // unchanged.
        ReadNumber(withPoint);
    } catch (const NotANumber&) {
        return std::string(text);
    }
    std::string out(text);
    out.replace(at, typed.size(), own);
    return out;
}

bool IsSeparatorWord(std::string_view word) {
    if (word.empty()) return false;
    const auto lead = static_cast<unsigned char>(word[0]);
    // The lead byte tells the character's length; a stray continuation byte gives 0, which no
    // non-empty word matches.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length != word.size()) return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) return false;
    if (length > 1) return true;
    const char c = word[0];
    return c > ' ' && c != 0x7F && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'e' &&
           c != 'E' && c != '#';
}

std::int32_t ReadWhole32(std::string_view text) {
    // nearbyint in the default rounding mode takes a half to the even neighbour.
    const double whole = std::nearbyint(ReadNumber(text));
    // Checked after rounding, since 2147483647.5 rounds up out of the range, and before the cast,
    // which is undefined for a value that does not fit.
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        throw NotANumber("out of the 32-bit range");
    return static_cast<std::int32_t>(whole);
}

}  // namespace ruvaru2::core
