#include "headless/command_line.h"

#include <gtest/gtest.h>

namespace ruvaru2::headless {
namespace {

TEST(CommandLine, TakesEveryOptionAndTheScript) {
    std::string error;
    const auto line = ParseCommandLine(
        {"--locale", "en_US", "--max-steps", "250", "--trace-drawing", "run.r2s"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->options.locale, "en_US");
    EXPECT_EQ(line->options.maxSteps, 250);
    EXPECT_TRUE(line->options.traceDrawing);
    EXPECT_FALSE(line->options.text);
    EXPECT_EQ(line->script, "run.r2s");
}

TEST(CommandLine, DefaultsToStandardInputAndTheUsersLocale) {
    std::string error;
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
        const auto line = ParseCommandLine(args, error);
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(line->script, "-");
        EXPECT_EQ(line->options.locale, "");
        EXPECT_EQ(line->options.maxSteps, 100000000);
        EXPECT_FALSE(line->options.traceDrawing);
    }
    const auto text = ParseCommandLine({"--text"}, error);
    ASSERT_TRUE(text) << error;
    EXPECT_TRUE(text->options.text);
}

struct BadCase {
    std::vector<std::string> args;
    std::string_view reason;
};

TEST(CommandLine, RejectsWhatUsageDoesNotAllow) {
    const BadCase cases[] = {
        {{"--locale"}, "--locale needs a value"},
        {{"--max-steps"}, "--max-steps needs a value"},
        {{"--max-steps", "0"}, "--max-steps needs a whole number of at least 1, not \"0\""},
        {{"--max-steps", "12x"}, "--max-steps needs a whole number of at least 1, not \"12x\""},
        {{"--max-steps", "-4"}, "--max-steps needs a whole number of at least 1, not \"-4\""},
        {{"--trace-drawing", "--text"}, "--trace-drawing and --text exclude each other"},
        {{"--verbose"}, "unknown option --verbose"},
        {{"a.r2s", "b.r2s"}, "only one SCRIPT may be given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "reason=" << c.reason);
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error));
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
}  // namespace ruvaru2::headless
