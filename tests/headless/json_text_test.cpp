// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/json.h"

namespace ruvaru2::headless {
namespace {

using tests::Json;
using tests::ParseJson;

// Checks the writer of JSON text: numbers, integers, escaped strings and whole objects. NumberText
// and StringText wrap the append functions so that a result can be compared as a value. Output is
// compared with exact text, and where the value must survive it is also read back through
// ParseJson, so writer and reader have to agree.
std::string NumberText(double x) {
    std::string s;
    AppendJsonNumber(s, x);
    return s;
}

std::string StringText(std::string_view text) {
    std::string s;
    AppendJsonString(s, text);
    return s;
}

TEST(JsonNumber, ReadsBackAsTheSameDouble) {
    // The values strain the digits: 0.30000000000000004 is the double next to 0.3, 5e-324 is the
    // smallest positive one, and max() the largest finite one.
    const double cases[] = {
        0.1, 1.0 / 3, 86.60254, 180 / 3.14159265359, 0.30000000000000004, 162.028540000004,
        1e-300, 5e-324, std::numeric_limits<double>::max(), -2.5e-8, 1e21, 123456789012345678.0,
    };
    for (double x : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << NumberText(x));
        const Json v = ParseJson(NumberText(x));
        ASSERT_TRUE(v.IsNumber());
        // Exact on purpose: losing the last bit of the double must fail.
        EXPECT_EQ(v.Num(), x);
    }
}

TEST(JsonNumber, IsTheShortestFormAndKeepsTheSignOfZero) {
    EXPECT_EQ(NumberText(0.2), "0.2");
    EXPECT_EQ(NumberText(5), "5");
    EXPECT_EQ(NumberText(-17.5), "-17.5");
    EXPECT_EQ(NumberText(-0.0), "-0");
    // -0.0 == 0.0 holds, so comparing values would miss a lost sign; signbit sees it.
    EXPECT_TRUE(std::signbit(ParseJson(NumberText(-0.0)).Num()));
}

TEST(JsonNumber, NaNAndInfinitiesAreStrings) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberText(std::nan("")), "\"NaN\"");
    // NaN has a sign bit too, and it must not reach the text.
    EXPECT_EQ(NumberText(-std::nan("")), "\"NaN\"");
    EXPECT_EQ(NumberText(kInf), "\"Infinity\"");
    EXPECT_EQ(NumberText(-kInf), "\"-Infinity\"");
}

TEST(JsonInteger, HasNoFractionOrExponent) {
    std::string s;
    AppendJsonInteger(s, 2147483647);
    // Both integers go into one string, which shows that the call appends and keeps what is there.
    s += ' ';
    AppendJsonInteger(s, -32768);
    EXPECT_EQ(s, "2147483647 -32768");
}

struct StringCase {
    std::string_view text;
    std::string_view json;
};

TEST(JsonString, EscapesWhatJsonRequires) {
    // The explicit length 5 keeps the NUL inside the view. The last rows test the edges of the
    // escaped ranges: U+2028 and U+2029 are escaped, while their neighbours U+2027 and U+202A pass
    // unchanged.
    const StringCase cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"line\r\nnext", R"("line\r\nnext")"},
        {"tab\there", R"("tab\there")"},
        {std::string_view("nul\0x", 5), R"("nul\u0000x")"},
        {"\x1f\x7f", R"("\u001f\u007f")"},
        {"Очистить № €", "\"Очистить № €\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {"a\u2028b\u2029c", R"("a\u2028b\u2029c")"},
        {"\u0085\u0080\u009f\u00a0", "\"\\u0085\\u0080\\u009f\u00a0\""},  // C1, then NBSP as is
        {"\u2027\u202a", "\"\u2027\u202a\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "json=" << c.json);
        EXPECT_EQ(StringText(c.text), c.json);
        EXPECT_EQ(ParseJson(StringText(c.text)).Str(), c.text);
    }
}

TEST(JsonString, ReplacesBytesThatAreNotUtf8) {
    // Each bad byte gives one U+FFFD: the cut E2 82 before x gives two, and x itself survives. The
    // literals are split because a hex escape would otherwise take in a following b.
    const StringCase cases[] = {
        {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},                 // never a UTF-8 byte
        {"\xD0", "\"\xEF\xBF\xBD\""},                           // cut sequence at the end
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},           // overlong "/"
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
        {"\xE2\x82" "x", "\"\xEF\xBF\xBD\xEF\xBF\xBD" "x\""},    // interrupted sequence
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "json=" << c.json);
        // There is no reading back here, since the replacement has changed the text.
        EXPECT_EQ(StringText(c.text), c.json);
    }
}

TEST(JsonObject, WritesMembersInOrder) {
    JsonObject r;
    // Raw puts its text in without quotes or escapes, so the caller must pass finished JSON.
    r.Str("op", "point").Num("x", 0.5).Int("n", -3).Bool("open", false).Raw("rgb", "[1,0,0]");
    EXPECT_EQ(r.Text(), R"({"op":"point","x":0.5,"n":-3,"open":false,"rgb":[1,0,0]})");
    EXPECT_EQ(JsonObject().Text(), "{}");
}

}  // namespace
}  // namespace ruvaru2::headless
