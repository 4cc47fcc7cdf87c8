// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_command_line.h"

#include <gtest/gtest.h>

namespace ruvaru2::ui {
namespace {

// Checks how ParseDesktopCommandLine divides one argument list between the program, which takes
// the file, language, help and version, and Qt, which gets its own options back as a list.
// Accepted lines are tables of an input with the parts expected from it; refusals are told by the
// exact text in the error field, which stays empty on success.
struct Case {
    std::vector<std::string> argv;
    std::string file;
    std::vector<std::string> qt;
};

TEST(DesktopCommandLine, QtTakesItsOptionsAndTheProgramTheFile) {
    // The program name stays first in Qt's list. An option's value must go with it: were "Windows"
    // after "-style" left over, it would be taken as the file. The form "--style=Windows" reaches
    // Qt as two arguments, "-style" and "Windows". The byte \xe9 alone is not valid UTF-8, so that
    // name must come through byte for byte.
    const Case cases[] = {
        {{"ruvaru2"}, "", {"ruvaru2"}},
        {{"ruvaru2", "lesson.r2s"}, "lesson.r2s", {"ruvaru2"}},
        {{"ruvaru2", "-style", "Windows", "lesson.r2s"}, "lesson.r2s",
         {"ruvaru2", "-style", "Windows"}},
        {{"ruvaru2", "--style=Windows", "-reverse", "x.r2s"}, "x.r2s",
         {"ruvaru2", "-style", "Windows", "-reverse"}},
        // After "--" a file may look like an option, and Qt never sees it.
        {{"ruvaru2", "-platform", "xcb", "--", "-style"},
         "-style",
         {"ruvaru2", "-platform", "xcb"}},
        {{"ruvaru2", "caf\xe9.r2s"}, "caf\xe9.r2s", {"ruvaru2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "file=" << c.file);
        const DesktopCommandLine line = ParseDesktopCommandLine(c.argv);
        EXPECT_EQ(line.error, "");
        EXPECT_FALSE(line.help || line.version);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.qtArguments, c.qt);
    }
}

TEST(DesktopCommandLine, HelpVersionAndRefusals) {
    EXPECT_TRUE(ParseDesktopCommandLine({"ruvaru2", "--help"}).help);
    EXPECT_TRUE(ParseDesktopCommandLine({"ruvaru2", "-h"}).help);
    EXPECT_TRUE(ParseDesktopCommandLine({"ruvaru2", "--version"}).version);
    // An unknown option is named without its dashes, a missing value with the dash.
    EXPECT_EQ(ParseDesktopCommandLine({"ruvaru2", "--frobnicate"}).error,
              "Unknown option 'frobnicate'.");
    EXPECT_EQ(ParseDesktopCommandLine({"ruvaru2", "-style"}).error,
              "Missing value after '-style'.");
    EXPECT_EQ(ParseDesktopCommandLine({"ruvaru2", "a.r2s", "b.r2s"}).error,
              "only one FILE may be given");
    // Only the start is compared, so a new version number does not break the test.
    EXPECT_TRUE(DesktopVersionText().starts_with("ruvaru2 "));
}

TEST(DesktopCommandLine, LangNamesRussianOrEnglishOnly) {
    // The value is matched by case, so "EN" is refused, and lang still holds the refused text
    // beside the error.
    const struct {
        std::vector<std::string> argv;
        std::string lang, error;
    } cases[] = {
        {{"ruvaru2"}, "", ""},
        {{"ruvaru2", "--lang", "en"}, "en", ""},
        {{"ruvaru2", "-lang", "ru", "x.r2s"}, "ru", ""},
        {{"ruvaru2", "--lang=de"}, "de", "--lang takes ru or en, not \"de\""},
        {{"ruvaru2", "--lang", "EN"}, "EN", "--lang takes ru or en, not \"EN\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const DesktopCommandLine line = ParseDesktopCommandLine(c.argv);
        EXPECT_EQ(line.lang, c.lang);
        EXPECT_EQ(line.error, c.error);
        // Qt never sees the program's own option.
        EXPECT_EQ(line.qtArguments, std::vector<std::string>{"ruvaru2"});
    }
}

}  // namespace
}  // namespace ruvaru2::ui
