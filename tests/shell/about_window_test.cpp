// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/guide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/run_script.h"
#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

// Joins the window records one to a line, so that a single string comparison checks their number,
// order and contents together.
std::string WindowRecords(const RunTrace& t) {
    std::string records;
    for (const Json& r : t.Records("window")) records += r.Dump() + "\n";
    return records;
}

TEST(AboutWindow, OpensWithTheGuide) {
    const RunTrace t = RunScriptText("click Command8\ndump fields\n");
    ASSERT_EQ(t.status, headless::kRanToEnd) << t.err;
    EXPECT_EQ(WindowRecords(t), "{\"op\":\"window\",\"form\":\"Form2\",\"open\":true}\n");
    const std::vector<Json> fields = t.Records("fields");
    // Stops the test before fields[1] is read if there are fewer records. The dump writes one
    // record per form, and the guide's form comes second.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1]["form"].Str(), "Form2");
    EXPECT_EQ(fields[1]["texts"]["Text1"].Str(), shell::GuideText());
}

TEST(AboutWindow, OpeningAgainKeepsItsTextAndClosingRebuildsIt) {
    // The user's edit of the text shows whether the window was loaded again.
    const RunTrace t = RunScriptText(
        "click Command8\n"
        "set Form2.Text1 заметка\n"
        "click Command8\n"
        "dump fields\n"
        "click Form2.Command1\n"
        "click Command8\n"
        "dump fields\n");
    ASSERT_EQ(t.status, headless::kRanToEnd) << t.err;
    // Command8 is clicked three times but gives two opening records, because the second click
    // finds the window already open.
    EXPECT_EQ(WindowRecords(t),
              "{\"op\":\"window\",\"form\":\"Form2\",\"open\":true}\n"
              "{\"op\":\"window\",\"form\":\"Form2\",\"open\":false}\n"
              "{\"op\":\"window\",\"form\":\"Form2\",\"open\":true}\n");
    std::vector<std::string> texts;
    // Each dump also holds a record for another form, so the filter leaves one text per dump: the
    // edited one first, then the rebuilt one.
    for (const Json& f : t.Records("fields"))
        if (f["form"].Str() == "Form2") texts.push_back(f["texts"]["Text1"].Str());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "заметка");
    EXPECT_EQ(texts[1], shell::GuideText());
}

}  // namespace
}  // namespace ruvaru2::tests
