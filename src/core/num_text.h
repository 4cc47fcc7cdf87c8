// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvaru2::core {

// The decimal separator of every number the program writes, the user's,
// fixed at start. Reading accepts "," and "." whatever it is.
void SetDecimalSeparator(std::string separator);
const std::string& DecimalSeparator();

// The digits of the user's locale, given by its zero ("٠" in ar_EG, "۰" in
// fa_IR, "0" or empty for none of its own), fixed at start like the
// separator. The program writes ASCII digits; reading takes these too, since
// that is what a user of such a locale types.
void SetLocalZeroDigit(std::string zero);

// A literal written with "." shown with the locale's separator ("86.60254").
std::string LocalText(std::string_view withPoint);

// The default number-to-text conversion: 15 significant digits, no trailing
// zeros, exponent form below 1E-04 and from 1E+15 on ("1E-05", "1,5E+20").
std::string NumText(double x);

// How a number printed as a number looks: " 5 ", "-3 ".
std::string PrintedNumber(double x);

// trunc(x * factor) / factor: x cut toward zero to the factor's decimals.
double Cut(double x, double factor);

// Cut to k decimals, then NumText: 123.4567 with k = 2 gives "123,45".
std::string CutText(double x, int k);

// Text as a number: blanks around, an optional sign, digits with at most one
// "," or "." or the locale's own separator, an optional exponent; digits are
// ASCII or the locale's own. Anything else throws NotANumber, and so
// does a value beyond the range of a double.
double ReadNumber(std::string_view text);
// The characters ReadNumber last read, where they stand: after a refused
// input, the window tells by it which field to point at.
const char* LastReadText();

// A text typed with `typed` as its decimal separator, as the program's own
// separator would show it: when the text reads as a number with `typed` in
// that place, `typed` is replaced by DecimalSeparator(); any other text (a
// word, a number with no separator, two separators) comes back as it stands.
std::string WithOwnSeparator(std::string_view text, std::string_view typed);

// Whether a word can be a decimal separator: one character, not a digit,
// sign, blank or exponent letter.
bool IsSeparatorWord(std::string_view word);

// A number rounded half to even into a 32-bit integer (the NC0 field).
std::int32_t ReadWhole32(std::string_view text);

}  // namespace ruvaru2::core
