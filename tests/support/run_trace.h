// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "headless/run_script.h"
#include "support/json.h"

namespace ruvaru2::tests {

// What one in-process run of ruvaru2-run produced.
struct RunTrace {
    int status = -1;  // headless::kRanToEnd, kScriptError or kStepLimit
    std::vector<Json> records;  // every stdout line parsed; empty with --text
    std::string out;
    std::string err;

    // The records of one op ("print", "state", ...), in order.
    std::vector<Json> Records(std::string_view op) const;
    // The last record of that op; throws JsonError when there is none.
    const Json& Last(std::string_view op) const;
    // The op of every record, in order.
    std::vector<std::string> Ops() const;
    // The texts of every print record on picMain, concatenated as printed.
    std::string ReportText() const;
};

// Options for tests: the decimal comma of ru_RU unless a test says otherwise.
headless::RunOptions TestOptions();

// Runs a script in-process (a QGuiApplication must exist: link
// ruvaru2_test_main). An empty locale means ru_RU here, never the machine's,
// so a test gives the same texts everywhere. Throws JsonError if a stdout
// line is not one JSON object.
RunTrace RunScriptText(std::string_view script, headless::RunOptions options = TestOptions());

// A fresh empty directory under the system's temp directory, removed with
// everything in it when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace ruvaru2::tests
