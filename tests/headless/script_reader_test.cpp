// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless/run_script.h"
#include "headless/script_reader.h"
#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

using headless::ScriptReader;
using headless::ScriptTooLong;

// Also checks, for each line read, that Number() is the 1-based number of the line Next has just
// given.
std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    ScriptReader reader(in);
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) {
        lines.push_back(line);
        EXPECT_EQ(reader.Number(), int(lines.size()));
    }
    return lines;
}

// In the mixed case CR LF counts as one end, the lone CR then ends an empty line, the second LF
// ends another, and "c" needs no end. Literals are split before "b" and "a" because those letters
// would be read as further hex digits of the escape.
TEST(ScriptReader, EveryKindOfLineEndEndsALine) {
    using L = std::vector<std::string>;
    const struct {
        const char* what;
        std::string text;
        L lines;
    } cases[] = {
        {"LF", "a\nb\n", L{"a", "b"}},
        {"CR LF", "a\r\nb\r\n", L{"a", "b"}},
        {"CR alone", "a\rb\r", L{"a", "b"}},
        {"mixed", "a\r\n\rb\n\nc", L{"a", "", "b", "", "c"}},
        {"no end at the end", "a\nb", L{"a", "b"}},
        {"empty", "", L{}},
        {"byte order mark", "\xEF\xBB\xBFset Text1 5\r\n", L{"set Text1 5"}},
        {"a mark on line 2 stays", "a\n\xEF\xBB\xBF" "b", L{"a", "\xEF\xBB\xBF" "b"}},
        {"half a mark stays", "\xEF\xBB" "a", L{"\xEF\xBB" "a"}},
        {"a NUL is a byte", std::string("a\0b", 3), L{std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lines(c.text), c.lines);
    }
}

TEST(ScriptReader, ALineOrAScriptPastItsBoundStopsWithTheLineNumber) {
    {
        std::istringstream in("ok\n" + std::string(11, 'x') + "\n");
        ScriptReader reader(in, 10);
        std::string line;
        ASSERT_TRUE(reader.Next(line));
        EXPECT_THROW(reader.Next(line), ScriptTooLong);
        // The number is that of the line being read when the bound was passed, not of the last
        // complete one.
        EXPECT_EQ(reader.Number(), 2);
    }
    {
        std::istringstream in(std::string(10, 'x') + "\n");  // exactly the bound
        ScriptReader reader(in, 10);
        std::string line;
        ASSERT_TRUE(reader.Next(line));
        EXPECT_EQ(line.size(), 10u);
    }
    {
        // The first two lines take 4 of the 5 bytes allowed. "c" is the fifth, so the third call
        // passes the bound while no line comes near its own limit of 10.
        std::istringstream in("a\nb\nc\nd\n");
        ScriptReader reader(in, 10, 5);
        std::string line;
        ASSERT_TRUE(reader.Next(line));
        ASSERT_TRUE(reader.Next(line));
        try {
            reader.Next(line);
            ADD_FAILURE() << "read past the bound";
        } catch (const ScriptTooLong& e) {
            EXPECT_STREQ(e.what(), "the script is longer than 5 bytes");
        }
        EXPECT_EQ(reader.Number(), 3);
    }
}

// A stream that never ends and never breaks a line, as /dev/zero.
class Endless : public std::streambuf {
protected:
    // Hands out the same block of zeros again each time it is used up. The 0 returned is the
    // block's first character, as underflow must give, and never the end-of-file value.
    int_type underflow() override {
        setg(block_, block_, block_ + sizeof block_);
        return 0;
    }

private:
    char block_[4096] = {};
};

// The stream has no end, so this test finishes only because the reader stops at its default line
// bound.
TEST(Script, AnEndlessLineEndsAtTheBoundAsAScriptError) {
    Endless zeros;
    std::istream script(&zeros);
    std::ostringstream out, err;
    EXPECT_EQ(headless::RunScript(script, out, err, TestOptions()), headless::kScriptError);
    EXPECT_EQ(err.str(), "line 1: the line is longer than 1 MiB (1048576 bytes)\n");
    EXPECT_EQ(out.str(), "");
}

TEST(Script, ByteOrderMarkAndLoneCarriageReturnsRunEveryLine) {
    const RunTrace t = RunScriptText("\xEF\xBB\xBFset Text18 5\rclick Command13\rdump state\r");
    ASSERT_EQ(t.status, headless::kRanToEnd) << t.err;
    EXPECT_EQ(t.Last("state")["T00"].Num(), 5);
    const RunTrace numbered = RunScriptText("\xEF\xBB\xBF# one\r\r\njump\r");
    EXPECT_EQ(numbered.err, "line 3: unknown command \"jump\"\n");
}

}  // namespace
}  // namespace ruvaru2::tests
