// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "support/run_trace.h"

namespace ruvaru2::tests {

inline headless::RunOptions Drawing() {
    headless::RunOptions o = TestOptions();
    o.traceDrawing = true;
    return o;
}

// Ten significant digits: enough to tell every grid position apart, and
// blind to the last bit of i - 0.3.
inline std::string Short(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", x);
    return buf;
}

inline std::string Rgb(const Json& r) {
    return std::to_string(r["rgb"][0].Int()) + "," + std::to_string(r["rgb"][1].Int()) + "," +
           std::to_string(r["rgb"][2].Int());
}

// One drawing record as a line a test can list: "line -20 0 -20 18 200,200,200",
// "print -20.3 -0.3 [-1 ]".
inline std::string Describe(const Json& r) {
    const std::string op = r["op"].Str();
    if (op == "message") return op + " [" + r["title"].Str() + "] " + r["text"].Str();
    if (!r.Has("canvas")) return op;
    const std::string d = op + " " + r["canvas"].Str();
    if (op == "scale")
        return d + " " + Short(r["left"].Num()) + " " + Short(r["top"].Num()) + " " +
               Short(r["right"].Num()) + " " + Short(r["bottom"].Num());
    if (op == "line")
        return d + " " + Short(r["x1"].Num()) + " " + Short(r["y1"].Num()) + " " +
               Short(r["x2"].Num()) + " " + Short(r["y2"].Num()) + " " + Rgb(r);
    if (op == "circle")
        return d + " " + Short(r["x"].Num()) + " " + Short(r["y"].Num()) + " " +
               Short(r["radius"].Num()) + " " + Rgb(r);
    if (op == "point")
        return d + " " + Short(r["x"].Num()) + " " + Short(r["y"].Num()) + " " + Rgb(r);
    if (op == "print")
        return d + " " + Short(r["x"].Num()) + " " + Short(r["y"].Num()) + " [" +
               r["text"].Str() + "]";
    return d;
}

// A script starts with this line; the records after it are the script's own,
// not the start-up's drawing of the experiment grid.
inline constexpr const char* kMark = "dump fields\n";

inline std::vector<Json> AfterMark(const RunTrace& run) {
    std::vector<Json> out;
    bool marked = false;
    for (const Json& r : run.records) {
        if (marked) out.push_back(r);
        marked = marked || r["op"].Str() == "fields";
    }
    return out;
}

inline std::vector<std::string> Described(const std::vector<Json>& records) {
    std::vector<std::string> out;
    for (const Json& r : records) out.push_back(Describe(r));
    return out;
}

inline std::vector<Json> Points(const RunTrace& run) { return run.Records("point"); }

}  // namespace ruvaru2::tests
