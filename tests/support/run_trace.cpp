// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_trace.h"

#include <atomic>
#include <random>
#include <sstream>

#include <unistd.h>

namespace ruvaru2::tests {

// Runs scripts in-process and turns what they print into records that tests can query.
// RunScriptText fills a RunTrace with the status and both output streams, then parses stdout line
// by line into records. The query methods scan those records in printed order, and ReportText
// builds on Records. ScratchDir is independent of the traces and gives a test a directory for the
// files its script writes.
std::vector<Json> RunTrace::Records(std::string_view op) const {
    std::vector<Json> out;
    for (const Json& r : records)
        if (r.Has("op") && r["op"].Str() == op) out.push_back(r);
    return out;
}

const Json& RunTrace::Last(std::string_view op) const {
    // Searches from the back, so the newest match wins. The reference points into records and is
    // valid only while this trace lives unchanged.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->Has("op") && (*it)["op"].Str() == op) return *it;
    throw JsonError("trace: no \"" + std::string(op) + "\" record; stderr: " + err);
}

std::vector<std::string> RunTrace::Ops() const {
    std::vector<std::string> out;
    for (const Json& r : records) out.push_back(r.Has("op") ? r["op"].Str() : "");
    return out;
}

std::string RunTrace::ReportText() const {
    std::string out;
    for (const Json& r : Records("print"))
        if (r["canvas"].Str() == "picMain") out += r["text"].Str();
    return out;
}

headless::RunOptions TestOptions() {
    headless::RunOptions options;
    options.locale = "ru_RU";
    return options;
}

RunTrace RunScriptText(std::string_view script, headless::RunOptions options) {
    if (options.locale.empty()) options.locale = "ru_RU";
    std::istringstream in{std::string(script)};
    std::ostringstream out, err;
    RunTrace trace;
    trace.status = headless::RunScript(in, out, err, options);
    trace.out = out.str();
    trace.err = err.str();
    // Text output is not JSON, so parsing it would throw; the caller reads out instead.
    if (options.text) return trace;
    std::istringstream lines(trace.out);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        Json record = ParseJson(line);
        if (!record.IsObject() || !record.Has("op"))
            throw JsonError("trace line " + std::to_string(n) + " is no record: " + line);
        trace.records.push_back(std::move(record));
    }
    return trace;
}

ScratchDir::ScratchDir() {
    static std::atomic<int> counter{0};
    std::random_device random;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("ruvaru2-test-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter++) + "-" + std::to_string(random() % 100000));
        // create_directory returns false when the name already exists, so the loop draws another
        // and never adopts a directory it did not make.
        if (std::filesystem::create_directory(path_)) return;
    }
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ruvaru2::tests
