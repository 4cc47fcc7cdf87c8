// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/command_line.h"

#include <gtest/gtest.h>

namespace ruvaru2::headless {
namespace {

// Checks how an argument list, given without the program name, becomes run options; no script is
// run. ParseCommandLine gives either a result with the options, the script name and the help and
// version flags, or an empty one with the reason in its error argument. The tests that expect
// success therefore assert the result before they dereference it, and print that reason.
// IsKnownLocale is tested directly, and its refusals appear again as --locale errors in the table
// of bad cases.
TEST(CommandLine, TakesEveryOptionAndTheScript) {
    // Both spellings of a value, and "--" before a script named like an option.
    const std::vector<std::string> spellings[] = {
        {"--locale", "en_US", "--lang", "en", "--pace", "0.5", "--max-steps", "250",
         "--trace-drawing", "run.r2s"},
        {"--locale=en_US", "--lang=en", "--pace=0.5", "--max-steps=250", "--trace-drawing",
         "--", "run.r2s"},
    };
    // Both spellings must give identical results, so they share one set of expectations.
    for (const auto& args : spellings) {
        std::string error;
        const auto line = ParseCommandLine(args, error);
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(line->options.locale, "en_US");
        EXPECT_EQ(line->options.lang, "en");
        EXPECT_EQ(line->options.pace, 0.5);
        EXPECT_EQ(line->options.maxSteps, 250);
        EXPECT_TRUE(line->options.traceDrawing);
        EXPECT_FALSE(line->options.text);
        EXPECT_EQ(line->script, "run.r2s");
        EXPECT_FALSE(line->help || line->version);
    }
    std::string error;
    // Without the leading "--" this argument would switch on text output instead of naming a
    // script.
    const auto dashed = ParseCommandLine({"--", "--text"}, error);
    ASSERT_TRUE(dashed) << error;
    EXPECT_EQ(dashed->script, "--text");
    EXPECT_FALSE(dashed->options.text);
    // A name that is not UTF-8 comes out byte for byte.
    const auto latin = ParseCommandLine({"caf\xe9.r2s"}, error);
    ASSERT_TRUE(latin) << error;
    EXPECT_EQ(latin->script, "caf\xe9.r2s");
}

TEST(CommandLine, HelpAndVersionWinOverTheRest) {
    std::string error;
    // The first element spells out its type because the loop can't deduce one from nested braces
    // alone. In the last list "--max-steps 0" would be refused on its own, so help has to win
    // before values are judged.
    for (const auto& args : {std::vector<std::string>{"--help"}, {"-h", "x.r2s"},
                             {"--max-steps", "0", "--help"}}) {
        const auto line = ParseCommandLine(args, error);
        ASSERT_TRUE(line) << error;
        EXPECT_TRUE(line->help);
    }
    const auto version = ParseCommandLine({"--version"}, error);
    ASSERT_TRUE(version) << error;
    EXPECT_TRUE(version->version);
    // Only the program name and the blank are fixed, so a new version number doesn't break the
    // test.
    EXPECT_TRUE(VersionText().starts_with("ruvaru2-run "));
}

TEST(CommandLine, KnowsTheLocalesQtKnows) {
    // Accepted forms include a bare language, a script part, a hyphen for the underscore, a
    // numeric territory, and a codeset or modifier suffix.
    for (const char* name : {"ru_RU", "en_US", "C", "POSIX", "de", "ar_EG", "fa_IR", "en-US",
                             "sr_Latn_RS", "ru_RU.UTF-8", "de_DE@euro", "es_419"})
        EXPECT_TRUE(IsKnownLocale(name)) << name;
    // A known language doesn't excuse an unknown territory or script, and case counts: "C" is
    // taken, "c" is not.
    for (const char* name : {"", "russian", "xx_YY", "ru_XX", "zz", "c", "ru_RU_RU", "ru RU",
                             "ru_Xxxx_RU", "../ru"})
        EXPECT_FALSE(IsKnownLocale(name)) << name;
}

TEST(CommandLine, DefaultsToStandardInputAndTheUsersLocale) {
    std::string error;
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
        const auto line = ParseCommandLine(args, error);
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(line->script, "-");
        // An empty locale means that the option was not given; an explicit "--locale=" is refused
        // in the table of bad cases.
        EXPECT_EQ(line->options.locale, "");
        EXPECT_EQ(line->options.maxSteps, 100000000);
        EXPECT_EQ(line->options.lang, "ru");
        EXPECT_EQ(line->options.pace, 2);
        EXPECT_FALSE(line->options.traceDrawing);
    }
    // Tested without --trace-drawing, since the two exclude each other.
    const auto text = ParseCommandLine({"--text"}, error);
    ASSERT_TRUE(text) << error;
    EXPECT_TRUE(text->options.text);
}

struct BadCase {
    std::vector<std::string> args;
    // A view is enough because the reasons are string literals, which live as long as the program.
    std::string_view reason;
};

TEST(CommandLine, RejectsWhatUsageDoesNotAllow) {
    // Reasons that end in a full stop have the wording of Qt's QCommandLineParser; the others are
    // the program's own. "inf" reads as a number and is still refused, and "-4" after --max-steps
    // is taken as its value, not as another option.
    const BadCase cases[] = {
        {{"--locale"}, "Missing value after '--locale'."},
        {{"--max-steps"}, "Missing value after '--max-steps'."},
        {{"--locale", "xx_YY"},
         "unknown locale \"xx_YY\"; --locale takes a language code with an optional territory"
         " (ru_RU, en_US, de, ar_EG, ...) or C"},
        {{"--locale="}, "unknown locale \"\"; --locale takes a language code with an optional"
                        " territory (ru_RU, en_US, de, ar_EG, ...) or C"},
        {{"--lang", "de"}, "--lang takes ru or en, not \"de\""},
        {{"--pace", "0"}, "--pace needs a number of seconds above 0, not \"0\""},
        {{"--pace", "-1"}, "--pace needs a number of seconds above 0, not \"-1\""},
        {{"--pace", "inf"}, "--pace needs a number of seconds above 0, not \"inf\""},
        {{"--pace", "2s"}, "--pace needs a number of seconds above 0, not \"2s\""},
        {{"--max-steps", "0"}, "--max-steps needs a whole number of at least 1, not \"0\""},
        {{"--max-steps", "12x"}, "--max-steps needs a whole number of at least 1, not \"12x\""},
        {{"--max-steps", "-4"}, "--max-steps needs a whole number of at least 1, not \"-4\""},
        {{"--trace-drawing", "--text"}, "--trace-drawing and --text exclude each other"},
        {{"--verbose"}, "Unknown option 'verbose'."},
        {{"--text=yes"}, "Unexpected value after '--text'."},
        {{"a.r2s", "b.r2s"}, "only one SCRIPT may be given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "reason=" << c.reason);
        // Declared inside the loop so that a reason left by one case can't satisfy the next.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error));
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
}  // namespace ruvaru2::headless
