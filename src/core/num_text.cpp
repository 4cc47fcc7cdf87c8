#include "core/num_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "core/checked.h"

namespace ruvaru2::core {

namespace {

std::string& Separator() {
    static std::string separator = ",";
    return separator;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void SetDecimalSeparator(std::string separator) { Separator() = std::move(separator); }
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
    if (x == 0) return "0";
    if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity");

    // "d.dddddddddddddde+XX": the value rounded to 15 significant digits.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const size_t ePos = sci.find('e');
    std::string digits;
    digits += sci[0];
    digits.append(sci.substr(2, ePos - 2));
    int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += Separator();
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int e = std::abs(exponent);
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (exponent < 0) {
        out += '0';
        out += Separator();
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += Separator();
            out.append(digits, whole);
        }
    }
    return out;
}

std::string PrintedNumber(double x) {
    std::string text = NumText(x);
    return (x < 0 ? "" : " ") + text + " ";
}

double Cut(double x, double factor) { return Div(std::trunc(Mul(x, factor)), factor); }

std::string CutText(double x, int k) {
    double factor = 1;
    for (int i = 0; i < k; ++i) factor *= 10;
    return NumText(Cut(x, factor));
}

double ReadNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;

    // Rebuild the number in the C form strtod_l reads, checking the grammar.
    std::string c;
    size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) c += text[i++];
    int mantissaDigits = 0;
    bool separator = false;
    for (; i < e; ++i) {
        if (IsDigit(text[i])) {
            c += text[i];
            ++mantissaDigits;
        } else if ((text[i] == ',' || text[i] == '.') && !separator) {
            separator = true;
            c += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) throw NotANumber("not a number");
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) c += text[i++];
        int exponentDigits = 0;
        for (; i < e && IsDigit(text[i]); ++i) {
            c += text[i];
            ++exponentDigits;
        }
        if (exponentDigits == 0) throw NotANumber("not a number");
    }
    if (i != e) throw NotANumber("not a number");

    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const double value = strtod_l(c.c_str(), nullptr, cLocale);
    if (!std::isfinite(value)) throw NotANumber("out of range");
    return value;
}

std::int32_t ReadWhole32(std::string_view text) {
    // nearbyint in the default rounding mode takes a half to the even neighbour.
    const double whole = std::nearbyint(ReadNumber(text));
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        throw NotANumber("out of the 32-bit range");
    return static_cast<std::int32_t>(whole);
}

}  // namespace ruvaru2::core
