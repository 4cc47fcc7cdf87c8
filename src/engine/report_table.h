#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/state.h"

namespace ruvaru2::engine {

// One period's block of the report as numbers, in full precision; the CSV,
// the frequency plot and the received tone all read these, never the
// printed text.
struct ReportRow {
    int i = 0;
    double Tn2 = 0, Xn2 = 0, Yn2 = 0;
    double Tk2 = 0, Xk2 = 0, Yk2 = 0;  // the block's line 4: Tk1(i), Xk2(i), Yk2(i)
    double Tk1_prev = 0, Xk1_prev = 0, Yk1_prev = 0;
    double Tk1 = 0, Xk1 = 0, Yk1 = 0;
    double Qray = 0, Qn1 = 0, Qn2 = 0;
    double dT = 0, v = 0;
    double v1n = 0, v1k = 0, v1 = 0;
    // The closed-form arrival for the bodies' uniform motion; none when the
    // signal never reaches the receiver or the arrays end first.
    std::optional<double> Tk1_exact, v_exact;
};

// The report last printed on picMain: its text as printed (CR LF line
// breaks) and its rows, with the values it was printed with.
struct LastReport {
    std::string text;
    std::vector<ReportRow> rows;
    double v0 = 0, T00 = 0, Nv0 = 0;
    // Bumped at every report, so a window that follows it knows to redraw.
    int serial = 0;
};

}  // namespace ruvaru2::engine
