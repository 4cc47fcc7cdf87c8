// SPDX-License-Identifier: GPL-3.0-or-later
// The report as data: its text and table saved by "save report", and the
// exact arrivals beside the stepped ones.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/report_table.h"
#include "engine/state.h"
#include "support/run_trace.h"

#include "support/read_file.h"

#include "support/report_csv.h"
#include "support/scenarios.h"
#include "support/json.h"

namespace ruvaru2::tests {
namespace {

using engine::ExactArrival;

std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    EXPECT_TRUE(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") << "a row without its CR LF";
    return CsvCells(text);
}

// Column by name: the header row gives the index.
struct Table {
    std::vector<std::vector<std::string>> rows;
    double operator()(std::size_t row, const std::string& column) const {
        const auto& header = rows.at(0);
        for (std::size_t k = 0; k < header.size(); ++k)
            if (header[k] == column) return std::stod(rows.at(row + 1).at(k));
        ADD_FAILURE() << "no column " << column;
        return NAN;
    }
    std::size_t size() const { return rows.size() - 1; }
};

Table RunAndSaveTable(const std::string& script, headless::RunOptions options = TestOptions()) {
    ScratchDir dir;
    const std::string csv = (dir / "report.csv").string();
    const RunTrace run = RunScriptText(script + "save report " + csv + "\n", options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Records("message").empty()) << run.Last("message").Dump();
    return {ReadCsv(ReadFile(csv))};
}

const std::string kHeader =
    "i,Tn2,Xn2,Yn2,Tk2,Xk2,Yk2,Tk1_prev,Xk1_prev,Yk1_prev,Tk1,Xk1,Yk1,Qray,Qn1,Qn2,dT,v,v1n,v1k,"
    "v1,Tk1_exact,v_exact,Tk1_rel,v_rel,received\r\n";

// The default experiment stopped while period 3 is tracked, saved both
// ways; the table is the same whatever the locale prints with.
TEST(SaveReport, KnownRunWritesItsTextAndTableWhole) {
    const std::string script = Scenario("default_two_periods");
    for (const char* locale : {"ru_RU", "en_US"}) {
        SCOPED_TRACE(locale);
        ScratchDir dir;
        const std::string txt = (dir / "report.txt").string();
        const std::string csv = (dir / "report.CSV").string();
        headless::RunOptions options = TestOptions();
        options.locale = locale;
        const RunTrace run =
            RunScriptText(script + "save report " + txt + "\nsave report " + csv + "\n", options);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto saved = run.Records("saved");
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_EQ(saved[0]["canvas"].Str(), "report");
        EXPECT_EQ(saved[0]["file"].Str(), txt);
        EXPECT_EQ(saved[1]["file"].Str(), csv);
        EXPECT_EQ(ReadFile(csv), ReadFile(RUVARU2_SCENARIOS "/default_two_periods.csv"));
        if (std::string(locale) == "ru_RU") {
            EXPECT_EQ(ReadFile(txt),
                      ReadFile(RUVARU2_SCENARIOS "/default_two_periods_report.txt"));
        }
        // The text is the blocks and the summary as printed, without the legend.
        const auto prints = run.Records("print");
        std::string printed;
        for (std::size_t k = 2; k < prints.size(); ++k) printed += prints[k]["text"].Str();
        EXPECT_EQ(ReadFile(txt), printed);
    }
}

TEST(SaveReport, BeforeAnyReportWritesTheHeaderAloneOrNothing) {
    ScratchDir dir;
    const std::string csv = (dir / "r.csv").string();
    const std::string txt = (dir / "r.txt").string();
    // A file already there is replaced.
    std::ofstream(txt) << "old";
    const RunTrace run = RunScriptText("save report " + csv + "\nsave report " + txt + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(csv), kHeader);
    EXPECT_TRUE(std::filesystem::exists(txt));
    EXPECT_EQ(ReadFile(txt), "");
    EXPECT_EQ(run.Records("saved").size(), 2u);
}

// A report that fails in its first block prints nothing, and the last report
// is then that empty one, not the one before it.
TEST(SaveReport, FailedReportLeavesWhatItPrinted) {
    ScratchDir dir;
    const std::string csv = (dir / "r.csv").string();
    const std::string txt = (dir / "r.txt").string();
    const RunTrace run = RunScriptText(
        Scenario("default_two_periods") +
        "set Text3 30\nclick Command13\nset Text3 6\nclick Option1\ncheck Check3\n"
        "on period 3 click Command2\nclick Command1\nsave report " + csv + "\nsave report " +
        txt + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.Records("message").empty());
    EXPECT_EQ(run.Records("message").back()["text"].Str(), "Ошибка в отчете ");
    EXPECT_EQ(ReadFile(csv), kHeader);
    EXPECT_EQ(ReadFile(txt), "");
}

TEST(SaveReport, UnwritableFileStopsTheScriptAndLeavesNothing) {
    ScratchDir dir;
    const std::string csv = (dir / "no" / "r.csv").string();
    const RunTrace run = RunScriptText("save report " + csv + "\ndump state\n");
    EXPECT_EQ(run.status, headless::kScriptError);
    EXPECT_NE(run.err.find("line 1: cannot save"), std::string::npos) << run.err;
    EXPECT_TRUE(run.Records("saved").empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Source and receiver on the x axis, both moving along it: the start of
// period j leaves x2(0) + VX2 Tn2(j) at Tn2(j) = 5 (j - 1) and meets the
// receiver at x1(0) + VX1 t, so t = (|x1(0) - x2(0)| + (Vs -+ VX2) Tn2(j)) /
// (Vs -+ VX1), with - when the receiver is ahead. The start puts each body
// back by T00 = 5 from the fields' positions.
TEST(ExactArrival, LongitudinalCasesHaveTheirClosedForm) {
    struct Case {
        const char* fields;
        double gap, closingSource, closingReceiver;  // gap at t = 0, Vs -+ VX2, Vs -+ VX1
    };
    const Case cases[] = {
        // Receiver ahead, both moving away from the source's side: 30 - (-20).
        {"set Text1 40\nset Text3 2\nset Text4 4\n", 50, 16, 18},
        // Receiver behind, the source running from it: -20 - (-50).
        {"set Text1 -40\nset Text3 2\nset Text4 4\n", 30, 24, 22},
        // Receiver ahead and coming towards the source, which moves away.
        {"set Text1 40\nset Text3 -3\nset Text4 -2\n", 45, 22, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const Table t = RunAndSaveTable(std::string("set Text5 0\nset Text6 0\nset Text2 0\n") +
                                        c.fields +
                                        "set Text18 5\nclick Command13\non period 5 "
                                        "click Command2\nclick Command1\n");
        ASSERT_EQ(t.size(), 4u);
        const double T00 = 5, Nv0 = 1;
        const auto exact = [&](int j) { return (c.gap + c.closingSource * T00 * (j - 1)) / c.closingReceiver; };
        for (std::size_t row = 0; row < 4; ++row) {
            const int i = static_cast<int>(row) + 1;
            SCOPED_TRACE(i);
            EXPECT_NEAR(t(row, "Tk1_exact"), exact(i + 1), 1e-12);
            EXPECT_NEAR(t(row, "v_exact"), Nv0 * c.closingReceiver / (c.closingSource * T00), 1e-12);
            // The stepped arrival is within a few steps of the exact one: a
            // front starts with up to two steps' growth and is seen up to a
            // step late.
            if (i < 4) {
                EXPECT_NEAR(t(row, "Tk1"), exact(i + 1), 3e-3);
            }
        }
    }
}

// The default experiment: the stepped arrivals of the starts of periods 2
// to 4 come within three steps of the exact ones, and closer as the step
// shrinks.
TEST(ExactArrival, SteppedArrivalsApproachItAsTheStepShrinks) {
    const double steps[] = {0.01, 0.001, 0.0001};
    std::vector<std::vector<double>> errors;
    for (const double step : steps) {
        SCOPED_TRACE(step);
        headless::RunOptions options = TestOptions();
        options.locale = "C";
        const Table t = RunAndSaveTable("set Text9 " + std::to_string(step) +
                                            "\nset Text18 5\nclick Command13\non period 5 "
                                            "click Command2\nclick Command1\n",
                                        options);
        ASSERT_EQ(t.size(), 4u);
        std::vector<double> e;
        for (std::size_t row = 0; row < 3; ++row) {
            e.push_back(t(row, "Tk1") - t(row, "Tk1_exact"));
            EXPECT_LE(std::fabs(e.back()), 3 * step) << "period " << row + 2;
        }
        errors.push_back(e);
    }
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_LT(std::fabs(errors[2][k]), std::fabs(errors[0][k]) / 5) << "period " << k + 2;
    // The start of period 2, to a tenth of each figure.
    EXPECT_NEAR(errors[0][0], 3.21e-3, 3e-4);
    EXPECT_NEAR(errors[1][0], 2.13e-4, 2e-5);
    EXPECT_NEAR(errors[2][0], 1.32e-5, 1.3e-6);
}

// A receiver that outruns the signal is never reached: its cells stay empty.
TEST(ExactArrival, FirstMeetingOrNoneAtAll) {
    engine::ExperimentState s;
    s.Vs = 20;
    s.Tn2[2] = 5;
    s.Xn2[2] = 0;
    struct Case {
        double x0, VX1;
        std::optional<double> t;
    };
    const Case cases[] = {
        {10, 30, std::nullopt},  // running away faster than the signal
        {10, 20, std::nullopt},  // as fast: the gap stays
        {10, 0, 5.5},
        {10, 19, 110},
        {200, -30, 6},  // faster, but coming towards it: the first meeting
        {-25, 5, 5},    // at the emission point when the period starts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x0=" << c.x0 << " VX1=" << c.VX1);
        s.Xn1[0] = c.x0;
        s.VX1 = c.VX1;
        const std::optional<double> t = ExactArrival(s, 2);
        ASSERT_EQ(t.has_value(), c.t.has_value());
        if (t) {
            EXPECT_NEAR(*t, *c.t, 1e-12);
        }
    }
    EXPECT_FALSE(ExactArrival(s, 101).has_value());

    engine::LastReport report;
    engine::ReportRow row;
    row.i = 99;
    row.v = 0.25;
    report.rows.push_back(row);
    EXPECT_EQ(engine::ReportCsv(report), kHeader + "99,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.25,0,0,0,,,,,0\r\n");
}

}  // namespace
}  // namespace ruvaru2::tests

namespace ruvaru2::tests {
namespace {

long double GammaOf(long double vx, long double vy, long double vs) {
    return 1 / std::sqrt(1 - (vx * vx + vy * vy) / (vs * vs));
}

// Light: the classical and relativistic frequencies against arrivals solved
// independently, and the time dilation they show (a few per cent here).
TEST(RelativisticArrival, LightPresetMatchesAnIndependentSolution) {
    ScratchDir dir;
    const std::string csv = (dir / "light.csv").string();
    headless::RunOptions options = TestOptions();
    options.locale = "C";
    const RunTrace run = RunScriptText("click Command11\nset Text9 1E-6\nset Text10 0\nclick Command13\n"
                                       "on period 4 click Command2\nclick Command1\ndump state\nsave report " +
                                           csv + "\n",
                                       options);
    ASSERT_EQ(run.status, 0) << run.err;
    const Table t{ReadCsv(ReadFile(csv))};
    ASSERT_EQ(t.size(), 3u);
    const Json& st = run.Last("state");
    const long double x1 = st["Xn1"][0].Num(), y1 = st["Yn1"][0].Num();
    const long double x2 = st["Xn2"][1].Num(), y2 = st["Yn2"][1].Num();
    const long double vx1 = st["VX1"].Num(), vy1 = st["VY1"].Num();
    const long double vx2 = st["VX2"].Num(), vy2 = st["VY2"].Num();
    const long double vs = st["Vs"].Num(), T00 = st["T00"].Num(), Nv0 = st["Nv0"].Num();
    const long double g1 = GammaOf(vx1, vy1, vs), g2 = GammaOf(vx2, vy2, vs);
    const auto classical = [&](int j) {
        const long double te = (j - 1) * T00;
        return BisectedArrival(te, x2 + vx2 * te, y2 + vy2 * te, x1, y1, vx1, vy1, vs);
    };
    const auto relativistic = [&](int j) {
        const long double te = g2 * (j - 1) * T00;
        return BisectedArrival(te, x2 + vx2 * te, y2 + vy2 * te, x1, y1, vx1, vy1, vs) / g1;
    };
    const double below[] = {3.86, 4.17, 4.61};  // per cent
    for (std::size_t row = 0; row < 3; ++row) {
        const int i = int(row) + 1;
        SCOPED_TRACE(i);
        const long double exact = Nv0 / (classical(i + 1) - classical(i));
        const long double rel = Nv0 / (relativistic(i + 1) - relativistic(i));
        EXPECT_NEAR(t(row, "v_exact") / double(exact), 1, 1e-9);
        EXPECT_NEAR(t(row, "v_rel") / double(rel), 1, 1e-9);
        EXPECT_NEAR(t(row, "Tk1_rel") / double(relativistic(i + 1)), 1, 1e-12);
        EXPECT_NEAR(100 * (1 - t(row, "v_rel") / t(row, "v_exact")), below[row], 0.005);
    }
    // Stopped while period 4 is tracked: period 3 has no end of reception.
    EXPECT_EQ(t(0, "received"), 1);
    EXPECT_EQ(t(1, "received"), 1);
    EXPECT_EQ(t(2, "received"), 0);
}

// Without a body slower than the signal there is no relativistic answer;
// at rest it is the classical one.
TEST(RelativisticArrival, NoneForABodyAsFastAsTheSignalAndClassicalAtRest) {
    engine::ExperimentState s;
    s.Vs = 20;
    s.T00 = 5;
    s.Tn2[2] = 5;
    s.Xn1[0] = 10;
    struct Case {
        double VX1, VX2;
        bool some;
    };
    for (const Case& c : {Case{0, 0, true}, Case{20, 0, false}, Case{0, -20, false}, Case{-30, 0, false},
                          Case{19.9, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "VX1=" << c.VX1 << " VX2=" << c.VX2);
        s.VX1 = c.VX1;
        s.VX2 = c.VX2;
        EXPECT_EQ(engine::RelativisticArrival(s, 2).has_value(), c.some);
    }
    s.VX1 = s.VX2 = 0;
    EXPECT_EQ(*engine::RelativisticArrival(s, 2), *engine::ExactArrival(s, 2));
    EXPECT_FALSE(engine::RelativisticArrival(s, 101).has_value());
    EXPECT_FALSE(engine::RelativisticArrival(s, 0).has_value());
}

}  // namespace
}  // namespace ruvaru2::tests
