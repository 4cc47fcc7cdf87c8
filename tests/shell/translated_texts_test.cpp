// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows goes through the translation hook at the
// moment it is shown: with a translator installed, nothing reaches a message
// box, a question, a label or the report panel untranslated.

#include <gtest/gtest.h>

#include <string>

#include "core/translate.h"
#include "shell/guide.h"
#include "support/run_trace.h"

#include "support/scenarios.h"

namespace ruvaru2::tests {
namespace {

// Marks what it translated, so an untranslated text stands out.
std::string Marked(const char* context, const char* source) {
    return std::string("<") + context + ":" + source + ">";
}

class WithMarkingTranslator : public ::testing::Test {
protected:
    void SetUp() override { core::SetTranslator(Marked); }
    void TearDown() override { core::SetTranslator(nullptr); }
};

bool IsMarked(const std::string& text) {
    return text.size() > 9 && text.rfind("<Ruvaru2:", 0) == 0 && text.back() == '>';
}

TEST_F(WithMarkingTranslator, MessagesQuestionsAndCaptionsAreTranslatedWhenShown) {
    const RunTrace t = RunScriptText(
        // The set-up fails on its input, the start on its period, the picture's
        // save on its name; a run is asked to go on.
        "set Text18 x\nclick Command13\n"
        "set Text18 5\nset Text9 x\nclick Command1\nset Text9 1E-3\n"
        "set Text21 no/such/dir/x\nclick Command6\n"
        "click Option5\nclick Command9\ndump fields\n"
        "click Form3.Command2\n"
        "set Text18 0.5\nclick Command13\n");
    ASSERT_EQ(t.status, headless::kRanToEnd) << t.err;
    int boxes = 0;
    for (const char* op : {"message", "ask"}) {
        for (const Json& r : t.Records(op)) {
            EXPECT_TRUE(IsMarked(r["title"].Str())) << r.Dump();
            EXPECT_TRUE(IsMarked(r["text"].Str())) << r.Dump();
            ++boxes;
        }
    }
    EXPECT_GE(boxes, 3);
    for (const Json& fields : t.Records("fields"))
        for (const auto& [name, caption] : fields["labels"].Members())
            EXPECT_TRUE(IsMarked(caption.Str())) << fields["form"].Str() << "." << name;
}

TEST_F(WithMarkingTranslator, TheReportsFixedWordsAreTranslatedAndItsNumbersKept) {
    const RunTrace t =
        RunScriptText(Scenario("default_two_periods"));
    ASSERT_EQ(t.status, headless::kRanToEnd) << t.err;
    const std::string report = t.ReportText();
    for (const char* piece :
         {"<Ruvaru2:        1- приемник  2- источник  i - нимер условного периода>\r\n",
          " T00=  5<Ruvaru2:    - условный период колебаний>\r\n",
          "<Ruvaru2:             обрабатываем сигналы условного периода № >1\r\n",
          "<Ruvaru2: отклонение скорости приемника Qn1(>1) = ",
          "<Ruvaru2:№ периода      угол       наблюдаемая частота     расчетная частота >\r\n"})
        EXPECT_NE(report.find(piece), std::string::npos) << piece;
}

TEST_F(WithMarkingTranslator, TheAboutLinesAreTranslated) {
    EXPECT_TRUE(IsMarked(shell::GuideTitleLine()));
    EXPECT_EQ(shell::GuideAboutLines().rfind("<Ruvaru2:Ruvaru2> ", 0), 0u);
}

}  // namespace
}  // namespace ruvaru2::tests
