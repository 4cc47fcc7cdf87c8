// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>

namespace ruvaru2::engine {
struct LastReport;
}

namespace ruvaru2::plot {

// The plot's data against the period number, from the report's rows (the
// same numbers the CSV holds). The observed v(i) and the formula's v1(i)
// come from the rows whose dT is above 0: a period stopped before its end
// reached the receiver has a negative dT and no frequency worth a point.
// v_exact comes from the same rows, and v_rel too when the signal is
// light (for sound it means nothing); v0 spans the rows' periods.
// A value that is not finite (a v0 the calculator made infinite, say) has
// no place on an axis and gives no point.
struct FrequencySeries {
    QList<QPointF> observed;
    QList<QPointF> formula;
    QList<QPointF> exact;
    QList<QPointF> relativistic;
    QList<QPointF> sent;
    int firstPeriod = 1;  // the rows' periods, which the axis spans
    int lastPeriod = 1;
};

FrequencySeries SeriesOf(const engine::LastReport& report);

}  // namespace ruvaru2::plot
