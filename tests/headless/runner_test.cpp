// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ios>
#include <istream>
#include <sstream>
#include <streambuf>
#include <system_error>
#include <string>
#include <vector>

#include "core/num_text.h"
#include "engine/run_steps.h"
#include "engine/texts.h"
#include "headless/run_script.h"
#include "support/run_trace.h"

#include "support/read_file.h"

namespace ruvaru2::tests {
namespace {

using headless::kRanToEnd;
using headless::kScriptError;
using headless::kStepLimit;

// Starts from a default-constructed RunOptions, where the other helpers start from TestOptions(),
// so a run made with it differs from the runner's own defaults in the locale alone.
headless::RunOptions Locale(std::string name) {
    headless::RunOptions options;
    options.locale = std::move(name);
    return options;
}

// The main window's fields right after start-up, as the window layout gives them.
constexpr std::string_view kDefaultFields =
    R"({"op":"fields","form":"Form1","texts":{"Text1":"86,60254","Text2":"50","Text3":"6",)"
    R"("Text4":"10","Text5":"50","Text6":"0","Text7":"0","Text8":"0","Text9":"1E-3",)"
    R"("Text10":"20","Text12":"20","Text13":"Text13","Text14":"Text14","Text15":"Text15",)"
    R"("Text16":"Text16","Text17":"Text17","Text18":"5","Text19":"5","Text20":"0","Text21":"1",)"
    R"("Text22":"0","Text23":"0","Text24":"Text24"},)"
    R"("checks":{"Check1":1,"Check2":0,"Check3":0,"Check4":1},)"
    R"("options":{"Option1":false,"Option2":true,"Option3":false,"Option4":true,)"
    R"("Option5":false,"Option6":true,"Option7":false},)"
    R"("labels":{"Label14":"ML, м/см"}})"
    "\n";

// The whole output is compared as bytes, so the order of the controls, the spacing and the final
// newline are fixed as well as the values. The script changes nothing first; whatever start-up
// leaves in the fields is what must appear.
TEST(DumpFields, ListsEveryControlOfTheMainWindowWithItsDefault) {
    const RunTrace t = RunScriptText("dump fields\n");
    EXPECT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_EQ(t.out, kDefaultFields);
    EXPECT_EQ(t.err, "");
}

// Text1 has a fraction and must change its separator with the locale. Text9 is the counter-check:
// "1E-3" has no separator, so it must come out the same in every row.
TEST(DumpFields, DefaultNumbersTakeTheLocalesSeparator) {
    const struct {
        const char* locale;
        const char* Text1;
    } cases[] = {{"ru_RU", "86,60254"}, {"de_DE", "86,60254"}, {"en_US", "86.60254"},
                 {"C", "86.60254"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const RunTrace t = RunScriptText("dump fields\n", Locale(c.locale));
        const Json& texts = t.Last("fields")["texts"];
        EXPECT_EQ(texts["Text1"].Str(), c.Text1);
        EXPECT_EQ(texts["Text9"].Str(), "1E-3");
    }
}

// In locales with a separator and digits of their own the program reads
// its own default texts: the set-up and a run give their report, no
// "Введите правильно данные".
TEST(Locales, TheDefaultExperimentRunsWhereverItsTextsAreWritten) {
    // Text1 is the text expected in the fields record. The first four rows use the Arabic decimal
    // separator with Western digits; the last two are the comma and the point.
    const struct {
        const char* locale;
        const char* Text1;
    } cases[] = {{"ar_EG", "86٫60254"}, {"fa_IR", "86٫60254"}, {"ar_SA", "86٫60254"},
                 {"ps_AF", "86٫60254"}, {"ru_RU", "86,60254"}, {"en_US", "86.60254"}};
    // The fields are dumped before the set-up and the state after the run, so one script shows
    // both how the defaults were written and what was computed from them. The stop at period 3
    // keeps each run short.
    const std::string script =
        "dump fields\nclick Command13\non period 3 click Command2\nclick Command1\ndump state\n";
    // The ru_RU run is the reference for the others. Its report must not be empty, or the
    // comparison below could hold between runs that did nothing.
    const RunTrace ru = RunScriptText(script, Locale("ru_RU"));
    ASSERT_EQ(ru.status, kRanToEnd) << ru.err;
    ASSERT_FALSE(ru.ReportText().empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const RunTrace t = RunScriptText(script, Locale(c.locale));
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_EQ(t.Last("fields")["texts"]["Text1"].Str(), c.Text1);
        EXPECT_EQ(t.Records("message").size(), 0u);
        // The states are compared as text, so every quantity must agree to its last written digit.
        // A default text misread in one locale would show up here even if no message box appeared.
        EXPECT_EQ(t.Last("state").Dump(), ru.Last("state").Dump());
    }
    // A user of ar_EG types Arabic-Indic digits.
    const RunTrace typed = RunScriptText("set Text18 ٥٫٥\nclick Command13\ndump state\n",
                                         Locale("ar_EG"));
    // Text18 is read by the set-up and appears in the state as T00, so the typed digits and the
    // separator between them are both proved by the value 5.5.
    ASSERT_EQ(typed.status, kRanToEnd) << typed.err;
    EXPECT_TRUE(typed.Records("message").empty());
    EXPECT_EQ(typed.Last("state")["T00"].Num(), 5.5);
}

// Every locale Qt knows: what the program writes with its separator reads
// back, the default texts and any number alike.
TEST(Locales, WhatTheProgramWritesReadsBackInEveryLocale) {
    // The separator and the zero digit belong to the process, not to a run, so a value left behind
    // would reach later tests. Resetting them in a destructor also covers the early return of the
    // ASSERT below, because the object is declared before it.
    struct Restore {
        ~Restore() {
            core::SetDecimalSeparator(",");
            core::SetLocalZeroDigit("");
        }
    } restore;
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With a short or empty list the loop would pass while proving nothing, so the size is checked
    // first.
    ASSERT_GT(all.size(), 100);
    for (const QLocale& l : all) {
        SCOPED_TRACE(l.name().toStdString());
        // Both settings must be in place before anything is written or read: LocalText and NumText
        // write with them, and ReadNumber must take back what they wrote.
        core::SetDecimalSeparator(l.decimalPoint().toStdString());
        core::SetLocalZeroDigit(l.zeroDigit().toStdString());
        // LocalText is given the text in its point form and ReadNumber must return exactly the
        // double that the literal 86.60254 denotes; no tolerance is allowed.
        EXPECT_EQ(core::ReadNumber(core::LocalText("86.60254")), 86.60254);
        // The values cover a plain fraction, a negative number with a large exponent, a small one
        // with a negative exponent and one with nine significant digits. Each must survive the
        // trip through text unchanged.
        for (double x : {0.5, -1.5e20, 1e-5, 299792.458})
            EXPECT_EQ(core::ReadNumber(core::NumText(x)), x);
    }
}

// One blank separates the control's name from its text, and everything after that blank belongs to
// the text. In "set Text1  a  b " the second blank is therefore kept, and so is the one at the
// end, while "set Text21" and "set Text21 " both give an empty text.
TEST(Set, TakesTheRestOfTheLineExactly) {
    const struct {
        const char* line;
        const char* control;
        const char* text;
    } cases[] = {
        {"set Text1 12,5", "Text1", "12,5"},
        {"set Text1  a  b ", "Text1", " a  b "},
        {"set Text21", "Text21", ""},
        {"set Text21 ", "Text21", ""},
        {"set Form1.Text2 7", "Text2", "7"},
        {"set Text18 пять\r", "Text18", "пять"},  // a script saved with CR LF
        {"  set Text3 1E+300", "Text3", "1E+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The newline is added here, so the row that ends in \r becomes a CR LF line; the CR must
        // be dropped and must not end up in the field.
        const RunTrace t = RunScriptText(std::string(c.line) + "\ndump fields\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_EQ(t.Last("fields")["texts"][c.control].Str(), c.text);
    }
}

struct ChecksCase {
    // The lines to run, without the final newline, which the test adds before its own dump.
    const char* script;
    // The states expected afterwards, as the fields record writes them: 1 for checked and 0 for
    // clear. Start-up gives 1, 0, 0, 1.
    int Check1, Check2, Check3, Check4;
};

// Check2 and Check3 exclude each other: setting one clears the other, but clearing one does not
// set the other. For "click Check2, click Check3" the states go 1,0,0,1, then 1,1,0,1, then
// 1,0,1,1. "check" is not a toggle: given twice it leaves Check2 at 1, where two clicks bring it
// back to 0.
TEST(CheckBoxes, ClickTogglesAndCheckSetsWithTheExclusiveFactors) {
    const ChecksCase cases[] = {
        {"click Check1", 0, 0, 0, 1},
        {"click Check1\nclick Check1", 1, 0, 0, 1},
        {"click Check2", 1, 1, 0, 1},
        {"click Check2\nclick Check3", 1, 0, 1, 1},
        {"click Check3\nclick Check2", 1, 1, 0, 1},
        {"click Check2\nclick Check2", 1, 0, 0, 1},
        {"check Check1\nuncheck Check4", 1, 0, 0, 0},
        {"check Check3\ncheck Check2", 1, 1, 0, 1},
        {"check Check2\ncheck Check2", 1, 1, 0, 1},
        {"check Check2\nuncheck Check2\nuncheck Check3", 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const RunTrace t = RunScriptText(std::string(c.script) + "\ndump fields\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        const Json& checks = t.Last("fields")["checks"];
        EXPECT_EQ(checks["Check1"].Int(), c.Check1);
        EXPECT_EQ(checks["Check2"].Int(), c.Check2);
        EXPECT_EQ(checks["Check3"].Int(), c.Check3);
        EXPECT_EQ(checks["Check4"].Int(), c.Check4);
    }
}

// Start-up has Option2, Option4 and Option6 selected. Clicking Option1 or Option3 clears Option2,
// and clicking Option7 clears Option6, while Option4 stays selected in all the rows because none
// of them clicks in its group. Clicking Option2, which is already selected, must not clear it.
TEST(OptionButtons, AClickSelectsItAndClearsOnlyItsGroup) {
    const struct {
        const char* script;
        std::vector<bool> options;  // Option1 to Option7
    } cases[] = {
        {"click Option1", {true, false, false, true, false, true, false}},
        {"click Option3", {false, false, true, true, false, true, false}},
        {"click Option2", {false, true, false, true, false, true, false}},
        {"click Option7", {false, true, false, true, false, false, true}},
        {"click Option7\nclick Option1\nclick Option6", {true, false, false, true, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const RunTrace t = RunScriptText(std::string(c.script) + "\ndump fields\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        const Json& options = t.Last("fields")["options"];
        // The vector counts from 0 and the controls from 1, so element k belongs to Option k + 1.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(options["Option" + std::to_string(k + 1)].Bool(), c.options[std::size_t(k)])
                << "Option" << k + 1;
    }
}

// A control of a closed window is still looked up by name. Form2.Text1 exists, so the line is only
// noted on the error stream and the script goes on; an unknown name such as Form2.Text5 stops the
// script, as the error cases below show. The notes repeat the name as written, with its window.
TEST(ClosedWindow, ControlsOfItOnlyWriteANote) {
    const RunTrace t = RunScriptText(
        "set Form2.Text1 x\n"
        "click Form3.Command1\n"
        "click Form3.Option2\n"
        "\n"
        "dump fields\n");
    EXPECT_EQ(t.status, kRanToEnd);
    EXPECT_EQ(t.err,
              "line 1: Form2 is closed; set Form2.Text1 does nothing\n"
              "line 2: Form3 is closed; click Form3.Command1 does nothing\n"
              "line 3: Form3 is closed; click Form3.Option2 does nothing\n");
    // Only the main window is open, and nothing changed in it.
    EXPECT_EQ(t.out, kDefaultFields);
}

TEST(ClosedWindow, TheMainWindowClosedByItsOwnControl) {
    const RunTrace t = RunScriptText(
        "close Form1\n"
        "set Text1 5\n"
        "check Check2\n"
        "uncheck Check1\n"
        "close Form1\n"
        "dump fields\n");
    EXPECT_EQ(t.status, kRanToEnd);
    EXPECT_EQ(t.out, "{\"op\":\"window\",\"form\":\"Form1\",\"open\":false}\n");
    EXPECT_EQ(t.err,
              "line 2: Form1 is closed; set Text1 does nothing\n"
              "line 3: Form1 is closed; check Check2 does nothing\n"
              "line 4: Form1 is closed; uncheck Check1 does nothing\n");
}

struct ErrorCase {
    // The bad line alone; the test puts two good lines before it and one after it.
    const char* line;
    // The message without its "line N: " prefix and final newline, which the test adds.
    const char* reason;
};

// Scheduled clicks are checked when their line is read, not when they fall due: "after 3 steps
// click Text4" fails at once although no run is ever started. File extensions are refused in the
// same way, each canvas having its own list. Names and commands are case-sensitive, as "Click" and
// "command1" show.
TEST(ScriptErrors, StopAtTheLineWithItsNumberAndReason) {
    const ErrorCase cases[] = {
        {"set Text99 1", "unknown control \"Text99\""},
        {"set Form2.Text5 1", "unknown control \"Form2.Text5\""},
        {"click Form4.Command1", "unknown window \"Form4\""},
        {"click command1", "unknown control \"command1\""},
        {"jump Command1", "unknown command \"jump\""},
        {"Click Command1", "unknown command \"Click\""},
        {"set", "expected \"set CONTROL TEXT\""},
        {"set Command1 go", "\"Command1\" is not a text field"},
        {"set Label14 x", "\"Label14\" is not a text field"},
        {"click Text1", "\"Text1\" cannot be clicked"},
        {"click Label14", "\"Label14\" cannot be clicked"},
        {"click", "expected \"click CONTROL\""},
        {"click Command1 Command2", "expected \"click CONTROL\""},
        {"check Option1", "\"Option1\" is not a check box"},
        {"uncheck", "expected \"uncheck CONTROL\""},
        {"answer maybe", "expected \"answer yes|no\""},
        {"after 0 steps click Command2",
         "the number of steps must be a whole number of at least 1, not \"0\""},
        {"after x steps click Command2",
         "the number of steps must be a whole number of at least 1, not \"x\""},
        {"after 2.5 steps click Command2",
         "the number of steps must be a whole number of at least 1, not \"2.5\""},
        {"after 3 click Command2", "expected \"after N steps click CONTROL\""},
        {"after 3 steps press Command2", "expected \"after N steps click CONTROL\""},
        {"after 3 steps click Text4", "\"Text4\" cannot be clicked"},
        {"after 3 steps click Command99", "unknown control \"Command99\""},
        {"on period click Command2", "expected \"on period N click CONTROL\""},
        {"on period -1 click Command2",
         "the period must be a whole number of at least 0, not \"-1\""},
        {"on step 5 click Command2", "expected \"on period N click CONTROL\""},
        {"close", "expected \"close FORM\""},
        {"close Form9", "unknown window \"Form9\""},
        {"dump", "expected \"dump state|fields\""},
        {"dump everything", "expected \"dump state|fields\""},
        {"save Picture2 x.png", "unknown canvas \"Picture2\""},
        {"save Picture1", "expected \"save CANVAS FILE\""},
        {"save Picture1 x.gif",
         "cannot save \"x.gif\": \".gif\" is not written; the name must end in .png or .bmp"},
        {"save picMain p.jpg",
         "cannot save \"p.jpg\": \".jpg\" is not written; the name must end in .png or .bmp"},
        {"save sound s.mp3",
         "cannot save \"s.mp3\": \".mp3\" is not written; the name must end in .wav"},
        {"save plot p.bmp",
         "cannot save \"p.bmp\": \".bmp\" is not written; the name must end in .png or .svg"},
        {"save report r",
         "cannot save \"r\": the name has no extension; the name must end in .txt or .csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // What ran before stays in the trace; nothing after the bad line runs.
        const RunTrace t = RunScriptText("dump fields\n# a comment\n" + std::string(c.line) +
                                         "\ndump state\n");
        // The bad line is the third because the comment line counts too. The later "dump state"
        // would add a "state" record if the script went on, so the list of operations must hold
        // "fields" alone.
        EXPECT_EQ(t.status, kScriptError);
        EXPECT_EQ(t.err, "line 3: " + std::string(c.reason) + "\n");
        EXPECT_EQ(t.Ops(), std::vector<std::string>{"fields"});
    }
}

// A runaway line is echoed in part with its length, and a file name once.
TEST(ScriptErrors, EchoedInputIsCutWithItsLength) {
    const std::string huge(900'000, 'x');  // under the line bound
    // The echo keeps 200 characters, then an ellipsis, and gives the full length outside the
    // quotes. For the file name the count is 1 + 900000 + 4 = 900005 bytes, and its first 200
    // characters are the slash and 199 of the x's.
    const std::string head = "\"" + std::string(200, 'x') + "…\" (900000 bytes)";
    const struct {
        std::string line;
        std::string reason;
    } cases[] = {
        {huge, "unknown command " + head},
        {"click " + huge, "unknown control " + head},
        {"save report /" + huge + ".txt",
         "cannot save \"/" + std::string(199, 'x') +
             "…\" (900005 bytes): слишком длинное имя файла"},
        {"after " + huge + " steps click Command2",
         "the number of steps must be a whole number of at least 1, not " + head},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const RunTrace t = RunScriptText(c.line + "\n");
        EXPECT_EQ(t.status, kScriptError);
        // The message is compared whole, so the long text cannot appear a second time, for
        // instance inside the system's reason for the failed save.
        EXPECT_EQ(t.err, "line 1: " + c.reason + "\n");
    }
}

// set and click write no records of their own, so the output is empty although two lines ran
// before the failing one.
TEST(ScriptErrors, ALineThatFailsLeavesEarlierEffects) {
    const RunTrace t = RunScriptText("set Text1 7\nclick Check2\nset Text0 1\n");
    EXPECT_EQ(t.status, kScriptError);
    EXPECT_EQ(t.err, "line 3: unknown control \"Text0\"\n");
    EXPECT_EQ(t.out, "");
}

TEST(Script, SkipsBlankAndCommentLinesButCountsThem) {
    const RunTrace t = RunScriptText(
        "# set Text1 this is no command\n"
        "\n"
        "   \t\n"
        "   # indented comment\n"
        "dump state\n"
        "\r\n"
        "nonsense\n");
    EXPECT_EQ(t.status, kScriptError);
    EXPECT_EQ(t.Ops(), std::vector<std::string>{"state"});
    EXPECT_EQ(t.err, "line 7: unknown command \"nonsense\"\n");
}

// Start-up does draw the experiment grid, but drawing is recorded only when the options ask for
// it, so nothing is written here.
TEST(Script, AnEmptyScriptStartsUpAndEnds) {
    const RunTrace t = RunScriptText("");
    EXPECT_EQ(t.status, kRanToEnd);
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(t.err, "");
}

// Reading fails after the first line and part of the second, as on a failing
// disk: the failure leaves the runner once the whole line has run, and
// ruvaru2-run reports it with status 1.
class FailingRead : public std::streambuf {
public:
    // The read area points straight into text_, so the text must be moved into the member before
    // setg takes its address. All of it counts as already read, and the first underflow comes when
    // it is used up.
    explicit FailingRead(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    // Called when the read area is used up. Returning end-of-file here would look like an ordinary
    // end of the script, so it throws to stand for a device error.
    int_type underflow() override {
        throw std::ios_base::failure("read", std::make_error_code(std::errc::io_error));
    }

private:
    // Owns the characters that the read area points to, so it must not be changed while a stream
    // is reading from this buffer.
    std::string text_;
};

TEST(Script, AReadFailingMidFileLeavesAfterTheLinesBeforeIt) {
    FailingRead buffer("dump state\nclick Comm");
    std::istream script(&buffer);
    // An istream catches what its buffer throws and just sets badbit; with badbit in the exception
    // mask it throws the buffer's exception on. Without this line the failure would not arrive as
    // an exception.
    script.exceptions(std::ios::badbit);
    std::ostringstream out, err;
    EXPECT_THROW(headless::RunScript(script, out, err, TestOptions()), std::ios_base::failure);
    const std::string trace = out.str();
    // rfind with start 0 can match only at the beginning, so this asks whether the trace starts
    // with the state record. With the single newline counted below, that record is the whole
    // output.
    EXPECT_EQ(trace.rfind("{\"op\":\"state\",", 0), 0u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 1);
    // The cut-off "click Comm" must not be run as a line: it would be reported here as an unknown
    // control.
    EXPECT_EQ(err.str(), "");
}

// The names in the order in which the state record writes them, starting with "op". The order is
// part of the check, so a quantity added to the record needs its name here at the same place.
const char* const kStateKeys[] = {
    "op",    "X1",     "Y1",     "X2",    "Y2",      "VX1",   "VY1",       "VX2",     "VY2",
    "V1",    "V2",     "Vrel",   "G",     "VXsys",   "VYsys", "Vs",        "v0",      "T00",
    "deg",   "Unit",   "ML",     "Step",  "NC0",     "Nv0",   "RoundF",    "T",       "Tb",
    "PeriodNo", "StepCount", "StopFlag", "Arrived", "Rdist", "Rs", "RsDrawn", "PeriodDx",
    "sx1",   "sx2",    "sy2",    "R",     "Alfa",    "Tn1",   "Tn2",       "Xn1",     "Yn1",
    "Xn2",   "Yn2",    "Tk1",    "Xk1",   "Yk1",     "Xk2",   "Yk2",       "Qray",    "Qn1",
    "Qn2",   "Qrel",   "dT",     "v1n",   "v1k",     "v1",
};
// Of the names above, those whose values must be written as whole numbers.
const char* const kIntegerKeys[] = {"NC0",     "PeriodNo", "StepCount", "StopFlag",
                                    "Arrived", "sx1",      "sx2",       "sy2"};

// A short experiment stopped at the start of period 5.
constexpr std::string_view kStopAtPeriod5 =
    "set Text18 5\n"
    "click Command13\n"
    "on period 5 click Command2\n"
    "click Command1\n"
    "dump state\n";

// The members are collected in the order they have in the record and compared as one list, so a
// missing, extra or misplaced name fails. The later checks look at the form of the values: whole
// numbers for the counters, and 101 elements in four of the arrays.
TEST(DumpState, HoldsEveryQuantityByNameInOrder) {
    const RunTrace t = RunScriptText(kStopAtPeriod5);
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    const Json& s = t.Last("state");
    std::vector<std::string> keys;
    for (const auto& m : s.Members()) keys.push_back(m.first);
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kStateKeys), std::end(kStateKeys)));
    for (const char* name : kIntegerKeys) EXPECT_TRUE(s[name].IsInteger()) << name;
    for (const char* name : {"Tn1", "Tk1", "Qray", "v1"}) EXPECT_EQ(s[name].size(), 101u) << name;
}

// The comparisons are exact, so the record must carry enough digits to give back the same double.
TEST(DumpState, NumbersReadBackExactly) {
    const RunTrace t = RunScriptText(kStopAtPeriod5);
    const Json& s = t.Last("state");
    // The divisor is pi rounded to eleven decimals, as the expected value requires; with a more
    // precise pi the quotient differs in its last digits and the equality fails.
    EXPECT_EQ(s["deg"].Num(), 180 / 3.14159265359);
    EXPECT_EQ(s["v0"].Num(), 0.2);
    EXPECT_EQ(s["Step"].Num(), 1e-3);
}

// The stop comes as period 5 begins, so PeriodNo is already 5 while the signals of that period
// have not been processed. The report must therefore mention period 4 and not period 5.
TEST(Scheduling, OnPeriodStopsOnceThatPeriodIsTracked) {
    const RunTrace t = RunScriptText(kStopAtPeriod5);
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    const Json& s = t.Last("state");
    EXPECT_EQ(s["PeriodNo"].Int(), 5);
    EXPECT_EQ(s["StopFlag"].Int(), 1);
    const std::string report = t.ReportText();
    EXPECT_NE(report.find("условного периода № 4"), std::string::npos);
    EXPECT_EQ(report.find("условного периода № 5"), std::string::npos);
}

TEST(Scheduling, StepsAreCountedOverTheWholeScript) {
    // A stop clicked at pump N ends the run at the end of the next step, so a
    // run started at T = 0 stopped at pump N has made N + 1 steps of 0.001 s
    // and pumped N times.
    const struct {
        // Goes between the set-up and the final dump, so a row may hold several runs.
        const char* script;
        // The model time expected in the state after the last run of the row.
        double T;
    } cases[] = {
        {"after 1 steps click Command2\nclick Command1\n", 0.002},
        {"after 1000 steps click Command2\nclick Command1\n", 1.001},
        // Both read before the first run: the second falls due at pump 1005,
        // the fifth pump of the continued run, which then makes a sixth step.
        {"after 1000 steps click Command2\nafter 1005 steps click Command2\n"
         "click Command1\nclick Command3\n",
         1.007},
        // Read after the first run's 1000 pumps: due at pump 1010.
        {"after 1000 steps click Command2\nclick Command1\n"
         "after 10 steps click Command2\nclick Command3\n",
         1.012},
    };
    // N in "after N steps" counts from the pumps already made when the line is read. In the last
    // row that is 1000, so the stop is due at 1010, the tenth pump of the continued run, which
    // then makes 11 steps: 1.001 + 0.011 = 1.012.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const RunTrace t =
            RunScriptText(std::string("set Text18 5\nclick Command13\n") + c.script + "dump state\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        // The tolerance allows for rounding in the time but is a millionth of one 0.001 step, so a
        // run that is one step too long or too short still fails.
        EXPECT_NEAR(t.Last("state")["T"].Num(), c.T, 1e-9);
    }
}

TEST(Scheduling, AClickDueOnAClosedWindowOnlyWritesANote) {
    const RunTrace t = RunScriptText(
        "set Text18 5\nclick Command13\n"
        "after 5 steps click Form3.Option2\nafter 10 steps click Command2\nclick Command1\n"
        "dump state\n");
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_EQ(t.err, "line 3: Form3 is closed; the scheduled click on Form3.Option2 does nothing\n");
    EXPECT_NEAR(t.Last("state")["T"].Num(), 0.011, 1e-9);
}

// No run is started, so neither condition can come true. The end of the script is no error for
// clicks that are still waiting, and nothing is written about them.
TEST(Scheduling, PendingClicksAreDroppedAtTheEnd) {
    const RunTrace t = RunScriptText("after 1 steps click Check1\non period 0 click Check2\n");
    EXPECT_EQ(t.status, kRanToEnd);
    EXPECT_EQ(t.out, "");
}

// Each scheduled start falls due inside the run the one before it started.
// The deepest allowed run refuses the three kinds of start and is stopped.
TEST(Scheduling, StartsNestUpToTheBoundAndNoDeeper) {
    const int bound = engine::kMaxNestedRuns;
    std::string script = "set Text18 5\nclick Command13\n";
    // Pumps are counted through all the nested runs. The direct click starts run 1, pump 1 inside
    // it starts run 2, and so on until pump bound - 1 starts run number bound. The start due at
    // pump bound would be one too deep.
    for (int pump = 1; pump <= bound; ++pump)
        script += "after " + std::to_string(pump) + " steps click Command1\n";
    // These two fall due at the same pump as the last Command1, so all three kinds of start are
    // tried at the greatest depth and each must be refused with its own message.
    script += "after " + std::to_string(bound) + " steps click Command3\n";
    script += "after " + std::to_string(bound) + " steps click Command4\n";
    // One pump after the refusals, so the stop reaches the deepest run. No other stop is
    // scheduled, and the script must still get as far as "dump state".
    script += "after " + std::to_string(bound + 1) + " steps click Command2\n";
    script += "click Command1\ndump state\n";
    const RunTrace t = RunScriptText(script);
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    const std::vector<Json> messages = t.Records("message");
    // An ASSERT, because a different number of messages would mean the nesting went another way
    // than the checks below suppose.
    ASSERT_EQ(messages.size(), 3u);
    for (const Json& m : messages) {
        EXPECT_EQ(m["title"].Str(), "Ruvaru2");
        EXPECT_EQ(m["text"].Str(), engine::kTooManyNestedRuns);
    }
    // Each run that really starts prints the legend, so counting the prints that hold its first
    // entry counts the runs. A refused start must print none, which leaves exactly bound of them.
    int legends = 0;
    for (const Json& p : t.Records("print"))
        legends += p["text"].Str().find("1- приемник") != std::string::npos;
    EXPECT_EQ(legends, bound);
    EXPECT_EQ(t.Last("state")["StopFlag"].Int(), 1);
}

// The limit and a scheduled stop meet at pump 500, and the limit wins. The window is closed first,
// then the limit record ends the trace; "dump state" is never reached, or its record would come
// last.
TEST(StepLimit, ClosesTheWindowsEndsTheRunAndSkipsTheRest) {
    headless::RunOptions options = TestOptions();
    options.maxSteps = 500;
    const RunTrace t = RunScriptText(
        "set Text18 5\nclick Command13\nafter 500 steps click Command2\nclick Command1\n"
        "dump state\n",
        options);
    EXPECT_EQ(t.status, kStepLimit);
    std::vector<std::string> ops = t.Ops();
    // Guards the subtraction below: size() is unsigned, so size() - 2 on a shorter list would wrap
    // round to a huge index.
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(t.records[ops.size() - 2].Dump(), R"({"op":"window","form":"Form1","open":false})");
    EXPECT_EQ(t.records.back().Dump(), R"({"op":"limit","steps":500})");
    // The stop due at the limit's pump is never delivered: no report follows.
    EXPECT_EQ(t.ReportText().find("№ периода"), std::string::npos);
}

// The first run uses 1000 of the 1500 pumps, which leaves 500 for the run continued by Command3.
// The state between them is written; the limit cuts the second run short, so the dump after it is
// not.
TEST(StepLimit, CountsPumpsAcrossRuns) {
    headless::RunOptions options = TestOptions();
    options.maxSteps = 1500;
    const RunTrace t = RunScriptText(
        "set Text18 5\nclick Command13\nafter 1000 steps click Command2\nclick Command1\n"
        "dump state\nclick Command3\ndump state\n",
        options);
    EXPECT_EQ(t.status, kStepLimit);
    EXPECT_EQ(t.Records("state").size(), 1u);
    EXPECT_EQ(t.records.back().Dump(), R"({"op":"limit","steps":1500})");
}

// Text18 is no number, so the set-up shows its message box, and that line is the whole output:
// state, fields and window records are not written in text mode.
TEST(TextMode, WritesPrintsAndBoxesAsAPersonReadsThem) {
    headless::RunOptions options = TestOptions();
    options.text = true;
    const RunTrace t = RunScriptText(
        "set Text18 x\nclick Command13\ndump state\ndump fields\nclose Form1\n", options);
    EXPECT_EQ(t.status, kRanToEnd);
    EXPECT_EQ(t.out, "[Ruvaru2] Введите правильно данные\n");
}

TEST(TextMode, QuestionsShowTheirAnswer) {
    headless::RunOptions options = TestOptions();
    options.text = true;
    // Manual mode asks after every arrival; the empty queue answers No.
    const RunTrace t = RunScriptText(
        "set Text18 5\nclick Command13\nuncheck Check1\nanswer yes\nclick Command1\n", options);
    // With Check1 cleared the run asks before it goes on. The one queued "yes" lets it continue to
    // the next question, which finds the queue empty, takes No and ends the run, so no stop has to
    // be scheduled.
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    std::vector<std::string> boxes;
    std::size_t at = 0;
    // A box starts a line with "[", so the search includes the newline before it, and ++at steps
    // past that newline. A box on the very first line would not be found; here the report's text
    // comes first. The next search starts at this box's bracket and so finds the following one.
    while ((at = t.out.find("\n[", at)) != std::string::npos) {
        ++at;
        boxes.push_back(t.out.substr(at, t.out.find('\n', at) - at));
    }
    EXPECT_EQ(boxes, (std::vector<std::string>{"[Ruvaru2] ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> yes",
                                               "[Ruvaru2] ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> no"}));
    // The report's line breaks are the output's; no CR is left.
    EXPECT_EQ(t.out.find('\r'), std::string::npos);
    EXPECT_NE(t.out.find("\n             обрабатываем сигналы условного периода № 1\n"),
              std::string::npos);
}

// The queued "no" ends the run at the first question, so there is exactly one record. It stores
// the answer that was used, beside the title and text of the box.
TEST(Trace, QuestionsAreRecordedWithTheAnswerTaken) {
    const RunTrace t = RunScriptText(
        "set Text18 5\nclick Command13\nuncheck Check1\nanswer no\nclick Command1\n");
    const std::vector<Json> asks = t.Records("ask");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].Dump(),
              R"({"op":"ask","title":"Ruvaru2","text":"ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ","answer":"no"})");
}

TEST(Trace, PrintsStartWhereTheTextPositionWas) {
    const RunTrace t = RunScriptText(kStopAtPeriod5);
    const std::vector<Json> prints = t.Records("print");
    ASSERT_FALSE(prints.empty());
    // The legend opens the report panel at its top, y = 600 in its units.
    EXPECT_EQ(prints[0]["canvas"].Str(), "picMain");
    // The upper end is included and the lower is not: the first print may sit less than one unit
    // below 600, since y falls going down the panel.
    EXPECT_EQ(prints[0]["x"].Num(), 0);
    EXPECT_LE(prints[0]["y"].Num(), 600);
    EXPECT_GT(prints[0]["y"].Num(), 599);
    // Start-up and the set-up draw on Picture1 too, but these options do not ask for drawing, so
    // no print there and no line may be recorded.
    for (const Json& p : prints) EXPECT_EQ(p["canvas"].Str(), "picMain");
    EXPECT_TRUE(t.Records("line").empty());
}

// The same set-up as elsewhere, with drawing recorded. The very first record must be a scale,
// which shows that recording is already on during start-up and not just from the first script
// line.
TEST(Trace, DrawingOfPicture1OnlyWhenAskedFor) {
    headless::RunOptions options = TestOptions();
    options.traceDrawing = true;
    const RunTrace t = RunScriptText("set Text18 5\nclick Command13\n", options);
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    // Start-up draws the experiment grid: its scale first, then its lines.
    const std::vector<Json> scales = t.Records("scale");
    ASSERT_FALSE(scales.empty());
    EXPECT_EQ(t.records[0]["op"].Str(), "scale");
    EXPECT_EQ(scales[0]["canvas"].Str(), "Picture1");
    for (const char* key : {"left", "top", "right", "bottom"}) EXPECT_TRUE(scales[0][key].IsNumber());
    const std::vector<Json> lines = t.Records("line");
    ASSERT_FALSE(lines.empty());
    // A colour is kept as three separate components.
    EXPECT_EQ(lines[0]["rgb"].size(), 3u);
    EXPECT_FALSE(t.Records("circle").empty());  // the set-up's scene
    EXPECT_FALSE(t.Records("print").empty());
    for (const Json& r : t.records) {
        // Records without a canvas are passed over. The rest may belong to the report panel or to
        // Picture1, and to no other canvas.
        if (r.Has("canvas") && r["canvas"].Str() != "picMain") {
            EXPECT_EQ(r["canvas"].Str(), "Picture1") << r.Dump();
        }
    }
}

// Stops at the first pixel that differs from opaque white. An image that failed to load has no
// size and gives false, so callers should check the load first.
bool HasNonWhitePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) return true;
    return false;
}

TEST(Save, WritesTheKeptImageByItsExtension) {
    const struct {
        const char* canvas;
        const char* file;
        // Given to QImage::load so that the contents must really be in that format; a PNG written
        // under the name scene.bmp would fail.
        const char* format;
        // The expected size in pixels. For picMain it is the whole long report, 28672 rows of it,
        // however little has been printed.
        int width, height;
    } cases[] = {
        {"Picture1", "scene.png", "PNG", 779, 342},
        {"Picture1", "scene.bmp", "BMP", 779, 342},
        {"picMain", "report.png", "PNG", 402, 28672},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A new directory for each row, so a file left by one row cannot satisfy the next.
        ScratchDir dir;
        const std::string path = (dir / c.file).string();
        const RunTrace t = RunScriptText(std::string("set Text18 5\nclick Command13\nsave ") +
                                         c.canvas + " " + path + "\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_EQ(t.Last("saved").Dump(),
                  std::string(R"({"op":"saved","canvas":")") + c.canvas + R"(","file":")" + path +
                      "\"}");
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(path), c.format));
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        if (std::string_view(c.canvas) == "Picture1") {
            EXPECT_TRUE(HasNonWhitePixel(image));  // the grid and the set-up's scene
        }
    }
}

// A name is bytes: one that is not UTF-8 names its file exactly as given.
// The saved record's file, being JSON text, shows U+FFFD for the bad bytes,
// and file_hex beside it gives every byte of the name; a UTF-8 name has no
// file_hex.
TEST(Save, TheFileIsNamedByteForByte) {
    const struct {
        const char* what;
        // The bytes given to the script. \xff can never occur in UTF-8; \xc3 opens a two-byte
        // character that "(" cannot finish, so \xc3 alone is bad and the "(" remains.
        const char* name;
        // The name as the JSON record shows it, with \xef\xbf\xbd, the UTF-8 form of U+FFFD, in
        // place of each bad byte.
        const char* shown;
    } cases[] = {
        {"Picture1", "bad\xff.png", "bad\xef\xbf\xbd.png"},
        {"Picture1", "\xc3(.bmp", "\xef\xbf\xbd(.bmp"},
        {"picMain", "bad\xff.png", "bad\xef\xbf\xbd.png"},
        {"report", "\xe9t\xe9.txt", "\xef\xbf\xbdt\xef\xbf\xbd.txt"},
        {"plot", "bad\xff.png", "bad\xef\xbf\xbd.png"},
        {"plot", "bad\xff.svg", "bad\xef\xbf\xbd.svg"},
        {"sound", "bad\xff.wav", "bad\xef\xbf\xbd.wav"},
        {"Picture1", "Картинка.png", "Картинка.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.shown);
        ScratchDir dir;
        const std::string path = dir.path().string() + "/" + c.name;
        const RunTrace t = RunScriptText(std::string("set Text18 5\nclick Command13\nsave ") +
                                         c.what + " " + path + "\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_EQ(t.Last("saved")["file"].Str(), dir.path().string() + "/" + c.shown);
        std::string hex;
        // The byte is taken as unsigned char because a signed one at 0x80 or above would be
        // widened to a negative int and print as more than two digits. So \xff gives "ff", and the
        // buffer needs room for two digits and the closing zero.
        for (unsigned char byte : path) {
            char two[3];
            std::snprintf(two, sizeof two, "%02x", byte);
            hex += two;
        }
        // The two names are equal exactly when nothing had to be replaced, which is the case where
        // file_hex must be absent. Otherwise it covers the whole path, directory included.
        if (std::string_view(c.name) == c.shown) {
            EXPECT_FALSE(t.Last("saved").Has("file_hex"));
        } else {
            EXPECT_EQ(t.Last("saved")["file_hex"].Str(), hex);
        }
        // Listing the directory shows both that the file has the given bytes as its name and that
        // the save left no second file beside it.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().native());
        EXPECT_EQ(names, std::vector<std::string>{c.name});
        const std::string bytes = tests::ReadFile(path);
        const std::string_view what = c.what;
        // The report is text, the sound is audio and the SVG is not a bitmap; the other files must
        // decode as pictures. The bytes are decoded from memory because a QString path could not
        // carry a byte such as \xff.
        if (what != "report" && what != "sound" && !std::string_view(c.name).ends_with(".svg")) {
            EXPECT_FALSE(QImage::fromData(QByteArray(bytes.data(), qsizetype(bytes.size()))).isNull());
        }
    }
}

TEST(Save, ThroughASymbolicLinkItsTargetIsReplacedAndTheLinkStays) {
    ScratchDir dir;
    std::filesystem::create_directory(dir / "pictures");
    // The old contents are no picture, so the later load can succeed only if this file was really
    // replaced.
    std::ofstream(dir / "pictures" / "scene.png") << "an old picture";
    // The link is relative and is resolved from its own directory, not from the one the program
    // was started in.
    std::filesystem::create_symlink("pictures/scene.png", dir / "link.png");
    const RunTrace t = RunScriptText("save Picture1 " + (dir / "link.png").string() + "\n");
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.png"));
    QImage image;
    EXPECT_TRUE(image.load(QString::fromStdString((dir / "pictures" / "scene.png").string()), "PNG"));
    // One entry means that the target was replaced under its own name and that no temporary file
    // stayed beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "pictures"), {}), 1);
}

TEST(Save, AFailedSaveIsAScriptError) {
    ScratchDir dir;
    const std::string path = (dir / "missing" / "scene.png").string();
    const RunTrace t = RunScriptText("dump fields\nsave Picture1 " + path + "\ndump state\n");
    EXPECT_EQ(t.status, kScriptError);
    // The beginning of the message is compared and the rest left open, since the reason that
    // follows the colon depends on the failure. The full text is printed if the check fails.
    EXPECT_EQ(t.err.rfind("line 2: cannot save \"" + path + "\": ", 0), 0u) << t.err;
    EXPECT_EQ(t.Ops(), std::vector<std::string>{"fields"});
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace ruvaru2::tests
