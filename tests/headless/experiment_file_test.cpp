// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files: what "save experiment" writes, that running it brings the
// inputs back, and which lines opening one takes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <QLocale>

#include "core/checked.h"
#include "core/forms.h"
#include "core/window_fields.h"
#include "core/num_text.h"
#include "headless/run_script.h"
#include "shell/experiment_file.h"
#include "support/run_trace.h"

#include "support/read_file.h"

namespace ruvaru2::tests {
namespace {

using headless::kRanToEnd;
using headless::kScriptError;

// The fields record without the display fields, which a file does not carry.
std::string Inputs(const Json& fields) {
    std::string out;
    for (const auto& [name, text] : fields["texts"].Members())
        if (core::IsInputField(name)) out += name + "=" + text.Str() + "\n";
    return out + fields["checks"].Dump() + "\n" + fields["options"].Dump() + "\n";
}

TEST(SaveExperiment, TheDefaultsAsAScript) {
    ScratchDir dir;
    const auto file = dir / "lesson.r2s";
    const RunTrace t = RunScriptText("save experiment " + file.string() + "\n");
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_EQ(t.Last("saved").Dump(),
              R"({"op":"saved","canvas":"experiment","file":")" + file.string() + R"("})");
    EXPECT_EQ(ReadFile(file),
              "# Ruvaru2: исходные данные опыта\n"
              "decimal ,\n"
              "click Option2\nclick Option4\nclick Option6\n"
              "check Check1\nuncheck Check2\nuncheck Check3\ncheck Check4\n"
              "set Text1 86,60254\nset Text2 50\nset Text3 6\nset Text4 10\nset Text5 50\n"
              "set Text6 0\nset Text7 0\nset Text8 0\nset Text9 1E-3\nset Text10 20\n"
              "set Text12 20\nset Text18 5\nset Text19 5\nset Text21 1\nset Text22 0\n"
              "set Text23 0\n");
}

// Changed from every default, in ways a replay could lose: a preset that
// also flips the unit, a factor check box that clears the other one, blanks
// around a text, an empty text, a text that is no number.
TEST(SaveExperiment, RunningTheFileGivesTheSameInputs) {
    ScratchDir dir;
    const auto file = dir / "lesson.r2s";
    const RunTrace saved = RunScriptText(
        "click Command11\n"       // "свет": km, other texts
        "click Option1\nclick Option7\n"
        "uncheck Check1\ncheck Check3\ncheck Check2\nuncheck Check4\n"
        "set Text1  12,5 \nset Text21\nset Text9 abc\nset Text22 #3\n"
        "dump fields\n"
        "save experiment " + file.string() + "\n");
    ASSERT_EQ(saved.status, kRanToEnd) << saved.err;
    const std::string before = Inputs(saved.Last("fields"));
    // Guards the test itself: if the script above left the defaults in place, the comparisons
    // below would prove nothing.
    ASSERT_NE(before, Inputs(RunScriptText("dump fields\n").Last("fields")));

    // Read as a script from a fresh start, and as the tail of a longer one.
    const RunTrace replayed = RunScriptText(ReadFile(file) + "dump fields\n");
    ASSERT_EQ(replayed.status, kRanToEnd) << replayed.err;
    EXPECT_EQ(Inputs(replayed.Last("fields")), before);
    // The other preset, Check3 and Option5 come first, so the file has to override settings
    // already made and not merely fill in a fresh start.
    const RunTrace over = RunScriptText("click Command10\ncheck Check3\nclick Option5\n" +
                                        ReadFile(file) + "dump fields\n");
    EXPECT_EQ(Inputs(over.Last("fields")), before);
    // No line of the file sets this label and Inputs leaves it out, so its kilometre text shows
    // that the replay also brought back what follows from the unit option.
    EXPECT_EQ(replayed.Last("fields")["labels"]["Label14"].Str(), "ML,км/см");
}

headless::RunOptions InLocale(const char* locale) {
    headless::RunOptions options = TestOptions();
    options.locale = locale;
    return options;
}

// A lesson saved in one locale and opened in another, as a script and as the
// desktop opens it: every number field holds the same number, written with
// the reader's separator; a text that is no number is kept as typed.
TEST(ExperimentAcrossLocales, LoadsWithTheSameNumbersUnderEveryOtherLocale) {
    const char* locales[] = {"ar_EG", "ru_RU", "C"};
    const std::string changes =
        "set Text1  12{}5 \nset Text2 0{}25\nset Text9 1{}5E-3\nset Text10 7\nset Text22 x{}y\n";
    ScratchDir dir;
    for (const char* saver : locales) {
        const std::string separator = QLocale(saver).decimalPoint().toStdString();
        std::string typed = changes;
        for (std::size_t at; (at = typed.find("{}")) != std::string::npos;)
            typed.replace(at, 2, separator);
        const auto file = dir / (std::string(saver) + ".r2s");
        const RunTrace saved =
            RunScriptText(typed + "dump fields\nsave experiment " + file.string() + "\n", InLocale(saver));
        ASSERT_EQ(saved.status, kRanToEnd) << saved.err;
        EXPECT_EQ(ReadFile(file).substr(0, ReadFile(file).find("click")),
                  "# Ruvaru2: исходные данные опыта\ndecimal " + separator + "\n");
        const Json& before = saved.Last("fields")["texts"];
        for (const char* reader : locales) {
            if (std::string_view(reader) == saver) continue;
            SCOPED_TRACE(std::string(saver) + " read in " + reader);
            const RunTrace loaded = RunScriptText(ReadFile(file) + "dump fields\n", InLocale(reader));
            ASSERT_EQ(loaded.status, kRanToEnd) << loaded.err;
            // The desktop's way: the file read under the reader's separator.
            const auto opened = shell::ReadExperimentFile(file.string());
            ASSERT_EQ(opened.error, "");
            const std::string own = QLocale(reader).decimalPoint().toStdString();
            for (const auto& [name, text] : loaded.Last("fields")["texts"].Members()) {
                if (!core::IsInputField(name)) continue;
                SCOPED_TRACE(name + "=" + text.Str());
                std::string fromFile;
                for (const auto& step : opened.steps)
                    if (step.control == name) fromFile = step.text;
                EXPECT_EQ(fromFile, text.Str());
                const std::string old = before[name].Str();
                if (name == "Text22") {
                    EXPECT_EQ(text.Str(), "x" + separator + "y");
                    continue;
                }
                core::SetDecimalSeparator(separator);
                const double number = core::ReadNumber(old);
                core::SetDecimalSeparator(own);
                EXPECT_EQ(core::ReadNumber(text.Str()), number);
                EXPECT_EQ(text.Str().find(separator == own ? "\x01" : separator), std::string::npos);
            }
        }
    }
}

// "decimal C" as a script line: which texts after it change, and which lines
// are no decimal line.
TEST(DecimalCommand, GivesNumbersTheLocalesSeparatorAndLeavesOtherTexts) {
    const struct {
        const char* locale;
        const char* script;
        const char* text;  // Text1 as the fields record shows it
    } cases[] = {
        {"ru_RU", "decimal .\nset Text1 12.5", "12,5"},
        {"ru_RU", "decimal .\nset Text1  -1.5E-3 ", " -1,5E-3 "},
        {"ru_RU", "decimal .\nset Text1 1.2.3", "1.2.3"},
        {"ru_RU", "decimal .\nset Text1 abc.def", "abc.def"},
        {"ru_RU", "decimal .\nset Text1 7", "7"},
        {"ru_RU", "decimal ,\nset Text1 12,5", "12,5"},
        {"ru_RU", "set Text1 12.5", "12.5"},  // no decimal line: as today
        {"C", "decimal \u066b\nset Text1 2\u066b5", "2.5"},
        {"C", "decimal ,\nset Text1 0,25\ndecimal .\nset Text2 1,5", "0.25"},
        {"ar_EG", "decimal .\nset Text1 3.75", "3\u066b75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.script);
        const RunTrace t = RunScriptText(std::string(c.script) + "\ndump fields\n", InLocale(c.locale));
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_EQ(t.Last("fields")["texts"]["Text1"].Str(), c.text);
    }
    for (const char* line : {"decimal", "decimal ab", "decimal 5", "decimal , ."}) {
        SCOPED_TRACE(line);
        const RunTrace t = RunScriptText(std::string(line) + "\n");
        EXPECT_EQ(t.status, kScriptError);
        EXPECT_EQ(t.err, "line 1: expected \"decimal C\" with one character C\n");
        const auto read = shell::ReadExperiment(std::string(line) + "\n");
        EXPECT_NE(read.error, "");
    }
}

TEST(SaveExperiment, NeedsAFileAndReportsWhyItCannotWrite) {
    ScratchDir dir;
    const RunTrace t =
        RunScriptText("save experiment " + (dir / "no/such/dir/x.r2s").string() + "\n");
    EXPECT_EQ(t.status, kScriptError);
    EXPECT_NE(t.err.find("line 1: cannot save"), std::string::npos) << t.err;
    EXPECT_NE(t.err.find("нет такого файла или каталога"), std::string::npos) << t.err;
    EXPECT_TRUE(t.Records("saved").empty());
}

// The field is named by its label, as the window shows it, not by its
// control name; the scale's label carries its own unit.
TEST(SaveExperiment, RefusesAFieldNoLineCanCarry) {
    const struct {
        const char* field;
        const char* label;
    } cases[] = {{"Text5", "Y1n"}, {"Text19", "ML, м/см"}};
    for (const auto& c : cases) {
        core::Form1 form;
        for (const core::Control& control : form.Controls())
            if (std::string_view(control.name) == c.field) control.text->text = "1\n2";
        try {
            shell::ExperimentScript(form);
            ADD_FAILURE() << c.field << ": a line break was written";
        } catch (const core::Failure& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      std::string("в поле ") + c.label +
                          " есть перевод строки, его нельзя записать в файл опыта");
        }
    }
}

TEST(OpenExperiment, TakesWhatASavedFileHoldsInAnyLineEnds) {
    // Steps counts the lines that do something; blank lines and comments, indented or not, give
    // none. A byte order mark is skipped, and CR LF, LF and a lone CR each end one line. A tab
    // separates words as well as a blank does.
    const struct {
        const char* bytes;
        std::size_t steps;
    } cases[] = {
        {"", 0},
        {"# comment only\n\n   \n\t# indented comment\n", 0},
        {"click Option1\ncheck Check2\nuncheck Form1.Check1\nset Text1 7\n", 4},
        {"\xEF\xBB\xBFset Text1 7\r\nset Text2 8\r\n", 2},
        {"set Text1 7\rset Text2 8\r", 2},
        {"  set\tText18 2", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto read = shell::ReadExperiment(c.bytes);
        // An empty error is the sign of success; the number of steps is not, since an empty file
        // is valid with none.
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.steps.size(), c.steps);
    }
    const auto read = shell::ReadExperiment("set Text1  1,5 \r\nset Text21\n");
    ASSERT_EQ(read.steps.size(), 2u);
    // Just one blank after the field name is the separator. The second blank and the trailing one
    // belong to the text, while the CR belongs to the line end.
    EXPECT_EQ(read.steps[0].text, " 1,5 ");
    // A set line without a text is valid and stands for an empty field.
    EXPECT_EQ(read.steps[1].text, "");
}

TEST(OpenExperiment, RefusesAnyOtherLineNamingIt) {
    const struct {
        const char* bytes;
        const char* line;
        int number;
    } cases[] = {
        {"set Text1 5\nclick Command1\n", "click Command1", 2},  // a button
        {"set Text13 5\n", "set Text13 5", 1},                    // a display field
        {"# ok\n\ndump state\n", "dump state", 3},
        {"click Check1\n", "click Check1", 1},  // toggling depends on what was there
        {"check Option1\n", "check Option1", 1},
        {"click Form3.Option1\n", "click Form3.Option1", 1},
        {"set Text99 1\n", "set Text99 1", 1},
        {"click Option1 Option2\n", "click Option1 Option2", 1},
        {"answer yes\n", "answer yes", 1},
        {"on period 5 click Command2\n", "on period 5 click Command2", 1},
        {"set Text1 1\r\rsave Picture1 x.png", "save Picture1 x.png", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto read = shell::ReadExperiment(c.bytes);
        EXPECT_TRUE(read.steps.empty());
        EXPECT_EQ(read.error,
                  "Строка " + std::to_string(c.number) + ": «" + c.line +
                      "» — не строка опыта. Файл опыта содержит только комментарии (#), десятичный "
                      "разделитель (decimal C), выбор вариантов (click OptionN), флажки (check CheckN, uncheck CheckN) и поля "
                      "ввода (set TextN текст).");
    }
    // A long line is cut between two characters, with its length.
    std::string longLine = "set Text99 ";
    for (int i = 0; i < 300; ++i) longLine += "ж";
    const auto read = shell::ReadExperiment(longLine);
    const std::string shown = longLine.substr(0, 199) + "… (" +
                              std::to_string(longLine.size()) + " байт)";
    EXPECT_NE(read.error.find("«" + shown + "»"), std::string::npos) << read.error;
    // A control byte of the file cannot clear the terminal the message is echoed to.
    EXPECT_NE(shell::ReadExperiment("set Text99 \x1b[2J").error.find("«set Text99 \\x1B[2J»"),
              std::string::npos);
}

// The runner's set lines and an experiment file's are split by the same reader.
TEST(SetLine, NamesTheControlAndKeepsTheTextsBlanks) {
    const struct {
        const char* rest;
        const char* control;
        const char* text;
    } cases[] = {
        {"Text1 7", "Text1", "7"},        {"  Text1  1,5 ", "Text1", " 1,5 "},
        {"\tText21", "Text21", ""},       {"Form3.Text2\t8", "Form3.Text2", "8"},
        {"Text1 ", "Text1", ""},          {"", "", ""},
        {" \t ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        const shell::SetWords set = shell::SetLineWords(c.rest);
        EXPECT_EQ(set.control, c.control);
        EXPECT_EQ(set.text, c.text);
    }
}

}  // namespace
}  // namespace ruvaru2::tests
