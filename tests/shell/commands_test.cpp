// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own commands driven by runner scripts: the unit captions,
// the two presets, "Очистить", "Сохранить№", "Выход" and the main window's
// close control.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless/run_script.h"
#include "support/run_trace.h"

#include "support/read_file.h"

namespace ruvaru2::tests {
namespace {

namespace fs = std::filesystem;
using headless::kRanToEnd;

std::string WindowRecords(const RunTrace& t) {
    std::string records;
    for (const Json& r : t.Records("window")) records += r.Dump() + "\n";
    return records;
}

std::string WindowRecord(const char* form, bool open) {
    return std::string(R"({"op":"window","form":")") + form + R"(","open":)" +
           (open ? "true" : "false") + "}\n";
}

// "Сохранить№" writes beside the program: the test runs it in a scratch
// directory and goes back where it was, whatever happens in between.
class InDirectory {
public:
    explicit InDirectory(const fs::path& dir) : before_(fs::current_path()) {
        fs::current_path(dir);
    }
    ~InDirectory() { fs::current_path(before_); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    fs::path before_;
};

RunTrace RunIn(const fs::path& dir, const std::string& script) {
    const InDirectory here(dir);
    return RunScriptText(script);
}

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + std::size_t(k)));
    return value;
}

QImage Load(const fs::path& path, const char* format) {
    QImage image;
    image.load(QString::fromStdString(path.string()), format);
    return image.convertToFormat(QImage::Format_RGB32);
}

// --- The unit captions and the presets -------------------------------------

TEST(UnitCaption, FollowsEveryOptionSelection) {
    const struct {
        const char* script;
        const char* caption;
        bool kilometres;
    } cases[] = {
        {"", "ML, м/см", false},
        {"click Option5\n", "ML,км/см", true},
        {"click Option5\nclick Option4\n", "ML,м/см", false},
        // The option was already selected; its handler still runs.
        {"click Option4\n", "ML,м/см", false},
        {"click Command10\n", "ML,м/см", false},
        {"click Command11\n", "ML,км/см", true},
        {"click Command11\nclick Command10\n", "ML,м/см", false},
        {"click Command10\nclick Command11\n", "ML,км/см", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const RunTrace t = RunScriptText(std::string(c.script) + "dump fields\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        const Json fields = t.Last("fields");
        EXPECT_EQ(fields["labels"]["Label14"].Str(), c.caption);
        EXPECT_EQ(fields["options"]["Option5"].Bool(), c.kilometres);
        EXPECT_EQ(fields["options"]["Option4"].Bool(), !c.kilometres);
    }
}

// The twelve targets get their values; everything else keeps what the user
// had, the conditional period itself included.
TEST(Presets, WriteTheirFieldsAndNothingElse) {
    const std::string before =
        "set Text6 7\nset Text7 1\nset Text8 2\nset Text22 3\nset Text23 4\nset Text21 9\n"
        "click Option3\ncheck Check2\nuncheck Check4\nclick Option7\n";
    const struct {
        const char* command;
        std::vector<std::pair<const char*, const char*>> texts;
    } cases[] = {
        {"Command10",
         {{"Text12", "331"}, {"Text19", "50"}, {"Text18", "5"}, {"Text9", "0,001"},
          {"Text10", "20"}, {"Text1", "866,60254"}, {"Text2", "500"}, {"Text3", "60"},
          {"Text4", "100"}, {"Text5", "500"}}},
        {"Command11",
         {{"Text12", "299792,5"}, {"Text19", "50"}, {"Text18", "0,005"}, {"Text9", "1E-05"},
          {"Text10", "2"}, {"Text1", "866,60254"}, {"Text2", "500"}, {"Text3", "60000"},
          {"Text4", "100000"}, {"Text5", "500"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const RunTrace t = RunScriptText(before + "set Text18 7\nclick Command13\ndump state\n" +
                                         "click " + c.command + "\ndump fields\ndump state\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        const Json fields = t.Last("fields");
        for (const auto& [name, text] : c.texts) {
            SCOPED_TRACE(name);
            EXPECT_EQ(fields["texts"][name].Str(), text);
        }
        const std::pair<const char*, const char*> kept[] = {
            {"Text6", "7"},  {"Text7", "1"},  {"Text8", "2"},
            {"Text22", "3"}, {"Text23", "4"}, {"Text21", "9"},
        };
        for (const auto& [name, text] : kept) {
            SCOPED_TRACE(name);
            EXPECT_EQ(fields["texts"][name].Str(), text);
        }
        EXPECT_TRUE(fields["options"]["Option3"].Bool());
        EXPECT_TRUE(fields["options"]["Option7"].Bool());
        EXPECT_EQ(fields["checks"]["Check2"].Int(), 1);
        EXPECT_EQ(fields["checks"]["Check4"].Int(), 0);

        // The set-up's results stay: only v0 changes in the state.
        const std::vector<Json> states = t.Records("state");
        ASSERT_EQ(states.size(), 2u);
        for (const auto& member : states[0].Members()) {
            SCOPED_TRACE(member.first);
            if (member.first == "v0") continue;
            EXPECT_EQ(member.second.Dump(), states[1][member.first].Dump());
        }
        EXPECT_EQ(states[1]["T00"].Num(), 7);
    }
}

// The next experiment shows the preset's transmitter frequency, keeps the
// conditional period set before it, and reads the step the preset wrote as
// exactly the preset's value.
TEST(Presets, NextExperimentTakesV0AndStepButNotT00) {
    const struct {
        const char* command;
        double v0, step;
        const char* legendLine;
    } cases[] = {
        {"Command10", 10000, 0.001, " v0=  10000     - частота передатчика \r\n"},
        // 5E+14 has fifteen digits: NumText writes them all.
        {"Command11", 5e14, 0.00001, " v0=  500000000000000     - частота передатчика \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const RunTrace t = RunScriptText(std::string("set Text18 7\nclick Command13\nclick ") +
                                         c.command +
                                         "\nafter 3 steps click Command2\nclick Command1\n"
                                         "dump state\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        const Json state = t.Last("state");
        EXPECT_EQ(state["v0"].Num(), c.v0);
        EXPECT_EQ(state["Step"].Num(), c.step);
        EXPECT_EQ(state["T00"].Num(), 7);
        const std::string report = t.ReportText();
        EXPECT_NE(report.find(c.legendLine), std::string::npos) << report;
        EXPECT_NE(report.find(" T00=  7 "), std::string::npos);
    }
}

// A preset pressed during a run changes v0 for that run's report.
TEST(Presets, DuringARunTheReportTakesTheNewV0) {
    const RunTrace t = RunScriptText(
        "set Text18 5\nclick Command13\n"
        "after 100 steps click Command10\n"
        "on period 3 click Command2\n"
        "click Command1\ndump state\n");
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_EQ(t.Last("state")["v0"].Num(), 10000);
    const std::vector<double> v1 = t.Last("state")["v1"].Nums();
    // Bodies at a few metres a second against 20 m/s: near v0, far from 0,2.
    EXPECT_GT(v1.at(1), 5000);
    EXPECT_LT(v1.at(1), 20000);
    // The legend was printed before the preset.
    EXPECT_NE(t.ReportText().find(" v0=  0,2 "), std::string::npos);
}

// --- "Очистить" ------------------------------------------------------------

TEST(Clear, DuringARunTheAnimationGoesOnOnTheFreshGrid) {
    headless::RunOptions options = TestOptions();
    options.traceDrawing = true;
    const RunTrace t = RunScriptText(
        "set Text18 5\nclick Command13\n"
        "after 300 steps click Command5\n"
        "uncheck Check4\n"
        "on period 3 click Command2\n"
        "click Command1\n",
        options);
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    const std::vector<std::string> ops = t.Ops();
    const std::vector<Json>& all = t.records;
    std::vector<std::size_t> clearMain, clearPicture;
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (all[k]["op"].Str() != "clear") continue;
        (all[k]["canvas"].Str() == "picMain" ? clearMain : clearPicture).push_back(k);
    }
    ASSERT_EQ(clearMain.size(), 1u);
    ASSERT_FALSE(clearPicture.empty());
    const std::size_t clearedAt = clearMain[0];
    // picMain first, then Picture1 with its grid's scale again.
    EXPECT_EQ(clearPicture.back(), clearedAt + 1);
    ASSERT_LT(clearedAt + 2, all.size());
    EXPECT_EQ(all[clearedAt + 2]["op"].Str(), "scale");
    EXPECT_EQ(all[clearedAt + 2]["canvas"].Str(), "Picture1");

    bool legendBefore = false, reportAfter = false, frontsAfter = false;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const bool onMain = all[k].Has("canvas") && all[k]["canvas"].Str() == "picMain";
        if (ops[k] == "print" && onMain) (k < clearedAt ? legendBefore : reportAfter) = true;
        // The grid has no circles: these are the run's fronts and marks.
        if (ops[k] == "circle" && k > clearedAt) frontsAfter = true;
    }
    EXPECT_TRUE(legendBefore);
    EXPECT_TRUE(reportAfter);
    EXPECT_TRUE(frontsAfter);
}

// --- "Сохранить№" ----------------------------------------------------------

// A Windows bitmap as a viewer reads it: the header's own sizes agree with
// the file, uncompressed, 24 bits a pixel.
void ExpectValidBmp(const std::string& bytes, int width, int height) {
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Le(bytes, 2, 4), bytes.size());
    const std::uint32_t offset = Le(bytes, 10, 4);
    EXPECT_GE(Le(bytes, 14, 4), 40u);  // BITMAPINFOHEADER or a later one
    EXPECT_EQ(Le(bytes, 18, 4), std::uint32_t(width));
    EXPECT_EQ(Le(bytes, 22, 4), std::uint32_t(height));  // positive: bottom-up rows
    EXPECT_EQ(Le(bytes, 26, 2), 1u);
    EXPECT_EQ(Le(bytes, 28, 2), 24u);
    EXPECT_EQ(Le(bytes, 30, 4), 0u);  // BI_RGB
    const std::uint32_t row = (std::uint32_t(width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), offset + row * std::uint32_t(height));
}

// After a set-up the picture has the grid and the initial scene in colour, so
// a pixel that moves or changes colour shows.
constexpr const char* kScene = "set Text18 5\nclick Command13\n";

TEST(SavePicture, WritesTheKeptImageAsABmpNamedByText21) {
    const struct {
        const char* number;
        const char* file;
    } cases[] = {
        {"1", "Ruvaru1.bmp"},
        {"", "Ruvaru.bmp"},
        {" 2 ", "Ruvaru 2 .bmp"},  // as typed, not trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchDir dir;
        const RunTrace t = RunIn(dir.path(), std::string(kScene) + "set Text21 " + c.number +
                                                 "\nclick Command6\nsave Picture1 kept.png\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_TRUE(t.Records("message").empty());
        EXPECT_EQ(t.Records("saved").front().Dump(),
                  std::string(R"({"op":"saved","canvas":"Picture1","file":")") + c.file + "\"}");
        EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{c.file, "kept.png"}));
        ExpectValidBmp(ReadFile(dir / c.file), 779, 342);

        const QImage saved = Load(dir / c.file, "BMP");
        const QImage kept = Load(dir / "kept.png", "PNG");
        ASSERT_EQ(saved.size(), QSize(779, 342));
        EXPECT_TRUE(saved == kept) << "the BMP differs from the kept image";
    }
}

TEST(SavePicture, SavingAgainReplacesTheFile) {
    ScratchDir dir;
    // The second picture is the graph grid, which shares few pixels with the
    // experiment's.
    const RunTrace t = RunIn(dir.path(), std::string(kScene) +
                                             "click Command6\nsave Picture1 first.png\n"
                                             "click Command14\nclick Command15\n"
                                             "click Command6\nsave Picture1 second.png\n");
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_TRUE(t.Records("message").empty());
    EXPECT_EQ(Entries(dir.path()),
              (std::vector<std::string>{"Ruvaru1.bmp", "first.png", "second.png"}));
    const QImage saved = Load(dir / "Ruvaru1.bmp", "BMP");
    EXPECT_TRUE(saved == Load(dir / "second.png", "PNG"));
    EXPECT_FALSE(saved == Load(dir / "first.png", "PNG"));
}

// Every failure shows the one message and leaves the directory as it was.
// The places are ones that refuse a new file to root too, as the tests run
// in CI: a missing directory, a path through a regular file, and a
// directory of /proc.
TEST(SavePicture, FailureShowsItsMessageAndLeavesNothing) {
    const struct {
        const char* why;
        const char* number;
    } cases[] = {
        {"missing directory", "x/1"},
        {"through a regular file", "f/1"},
        {"a directory that takes no files", "p/1"},
        {"the name of a directory", "d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScratchDir dir;
        std::ofstream(dir / "Ruvaruf") << "not a directory";
        fs::create_directory_symlink("/proc", dir / "Ruvarup");
        fs::create_directory(dir / "Ruvarud.bmp");
        const std::vector<std::string> before = Entries(dir.path());
        const RunTrace t = RunIn(dir.path(), std::string(kScene) + "set Text21 " + c.number +
                                                 "\nclick Command6\ndump fields\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_EQ(t.Last("message").Dump(),
                  R"({"op":"message","title":"Ruvaru2","text":"Ошибка сохранения изображения"})");
        EXPECT_TRUE(t.Records("saved").empty());
        EXPECT_EQ(Entries(dir.path()), before);
        EXPECT_TRUE(fs::is_empty(dir / "Ruvarud.bmp"));
        EXPECT_EQ(ReadFile(dir / "Ruvaruf"), "not a directory");
        // The window goes on as it was.
        EXPECT_EQ(t.Last("fields")["texts"]["Text21"].Str(), c.number);
    }
}

TEST(SavePicture, ReadOnlyDirectoryFailsAndLeavesNothing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only directory; the /proc case above "
                        "covers a directory that refuses the file";
    ScratchDir dir;
    fs::create_directory(dir / "Ruvarur");
    fs::permissions(dir / "Ruvarur", fs::perms::owner_read | fs::perms::owner_exec);
    const RunTrace t = RunIn(dir.path(), std::string(kScene) + "set Text21 r/1\nclick Command6\n");
    fs::permissions(dir / "Ruvarur", fs::perms::owner_all);
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_EQ(t.Last("message")["text"].Str(), "Ошибка сохранения изображения");
    EXPECT_TRUE(fs::is_empty(dir / "Ruvarur"));
}

// --- "Выход" and the main window's close control ---------------------------

TEST(Exit, ClosesTheOpenWindowsInOrder) {
    const struct {
        const char* opened;
        std::string records;
    } cases[] = {
        {"", WindowRecord("Form1", false)},
        {"click Command9\n", WindowRecord("Form1", false) + WindowRecord("Form3", false)},
        {"click Command9\nclick Command8\n",
         WindowRecord("Form1", false) + WindowRecord("Form2", false) +
             WindowRecord("Form3", false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        const RunTrace t = RunScriptText(std::string(c.opened) + "dump fields\n" +
                                         "click Command16\ndump fields\nclick Command8\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        std::string closing;
        for (const Json& r : t.Records("window"))
            if (!r["open"].Bool()) closing += r.Dump() + "\n";
        EXPECT_EQ(closing, c.records);
        // Nothing is open afterwards; the main window's buttons are gone too.
        EXPECT_EQ(t.Ops().back(), "window");
        EXPECT_NE(t.err.find("Form1 is closed; click Command8 does nothing"), std::string::npos);
    }
}

// "Выход" during a run: the run ends at its next pump, without a report.
TEST(Exit, DuringARunEndsItWithoutAReport) {
    const RunTrace t = RunScriptText(
        "click Command9\nclick Command8\n"
        "set Text18 5\nclick Command13\n"
        "after 2000 steps click Command16\n"
        "click Command1\n"
        "dump state\n");
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_EQ(WindowRecords(t),
              WindowRecord("Form3", true) + WindowRecord("Form2", true) +
                  WindowRecord("Form1", false) + WindowRecord("Form2", false) +
                  WindowRecord("Form3", false));
    const Json state = t.Last("state");
    EXPECT_EQ(state["StopFlag"].Int(), 0);
    // It took no step after the pump that delivered the click.
    EXPECT_NEAR(state["T"].Num(), 2.0, 0.01);
    // The legend alone: no report block was printed.
    EXPECT_EQ(t.ReportText().find("обрабатываем сигналы"), std::string::npos);
}

// The main window's own close control is "Выход": every window closes, in
// "Выход"'s order, and what the script does after finds no window.
struct CloseMainCase {
    const char* name;
    const char* script;
    const char* windows;  // the window records, in order
};

const CloseMainCase kCloseMainCases[] = {
    {"alone", "close Form1\n", "Form1-"},
    {"withCalculator", "click Command9\nclose Form1\n", "Form3+ Form1- Form3-"},
    {"withAboutAndCalculator", "click Command9\nclick Command8\nclose Form1\n",
     "Form3+ Form2+ Form1- Form2- Form3-"},
};

std::string WindowSummary(const RunTrace& t) {
    std::string out;
    for (const Json& w : t.Records("window"))
        out += (out.empty() ? "" : " ") + w["form"].Str() + (w["open"].Bool() ? "+" : "-");
    return out;
}

TEST(CloseMainWindow, EndsTheProgramAsExitDoes) {
    for (const CloseMainCase& c : kCloseMainCases) {
        SCOPED_TRACE(c.name);
        const RunTrace t = RunScriptText(std::string(c.script) +
                                         "click Form3.Command1\nclick Command8\ndump fields\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_EQ(WindowSummary(t), c.windows);
        EXPECT_TRUE(t.Records("fields").empty());
    }
}

}  // namespace
}  // namespace ruvaru2::tests
