// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/echo.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvaru2::core {
namespace {

// Feeds raw bytes to Visible, Quoted and Echoed and compares the text they give back. Control
// bytes other than a newline come out as \x and two upper-case hex digits. Other UTF-8 text stays
// as it is, and so do bytes that form no UTF-8.
struct VisibleCase {
    std::string text, expected;
};

TEST(Visible, ControlBytesComeOutAsHexAndTheRestAsItStands) {
    const VisibleCase cases[] = {
        {"plain text", "plain text"},
        {"\x1b]0;PWNED\x07\x1b[2J", "\\x1B]0;PWNED\\x07\\x1B[2J"},
        {"a\tb\rc\x7f", "a\\x09b\\x0Dc\\x7F"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"two\nlines", "two\nlines"},
        // The C1 control CSI as UTF-8, which some terminals obey.
        {"\xc2\x9b" "2J", "\\xC2\\x9B2J"},
        {"Привет, ½ \xc2\xa0", "Привет, ½ \xc2\xa0"},
        {"\xff\xfe", "\xff\xfe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Visible(c.text), c.expected);
    }
}

TEST(Quoted, EscapesAndCutsLongInputOnTheRawBytes) {
    EXPECT_EQ(Quoted("a\x1b"), "\"a\\x1B\"");
    // The escape byte is the last of the kEchoBytes raw bytes kept, so it shows whole before the
    // ellipsis; the count covers the raw input, kEchoBytes + 50.
    const std::string longLine = std::string(kEchoBytes - 1, 'x') + "\x1b" + std::string(50, 'y');
    EXPECT_EQ(Quoted(longLine),
              "\"" + std::string(kEchoBytes - 1, 'x') + "\\x1B…\" (" +
                  std::to_string(longLine.size()) + " bytes)");
    EXPECT_EQ(Echoed("dir/\x1b[2J.png"), "dir/\\x1B[2J.png");
}

}  // namespace
}  // namespace ruvaru2::core
