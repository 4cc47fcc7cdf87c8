// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvaru2::tests {
namespace {

// Pins down the JSON reader that the other tests use to check the program's output. Literal text
// goes through ParseJson, and the resulting Json is then queried by key, by index or as a scalar.
// Bad text and a query of the wrong kind both have to throw JsonError, so a faulty record makes a
// test fail instead of passing as a default value.
TEST(JsonReader, ReadsNestedValuesWithTheirTypes) {
    const Json v = ParseJson(
        R"( {"op":"state","n":42,"x":-1.5e3,"ok":true,"no":false,"z":null,)"
        R"("a":[1,[2,3],{}],"o":{"k":"v"}} )");
    EXPECT_EQ(v["op"].Str(), "state");
    EXPECT_EQ(v["n"].Int(), 42);
    EXPECT_TRUE(v["n"].IsInteger());
    EXPECT_FALSE(v["x"].IsInteger());
    EXPECT_EQ(v["x"].Num(), -1500);
    // The source spelling is kept beside the value, which is how Dump below can give back -1.5e3
    // and not -1500.
    EXPECT_EQ(v["x"].NumberText(), "-1.5e3");
    EXPECT_TRUE(v["ok"].Bool());
    EXPECT_FALSE(v["no"].Bool());
    EXPECT_TRUE(v["z"].IsNull());
    EXPECT_EQ(v["a"].size(), 3u);
    EXPECT_EQ(v["a"][1][1].Int(), 3);
    EXPECT_EQ(v["a"][2].size(), 0u);
    EXPECT_EQ(v["o"]["k"].Str(), "v");
    EXPECT_TRUE(v.Has("o"));
    EXPECT_FALSE(v.Has("missing"));
    EXPECT_EQ(v.Members()[0].first, "op");
    EXPECT_EQ(v.Dump(), R"({"op":"state","n":42,"x":-1.5e3,"ok":true,"no":false,"z":null,)"
                        R"("a":[1,[2,3],{}],"o":{"k":"v"}})");
}

TEST(JsonReader, DecodesEscapesToUtf8) {
    EXPECT_EQ(ParseJson(R"("\"\\\/\b\f\n\r\t")").Str(), "\"\\/\b\f\n\r\t");
    EXPECT_EQ(ParseJson(R"("\u00e9\u041e\u20ac")").Str(), "é\u041e€");
    // A surrogate pair joins into one code point: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, four
    // bytes in UTF-8.
    EXPECT_EQ(ParseJson(R"("\ud83d\ude00")").Str(), "\xF0\x9F\x98\x80");
    // The count is explicit because a "\0" literal alone would convert to an empty string.
    EXPECT_EQ(ParseJson(R"("\u0000")").Str(), std::string(1, '\0'));
}

TEST(JsonReader, NumTakesTheNonFiniteStrings) {
    const Json v = ParseJson(R"(["NaN","Infinity","-Infinity",2])");
    EXPECT_TRUE(std::isnan(v[0].Num()));
    EXPECT_EQ(v[1].Num(), INFINITY);
    EXPECT_EQ(v[2].Num(), -INFINITY);
    EXPECT_EQ(v.Nums()[3], 2);
    EXPECT_THROW(ParseJson(R"("nan")").Num(), JsonError);
}

TEST(JsonReader, RejectsMalformedText) {
    // The last row holds a lone high surrogate, a raw line break inside a string and a number too
    // large for a double.
    const char* cases[] = {
        "",      "{",        "[1,]",      "{\"a\" 1}", "{a:1}",   "01",      "1.",     ".5",
        "-",     "1e",       "tru",       "\"open",    "\"\\x\"", "\"\\u12\"", "[1] 2",
        "\"\\ud800\"", "\"a\nb\"", "1e999",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(testing::Message() << "text=" << text);
        EXPECT_THROW(ParseJson(text), JsonError);
    }
}

TEST(JsonReader, WrongUseIsAnErrorNotGarbage) {
    const Json v = ParseJson(R"({"s":"x","n":1.5,"a":[1]})");
    EXPECT_THROW(v["s"].Num(), JsonError);
    // 1.5 is a number but not a whole one: Int has to refuse it, not cut it to 1.
    EXPECT_THROW(v["n"].Int(), JsonError);
    EXPECT_THROW(v["n"].Str(), JsonError);
    EXPECT_THROW(v["missing"], JsonError);
    // Index 1 is one past the end of the one-element array.
    EXPECT_THROW(v["a"][1], JsonError);
    EXPECT_THROW(v["a"]["k"], JsonError);
}

}  // namespace
}  // namespace ruvaru2::tests
