// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace ruvaru2::tests {

// The rows of a CSV of plain cells (no quotes), as the report's table is:
// each row's cells, the header first; a row without its CR LF ends it.
inline std::vector<std::vector<std::string>> CsvCells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        std::vector<std::string> cells;
        std::size_t from = start;
        for (;;) {
            const std::size_t comma = text.find(',', from);
            if (comma == std::string::npos || comma > end) {
                cells.push_back(text.substr(from, end - from));
                break;
            }
            cells.push_back(text.substr(from, comma - from));
            from = comma + 1;
        }
        rows.push_back(std::move(cells));
        start = end + 2;
    }
    return rows;
}

// The first meeting of a front sent at te from (xs, ys) at speed vs with a
// receiver moving uniformly from (x1, y1) at (vx1, vy1), found by bisection
// in long double: another way than the program's quadratic, so the two
// check each other.
inline long double BisectedArrival(long double te, long double xs, long double ys, long double x1,
                                   long double y1, long double vx1, long double vy1, long double vs) {
    const auto gap = [&](long double t) {
        return std::hypot(x1 + vx1 * t - xs, y1 + vy1 * t - ys) - vs * (t - te);
    };
    long double lo = te, hi = te + 1;
    while (gap(hi) > 0) hi = te + 2 * (hi - te);
    for (int k = 0; k < 200; ++k) {
        const long double mid = (lo + hi) / 2;
        (gap(mid) > 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace ruvaru2::tests
