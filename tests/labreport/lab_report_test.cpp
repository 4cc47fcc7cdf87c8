// SPDX-License-Identifier: GPL-3.0-or-later
// The lab report as a reader of the PDF finds it: the conditions, every
// period's observed and exact frequency as the table prints them, the pages,
// the fonts embedded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/num_text.h"
#include "labreport/lab_report.h"
#include "support/run_trace.h"
#include "tool_output.h"

namespace ruvaru2::tests {
namespace {

// The text in reading order; -layout would join "5 с" into "5с" by its spacing.
std::string PdfText(const std::filesystem::path& pdf, int page = 0) {
    // Page 0 stands for the whole document. For any other page the first and last page are both
    // set to it, so page 3 gives " -f 3 -l 3" and the text of that page alone.
    const std::string pages = page ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    // The closing "-" sends the text to standard output, which is what ToolOutput collects.
    // Without it pdftotext would write a file beside the PDF and this string would be empty.
    return ToolOutput("pdftotext -raw" + pages + " " + Quoted(pdf) + " -");
}

// Whether a line of the text starts with the period number i.
bool HasRow(const std::string& text, int i) {
    std::istringstream lines(text);
    // The space after the number keeps period 5 from matching a row that starts with "51". rfind
    // with position 0 looks only at the start of the line, so the same number in a later column
    // does not count.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(std::to_string(i) + " ", 0) == 0) return true;
    return false;
}

// Gives -1 when pdfinfo prints no "Pages:" line, as when the file is missing, so a comparison with
// the expected count fails. stoi skips the padding between the colon and the number.
int PdfPages(const std::filesystem::path& pdf) {
    std::istringstream info(ToolOutput("pdfinfo " + Quoted(pdf)));
    for (std::string line; std::getline(info, line);)
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return -1;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search goes on one character after each hit, so hits inside longer words and overlapping
    // ones count too: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The columns v and v_exact of the report's CSV, a row a period.
struct CsvFrequencies {
    std::vector<double> v;
    std::vector<std::string> exact;  // empty text where there is none
};

// Finds its two columns by header name, so their order in the report does not matter. Cells are
// split at every comma and quotes mean nothing here. A file that cannot be opened gives no rows,
// which the caller's check of the size reports.
CsvFrequencies ReadCsv(const std::filesystem::path& csv) {
    std::ifstream in(csv);
    std::string line;
    std::getline(in, line);
    auto split = [](const std::string& row) {
        std::vector<std::string> cells;
        std::stringstream s(row);
        for (std::string cell; std::getline(s, cell, ',');) cells.push_back(cell);
        // getline yields no cell after a trailing comma: "1,2," gives two cells in the loop, and
        // the empty third one is added here.
        if (!row.empty() && row.back() == ',') cells.emplace_back();
        return cells;
    };
    // Rows may end in CRLF, and getline leaves the '\r' on the line, where it would become part of
    // the last column's name. With no '\r', find gives npos and the whole line is kept.
    std::vector<std::string> header = split(line.substr(0, line.find('\r')));
    const auto column = [&](const std::string& name) {
        return std::size_t(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const std::size_t v = column("v"), exact = column("v_exact");
    CsvFrequencies f;
    while (std::getline(in, line)) {
        std::vector<std::string> cells = split(line.substr(0, line.find('\r')));
        // A short row is padded to the header's width, so a missing v_exact reads as empty text
        // and not past the end of the row.
        cells.resize(header.size());
        // Every row must have a v, since stod throws on an empty cell. v_exact may be empty and is
        // therefore kept as text.
        f.v.push_back(std::stod(cells[v]));
        f.exact.push_back(cells[exact]);
    }
    return f;
}

TEST(LabReportNumbers, FrequenciesToNineDigitsDifferencesToThree) {
    // FrequencyText and DifferenceText take only the number, so the decimal comma expected below
    // has to be set beforehand.
    core::SetDecimalSeparator(",");
    struct Case {
        double x;
        const char* frequency;
        const char* difference;
    };
    // The digits are significant ones, so the zeros that lead -0,0569151964 are not counted.
    // Rounding at the ninth turns 5.000012345678e14 into 500001235000000, filled up with zeros,
    // while ten times as much goes over to an exponent. Trailing zeros are dropped: -1.4012e-5 to
    // three digits is -1,40E-05, printed as -1,4E-05.
    const Case cases[] = {
        {0.25595085714285714, "0,255950857", "0,256"},
        {-0.056915196357, "-0,0569151964", "-0,0569"},
        {5.000012345678e14, "500001235000000", "500000000000000"},
        {5.000012345678e15, "5,00001235E+15", "5E+15"},
        {-1.4012e-5, "-1,4012E-05", "-1,4E-05"},
        {0.2, "0,2", "0,2"},
        {0, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(labreport::FrequencyText(c.x), c.frequency);
        EXPECT_EQ(labreport::DifferenceText(c.x), c.difference);
    }
}

TEST(LabReportPdf, HoldsTheConditionsAndEveryPeriodsFrequencies) {
    ScratchDir dir;
    const auto pdf = dir / "lab.pdf", csv = dir / "lab.csv";
    // The run is stopped at period 5, which leaves four rows, the fourth unfinished. The PDF and
    // the CSV are saved from the same run, so the numbers of one can be looked up in the other.
    const RunTrace run = RunScriptText("set Text18 5\nclick Command13\non period 5 click Command2\n"
                                       "click Command1\nsave pdf " + pdf.string() +
                                       "\nsave report " + csv.string() + "\n");
    ASSERT_EQ(run.status, headless::kRanToEnd) << run.err;
    // Saved records come in the order of the script: the PDF is the first and the CSV report the
    // last.
    EXPECT_EQ(run.Last("saved")["canvas"].Str(), "report");
    EXPECT_EQ(run.Records("saved")[0]["canvas"].Str(), "pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 2);

    const std::string text = PdfText(pdf);
    for (const char* condition :
         {"86,60254 м", "50 м", "6 м/с", "10 м/с", "20 м/с", "0,2 Гц", "5 с", "1E-3 с",
          "20 шагов", "5 м/см", "Duzozize", "X1n", "VX2", "VYsys", "Nv0", "T00", "Рисунок опыта",
          "Частоты по периодам", "Итог"})
        EXPECT_NE(text.find(condition), std::string::npos) << condition;

    // The texts looked for below are made in this process by FrequencyText, so it must use the
    // comma that the PDF prints.
    core::SetDecimalSeparator(",");
    const CsvFrequencies f = ReadCsv(csv);
    ASSERT_EQ(f.v.size(), 4u);
    for (std::size_t k = 0; k < f.v.size(); ++k) {
        SCOPED_TRACE(k + 1);
        // Period 4, stopped on its way, is marked, not given a negative frequency.
        if (k == 3) {
            // The CSV keeps the negative number of the unfinished period, while the PDF must show
            // the words for "not received" in its place.
            EXPECT_LT(f.v[k], 0);
            EXPECT_EQ(text.find(labreport::FrequencyText(f.v[k])), std::string::npos);
            EXPECT_NE(text.find("не принят"), std::string::npos);
        } else {
            EXPECT_NE(text.find(labreport::FrequencyText(f.v[k])), std::string::npos);
        }
        // Even the stopped period has an exact frequency. The check must end the test on an empty
        // cell, because stod would throw on it.
        ASSERT_FALSE(f.exact[k].empty());
        EXPECT_NE(text.find(labreport::FrequencyText(std::stod(f.exact[k]))), std::string::npos);
    }
    // The plot with its legend, which a layout left to an event loop loses.
    const std::string first = PdfText(pdf, 1);
    // Only the first page is searched, because the table has a v_exact of its own that could stand
    // in for a lost legend.
    for (const char* legend : {"наблюдаемая v(i)", "точная v_exact", "передатчик v0"})
        EXPECT_NE(first.find(legend), std::string::npos) << legend;
    // The known run's first period, as the table prints it.
    EXPECT_NE(text.find("0,255950857"), std::string::npos);
    // These two values are written out by hand. The loop above would still pass if the CSV and the
    // PDF were wrong in the same way.
    EXPECT_NE(text.find("0,255964826"), std::string::npos);
}

// 99 periods: two pages of table, the header on each, the summary after.
// Light gets its relativistic column and mean; sound does not.
TEST(LabReportPdf, LightHasTheRelativisticColumn) {
    struct Case {
        const char* preset;
        bool relativistic;
    };
    for (const Case c : {Case{"Command11", true}, Case{"Command10", false}}) {
        SCOPED_TRACE(c.preset);
        // Each preset gets its own directory, so a PDF left by the first cannot pass for the
        // second's.
        ScratchDir dir;
        const auto pdf = dir / "lab.pdf";
        const RunTrace run = RunScriptText(std::string("click ") + c.preset +
                                           "\nclick Command13\non period 3 click Command2\nclick Command1\n"
                                           "save pdf " + pdf.string() + "\n");
        ASSERT_EQ(run.status, headless::kRanToEnd) << run.err;
        const std::string text = PdfText(pdf);
        EXPECT_NE(text.find("v_exact"), std::string::npos);
        // Comparing the two truth values checks both ways: the column must be there for one preset
        // and absent for the other.
        EXPECT_EQ(text.find("v_rel") != std::string::npos, c.relativistic);
        EXPECT_EQ(text.find("Средняя релятивистская частота v_rel") != std::string::npos, c.relativistic);
    }
}

TEST(LabReportPdf, ALongTableBreaksAcrossPagesWithItsHeader) {
    ScratchDir dir;
    const auto pdf = dir / "long.pdf";
    const RunTrace run = RunScriptText("set Text1 80\nset Text3 10\nset Text10 100000\n"
                                       "set Text18 5\nclick Command13\nclick Command1\n"
                                       "save pdf " + pdf.string() + "\n");
    ASSERT_EQ(run.status, headless::kRanToEnd) << run.err;
    ASSERT_EQ(PdfPages(pdf), 4);
    for (int page = 2; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::string text = PdfText(pdf, page);
        EXPECT_EQ(Count(text, "v_exact"), 2);  // the header's name and its difference
        EXPECT_NE(text.find("Гц"), std::string::npos);
    }
    EXPECT_NE(PdfText(pdf, 3).find("Периоды (продолжение)"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 4).find("Итог"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 4).find("стр. 4 из 4"), std::string::npos);
    // The two pages are joined, so the test does not fix the row at which the table breaks, only
    // that the rows below are on one of them.
    const std::string table = PdfText(pdf, 2) + PdfText(pdf, 3);
    for (int i : {1, 51, 52, 99}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(HasRow(table, i));
    }
}

// No run is started, so there is one page and no summary. The image size looked for at the end is
// 779 by 342 tripled, with the two spaces that pdfimages puts between its columns.
TEST(LabReportPdf, WithNoReportHasTheConditionsAndTheDrawing) {
    ScratchDir dir;
    const auto pdf = dir / "none.pdf";
    const RunTrace run = RunScriptText("save pdf " + pdf.string() + "\n");
    ASSERT_EQ(run.status, headless::kRanToEnd) << run.err;
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("86,60254 м"), std::string::npos);
    EXPECT_NE(text.find("Рисунок опыта"), std::string::npos);
    EXPECT_EQ(text.find("Итог"), std::string::npos);
    // The drawing is drawn for the page, at three pixels a pixel of Picture1.
    EXPECT_NE(ToolOutput("pdfimages -list " + Quoted(pdf)).find("2337  1026"), std::string::npos);
}

TEST(LabReportPdf, EmbedsEveryFont) {
    ScratchDir dir;
    const auto pdf = dir / "fonts.pdf";
    ASSERT_EQ(RunScriptText("set Text18 5\nclick Command13\non period 3 click Command2\n"
                            "click Command1\nsave pdf " + pdf.string() + "\n").status,
              headless::kRanToEnd);
    std::istringstream fonts(ToolOutput("pdffonts " + Quoted(pdf)));
    std::string line;
    std::getline(fonts, line);
    // pdffonts aligns its columns, and a font's type may itself contain spaces, so the flag is
    // read at the header's offset and not by counting words.
    const std::size_t emb = line.find("emb");
    ASSERT_NE(emb, std::string::npos);
    std::getline(fonts, line);  // the rule under the header
    int listed = 0;
    while (std::getline(fonts, line)) {
        ++listed;
        EXPECT_EQ(line.substr(emb, 3), "yes") << line;
    }
    // With no font listed the loop would check nothing and the test would pass.
    EXPECT_GE(listed, 1);
}

TEST(LabReportPdf, ARefusedOrFailedSaveLeavesNoFile) {
    ScratchDir dir;
    struct Case {
        std::string file;
        const char* reason;
    };
    // The first name is refused for its ending, the second fails because its directory does not
    // exist.
    const Case cases[] = {
        {(dir / "report.txt").string(), "end in .pdf"},
        {(dir / "missing" / "lab.pdf").string(), "cannot save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const RunTrace run = RunScriptText("save pdf " + c.file + "\n");
        EXPECT_EQ(run.status, headless::kScriptError);
        EXPECT_NE(run.err.find("line 1:"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(c.file));
    }
    // Beyond the file itself, this shows that the missing directory was not created and that no
    // partial file was left under another name.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace ruvaru2::tests
