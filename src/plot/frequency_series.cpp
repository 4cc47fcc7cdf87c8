// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/frequency_series.h"

#include <algorithm>
#include <cmath>

#include "engine/report_table.h"

namespace ruvaru2::plot {

// Turns a report into point lists: one pass over the rows fills four of them in row order, a
// second finds the span of period numbers, and the sent frequency becomes a line across that span.
FrequencySeries SeriesOf(const engine::LastReport& report) {
    FrequencySeries s;
    s.observed.reserve(qsizetype(report.rows.size()));
    s.formula.reserve(qsizetype(report.rows.size()));
    s.exact.reserve(qsizetype(report.rows.size()));
    const auto add = [](QList<QPointF>& points, int i, double y) {
        if (std::isfinite(y)) points.append({double(i), y});
    };
    const bool light = engine::SignalIsLight(report.Vs);
    for (const engine::ReportRow& row : report.rows) {
        // Negated rather than written as dT <= 0, so that a NaN dT is skipped too.
        if (!row.received || !(row.dT > 0)) continue;
        add(s.observed, row.i, row.v);
        add(s.formula, row.i, row.v1);
        if (row.v_exact) add(s.exact, row.i, *row.v_exact);
        if (light && row.v_rel) add(s.relativistic, row.i, *row.v_rel);
    }
    int first = 1, last = 1;
    if (!report.rows.empty()) {
        // Skipped rows count here as well, and the order of the rows does not matter: periods 3,
        // 1, 2 give 1 and 3.
        const auto [lo, hi] = std::minmax_element(
            report.rows.begin(), report.rows.end(),
            [](const engine::ReportRow& a, const engine::ReportRow& b) { return a.i < b.i; });
        first = lo->i;
        last = hi->i;
    }
    s.firstPeriod = first;
    s.lastPeriod = last;
    if (std::isfinite(report.v0)) s.sent = {{double(first), report.v0}, {double(last), report.v0}};
    return s;
}

}  // namespace ruvaru2::plot
