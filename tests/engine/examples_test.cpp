// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook examples shipped with the program, each run as a user of
// ruvaru2-run would: its inputs, the set-up, a run stopped once its periods
// are received. The exact frequencies must give the textbook's closed form,
// and the stepped ones must come within ten steps of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/json.h"
#include "support/read_file.h"
#include "support/report_csv.h"
#include "support/run_trace.h"

namespace ruvaru2::tests {
namespace {

// The report's table by column name; an empty cell is no number.
class Csv {
public:
    explicit Csv(const std::string& text) : rows_(CsvCells(text)) {}
    std::size_t size() const { return rows_.empty() ? 0 : rows_.size() - 1; }
    std::optional<double> At(std::size_t row, const std::string& column) const {
        const auto& header = rows_.at(0);
        for (std::size_t k = 0; k < header.size(); ++k)
            if (header[k] == column) {
                const std::string& cell = rows_.at(row + 1).at(k);
                if (cell.empty()) return std::nullopt;
                return std::stod(cell);
            }
        ADD_FAILURE() << "no column " << column;
        return std::nullopt;
    }

private:
    std::vector<std::vector<std::string>> rows_;
};

struct ExampleRun {
    Csv table;
    Json state;
};

ExampleRun RunExample(const std::string& name, const std::string& extra) {
    const ScratchDir dir;
    const std::string csv = (dir / "r.csv").string();
    const std::string script = ReadFile(std::filesystem::path(RUVARU2_EXAMPLES) / (name + ".r2s")) + extra +
                               "click Command13\non period 5 click Command2\nclick Command1\ndump state\n"
                               "save report " + csv + "\n";
    headless::RunOptions options = TestOptions();
    options.locale = "C";
    const RunTrace run = RunScriptText(script, options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Records("message").empty()) << run.Last("message").Dump();
    return {Csv(ReadFile(csv)), run.Last("state")};
}

// f'/f of period i, exactly: a closed form for the textbook cases, or the
// bisected arrivals where the geometry changes from period to period.
using Ratio = std::function<long double(const Json& state, int i)>;

Ratio Constant(long double ratio) {
    return [ratio](const Json&, int) { return ratio; };
}

long double BisectedRatio(const Json& st, int i) {
    const auto arrival = [&](int j) {
        const long double te = (j - 1) * (long double)st["T00"].Num();
        return BisectedArrival(te, st["Xn2"][1].Num() + st["VX2"].Num() * te, st["Yn2"][1].Num() + st["VY2"].Num() * te,
                        st["Xn1"][0].Num(), st["Yn1"][0].Num(), st["VX1"].Num(), st["VY1"].Num(), st["Vs"].Num());
    };
    return st["T00"].Num() / (arrival(i + 1) - arrival(i));
}

struct Example {
    const char* name;
    Ratio exact;
    std::optional<long double> relativistic;  // f'/f with time dilation, for light
};

const long double kBeta = 0.2L;
const Example kExamples[] = {
    {"01-source-approaching", Constant(20.0L / 15), {}},
    {"02-source-receding", Constant(20.0L / 22), {}},
    {"03-receiver-approaching", Constant(30.0L / 20), {}},
    {"04-receiver-receding", Constant(18.0L / 20), {}},
    {"05-both-moving", Constant(18.0L / 15), {}},
    {"06-transverse-pass", BisectedRatio, {}},
    {"07-moving-medium", Constant(1), {}},
    {"08-light", Constant(1 - kBeta), std::sqrt((1 - kBeta) / (1 + kBeta))},
};

class ExamplesTest : public ::testing::TestWithParam<Example> {};

TEST_P(ExamplesTest, GiveTheirClosedFormAndTheRunConverges) {
    const Example& c = GetParam();
    const ExampleRun run = RunExample(c.name, "");
    const Json& st = run.state;
    const double step = st["Step"].Num(), T00 = st["T00"].Num(), v0 = st["v0"].Num();
    ASSERT_EQ(run.table.size(), 4u);
    for (std::size_t row = 0; row < 3; ++row) {
        const int i = int(row) + 1;
        SCOPED_TRACE(i);
        ASSERT_EQ(*run.table.At(row, "received"), 1);
        const long double ratio = c.exact(st, i);
        EXPECT_NEAR(*run.table.At(row, "v_exact") / v0 / double(ratio), 1, 1e-9);
        if (c.relativistic) EXPECT_NEAR(*run.table.At(row, "v_rel") / v0 / double(*c.relativistic), 1, 1e-9);
        // The received period measured to within ten steps of the exact one.
        const double exactPeriod = T00 / double(ratio);
        EXPECT_NEAR(*run.table.At(row, "dT"), exactPeriod, 10 * step);
    }
}

// Ten times finer, ten times closer: the stepped frequency converges.
TEST_P(ExamplesTest, ATenthOfTheStepMeasuresTheSamePeriodTenTimesCloser) {
    const Example& c = GetParam();
    const ExampleRun coarse = RunExample(c.name, "");
    const double step = coarse.state["Step"].Num() / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", step);
    const ExampleRun fine = RunExample(c.name, std::string("set Text9 ") + text + "\n");
    for (std::size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row + 1);
        const double exactPeriod = fine.state["T00"].Num() / double(c.exact(fine.state, int(row) + 1));
        EXPECT_NEAR(*fine.table.At(row, "dT"), exactPeriod, 10 * step);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExamplesTest, ::testing::ValuesIn(kExamples),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// Every file in the folder has its row above, so a new example is tested.
TEST(Examples, EveryShippedFileIsInTheTable) {
    std::vector<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(RUVARU2_EXAMPLES))
        if (entry.path().extension() == ".r2s") shipped.push_back(entry.path().stem().string());
    for (const std::string& name : shipped) {
        bool listed = false;
        for (const Example& e : kExamples) listed = listed || name == e.name;
        EXPECT_TRUE(listed) << name;
    }
    EXPECT_EQ(shipped.size(), std::size(kExamples));
}

}  // namespace
}  // namespace ruvaru2::tests
