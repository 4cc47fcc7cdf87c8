// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/num_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/checked.h"

namespace ruvaru2::core {
namespace {

// Checks the way from a double to text and back: NumText, PrintedNumber and CutText write,
// ReadNumber, PeekNumber and ReadWhole32 read. Tables hold the expected pairs, and a second layout
// written out by hand is compared with NumText over more than a million doubles. The decimal
// separator is state shared by the whole process, so this fixture sets the comma before each of
// its tests and puts it back after those that switch to another.
class WithSeparator : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(","); }
    void TearDown() override { SetDecimalSeparator(","); }
};

struct TextCase {
    double x;
    const char* comma;
};

// Plain digits serve for decimal exponents -4 to 14, and the E form for the rest: 0.0001 stays
// plain, 0.00001 becomes 1E-05. Digits past the fifteenth are rounded, so 0.19999999999999996
// gives 0,2.
constexpr TextCase kTexts[] = {
    {0, "0"},
    {-0.0, "0"},
    {0.2, "0,2"},
    {-0.2, "-0,2"},
    {5, "5"},
    {100, "100"},
    {86.60254, "86,60254"},
    {0.001, "0,001"},
    {0.0001, "0,0001"},
    {0.00001, "1E-05"},
    {0.000015, "1,5E-05"},
    {1e14, "100000000000000"},
    {999999999999999, "999999999999999"},
    {1e15, "1E+15"},
    {5e15, "5E+15"},
    {1.5e20, "1,5E+20"},
    {5e14, "500000000000000"},
    {1e100, "1E+100"},
    {1.0 / 3, "0,333333333333333"},
    {2.0 / 3, "0,666666666666667"},
    {4.99999998, "4,99999998"},
    {0.19999999999999996, "0,2"},
    {123456.789, "123456,789"},
    {-3.4, "-3,4"},
    {180 / 3.14159265359, "57,2957795130785"},
    // Rounding to 15 digits can carry into a new exponent.
    {9.9999999999999999e14, "1E+15"},
    {0.000099999999999999999, "0,0001"},
};

TEST_F(WithSeparator, NumTextFollowsTheFifteenDigitRules) {
    for (const auto& c : kTexts) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x);
        EXPECT_EQ(NumText(c.x), c.comma);
    }
}

// NumText as it was laid out by hand before it was the library's %.15G,
// kept to show that both give the same text.
std::string LaidOutByHand(double x, const std::string& separator) {
    // Also true of -0.0, which therefore gets no sign.
    if (x == 0) return "0";
    if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity");

    // "d.dddddddddddddde+XX": the value rounded to 15 significant digits.
    char buf[64];
    // One digit before the point and 14 after make 15. The sign is left out here and put back
    // below. to_chars writes no terminating zero, so the length comes from res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const size_t ePos = sci.find('e');
    std::string digits;
    digits += sci[0];
    // Index 1 is the point, so the digits go on from index 2: 86.60254 gives 8660254 once the
    // trailing zeros are dropped, with exponent 1.
    digits.append(sci.substr(2, ePos - 2));
    int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    // The exponent was read after rounding, so a value just under 1e15 that rounds up to it has
    // exponent 15 and takes this branch.
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int e = std::abs(exponent);
        // The exponent has at least two digits: 1E-05, but 1E+100.
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (exponent < 0) {
        out += '0';
        out += separator;
        // For 0.001 the exponent is -3, so two zeros stand between the separator and the digit 1.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        // The number of digits before the separator. For 86.60254 it is 2, giving 86 and 60254;
        // for 100 it is 3 with the single digit 1, so two zeros are added and no separator.
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += separator;
            out.append(digits, whole);
        }
    }
    return out;
}

// Any bit pattern, the decimals users type, and the doubles at each power
// of ten and at each place where rounding to 15 digits carries.
std::vector<double> ManyDoubles() {
    // A fixed seed gives the same values on every run, so a difference can be found again. The
    // generator's output is reduced with % because the standard leaves the results of its
    // distributions to each library.
    std::mt19937_64 random(20261224);
    std::vector<double> xs;
    for (int k = 0; k < 1'000'000; ++k) {
        // Any 64 bits make a double, so this spreads over all magnitudes; infinities and NaNs are
        // dropped here.
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) xs.push_back(x);
    }
    for (int k = 0; k < 300'000; ++k) {
        // A whole number from -1e9 to 1e9, then divided by a power of ten from 1 to 1e13.
        const auto digits = static_cast<double>(random() % 2'000'000'001) - 1e9;
        xs.push_back(digits / std::pow(10.0, static_cast<double>(random() % 14)));
    }
    for (int e = -320; e <= 308; ++e) {
        // At 1 - 5e-16 the value lies halfway between fifteen nines and the next power of ten; 4.9
        // and 5.1 fall on either side, where the rounding carries or doesn't.
        for (const double at : {1.0, 1 - 5e-16, 1 - 4.9e-16, 1 - 5.1e-16, 5.0, 0.5}) {
            double x = std::pow(10.0, e) * at;
            // Four steps down, then eight values going up: four neighbours below, the value itself
            // and three above. For 5 times 1e308 the product is infinite, so both infinities get
            // into the list too.
            for (int step = 0; step < 4; ++step) x = std::nextafter(x, 0.0);
            for (int step = 0; step < 8; ++step, x = std::nextafter(x, HUGE_VAL)) {
                xs.push_back(x);
                xs.push_back(-x);
            }
        }
    }
    for (double x : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::denorm_min(), 0.0, -0.0})
        xs.push_back(x);
    return xs;
}

TEST_F(WithSeparator, NumTextIsTheHandMadeLayoutForEveryDouble) {
    const std::vector<double> xs = ManyDoubles();
    for (const char* separator : {",", "."}) {
        // NumText takes the separator from this shared setting, the layout by hand from its
        // argument, so both must be given the same one.
        SetDecimalSeparator(separator);
        int differ = 0;
        for (const double x : xs) {
            const std::string text = NumText(x);
            if (text == LaidOutByHand(x, separator)) continue;
            // All differences are counted but only the first five written out, so a broken rule
            // doesn't flood the log.
            if (++differ <= 5)
                ADD_FAILURE() << std::hexfloat << x << ": " << text << " by hand "
                              << LaidOutByHand(x, separator);
        }
        EXPECT_EQ(differ, 0) << "of " << xs.size() << " with " << separator;
    }
}

TEST_F(WithSeparator, NumTextUsesTheLocalesSeparator) {
    SetDecimalSeparator(".");
    EXPECT_EQ(NumText(0.2), "0.2");
    EXPECT_EQ(NumText(1.5e20), "1.5E+20");
    EXPECT_EQ(LocalText("86.60254"), "86.60254");
    SetDecimalSeparator(",");
    // LocalText only swaps the point for the separator; a text without a point, such as 1E-3,
    // stays as it is.
    EXPECT_EQ(LocalText("86.60254"), "86,60254");
    EXPECT_EQ(LocalText("1E-3"), "1E-3");
}

TEST_F(WithSeparator, SmallValuesRoundTripThroughText) {
    for (double x : {0.00001, 0.001, 1e-3, 86.60254, 299792.5, 5e14, 1e-300, 0.005}) {
        SCOPED_TRACE(x);
        // Exact equality holds because these values need no more than 15 significant digits. It
        // would fail for 1.0 / 3, whose fifteen-digit text reads back as a different double.
        EXPECT_EQ(ReadNumber(NumText(x)), x);
    }
}

// A blank stands where a minus would, and another follows the number whatever its sign.
TEST_F(WithSeparator, PrintedNumbersHaveTheirBlanks) {
    EXPECT_EQ(PrintedNumber(5), " 5 ");
    EXPECT_EQ(PrintedNumber(0), " 0 ");
    EXPECT_EQ(PrintedNumber(-3), "-3 ");
    EXPECT_EQ(PrintedNumber(0.5), " 0,5 ");
}

struct CutCase {
    double x;
    // How many decimals are kept.
    int k;
    const char* text;
};

// Rounding would give -3,5 for -3.47 and 5 for 4.99999998. When nothing is left after the cut, as
// with -0.05, the text is 0 without a minus.
constexpr CutCase kCuts[] = {
    {123.4567, 2, "123,45"}, {359.999, 2, "359,99"}, {-3.47, 1, "-3,4"},
    {56.60254, 1, "56,6"},   {86.60254, 1, "86,6"},  {0.0000009, 6, "0"},
    {4.99999998, 6, "4,999999"}, {-0.05, 1, "0"},
};

TEST_F(WithSeparator, CuttingGoesTowardZero) {
    for (const auto& c : kCuts) {
        SCOPED_TRACE(testing::Message() << c.x << " k=" << c.k);
        EXPECT_EQ(CutText(c.x, c.k), c.text);
    }
    // 1e308 times 10^6 is past the largest double, about 1.8e308.
    EXPECT_THROW(CutText(1e308, 6), Failure);
}

struct ReadCase {
    const char* text;
    double value;
};

// Blanks around the number are skipped. A value too small for a double reads as 0, while one too
// large, such as 1e400, is in the table of refused texts below.
constexpr ReadCase kReads[] = {
    {"0", 0},          {"86,60254", 86.60254}, {"86.60254", 86.60254}, {"  5  ", 5},
    {"\t5", 5},        {"-2,5", -2.5},         {"+3", 3},              {"1E-3", 0.001},
    {"1e-3", 0.001},   {"1,5E+20", 1.5e20},    {",5", 0.5},            {"5,", 5},
    {"1E3", 1000},     {"299792,5", 299792.5}, {"0,00001", 0.00001},   {"1e-400", 0},
};

// One separator at most, even when the two kinds are mixed, and no blank inside the number.
constexpr const char* kNotNumbers[] = {
    "",     " ",   "Text17", "1,2,3", "1.2.3", "1,2.3", "--1", "+", ",", "e5", "1e",
    "1e+",  "1 2", "0x10",   "inf",   "nan",   "1e400", "-1e400", "5%", "1 000", "١",
};

TEST(ReadNumber, AcceptsEitherSeparatorAndAnExponent) {
    for (const auto& c : kReads) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadNumber(c.text), c.value);
    }
}

TEST(ReadNumber, RejectsEverythingElse) {
    for (const char* text : kNotNumbers) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadNumber(text), NotANumber);
    }
}

// A look at a text between commands reads as ReadNumber does and leaves
// where the last command's reading stopped, which a refused input points at.
TEST(PeekNumber, ReadsLikeReadNumberAndLeavesTheLastRead) {
    // The first character already stops the reading, so the place remembered is the start of this
    // string. It is a variable so that its characters still exist at the last check.
    const std::string refused = "five";
    EXPECT_THROW(ReadNumber(refused), NotANumber);
    for (const auto& c : kReads) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PeekNumber(c.text), c.value);
    }
    for (const char* text : kNotNumbers) {
        SCOPED_TRACE(text);
        // Where ReadNumber throws, PeekNumber gives an empty optional.
        EXPECT_FALSE(PeekNumber(text).has_value());
    }
    EXPECT_EQ(LastReadText(), refused.data());
}

struct WholeCase {
    const char* text;
    std::int32_t value;
};

// Halves go to the even neighbour: 20,5 to 20 but 21,5 to 22. The lowest value is written as a
// subtraction because 2147483648 doesn't fit an int.
constexpr WholeCase kWholes[] = {
    {"20", 20},   {"20,5", 20},  {"21,5", 22},   {"-0,5", 0},          {"-1,5", -2},
    {"0,4", 0},   {"2,6", 3},    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    {"2147483647,4", 2147483647},
};

// A locale with a separator and digits of its own (ar_EG, fa_IR): what the
// program writes there reads back, and so does what a user types with the
// locale's digits; "," and "." still read as everywhere.
TEST(ReadNumber, TakesTheLocalesOwnSeparatorAndDigits) {
    struct Restore {
        // A destructor puts both settings back even if an exception leaves the test; WithSeparator
        // would restore only the separator.
        ~Restore() {
            SetDecimalSeparator(",");
            SetLocalZeroDigit("");
        }
    } restore;
    // Marks the rows that must be refused. NaN equals nothing, itself included, so the loop asks
    // std::isnan.
    constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* separator;
        const char* zero;
        const char* text;
        double value;
    } cases[] = {
        {"٫", "٠", "86٫60254", 86.60254},  // the default text in ar_EG
        {"٫", "٠", "٨٦٫٦٠٢٥٤", 86.60254},  // typed in Arabic-Indic digits
        {"٫", "٠", "-٥E-٠٣", -0.005},
        {"٫", "٠", " 1٫5 ", 1.5},
        {"٫", "٠", "1,5", 1.5},
        {"٫", "٠", "1.5", 1.5},
        {"٫", "٠", "١٫", 1},  // a trailing separator, as "1,"
        {"٫", "٠", "1٫2٫3", kNotANumber},
        {"٫", "٠", "1٫2.3", kNotANumber},
        {"٫", "٠", "٫", kNotANumber},
        {"٫", "٠", "١E", kNotANumber},
        {"٫", "۰", "۸۶٫۶", 86.6},         // fa_IR's Persian digits
        {"٫", "۰", "٨٦", kNotANumber},   // not fa_IR's digits
        {",", "0", "٨٦", kNotANumber},   // nor ru_RU's
        {",", "0", "86٫6", kNotANumber},
        {".", "", "86.6", 86.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " with " << c.separator << " and " << c.zero);
        SetDecimalSeparator(c.separator);
        SetLocalZeroDigit(c.zero);
        if (std::isnan(c.value)) {
            EXPECT_THROW(ReadNumber(c.text), NotANumber);
        } else {
            EXPECT_EQ(ReadNumber(c.text), c.value);
        }
    }
}

TEST(ReadWhole32, RoundsHalfToEven) {
    for (const auto& c : kWholes) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadWhole32(c.text), c.value);
    }
}

TEST(ReadWhole32, FailsOutsideThe32BitRange) {
    // The first two lie one past each end of the range. 1E10 is a readable number, yet too large a
    // one fails with the same exception as a text that is no number.
    for (const char* text : {"2147483648", "-2147483649", "1E10", "abc", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadWhole32(text), NotANumber);
    }
}

}  // namespace
}  // namespace ruvaru2::core
