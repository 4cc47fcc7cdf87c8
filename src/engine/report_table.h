// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
    // The same arrivals with the bodies' clocks slowed as relativity says,
    // in the receiver's own time; none when a body is not slower than Vs.
    std::optional<double> Tk1_rel, v_rel;
    // Whether the end of this period was recorded (Tk1(i) not 0): a stop
    // while its signal is on the way leaves a block without one.
    bool received = false;
};

// The CSV's columns, in their order: each is the ReportRow member of its
// name, so a new column is a member, its value in ReportRowOf and its name
// here.
#define RUVARU2_REPORT_COLUMNS(COLUMN)                                                         \
    COLUMN(i) COLUMN(Tn2) COLUMN(Xn2) COLUMN(Yn2) COLUMN(Tk2) COLUMN(Xk2) COLUMN(Yk2)           \
    COLUMN(Tk1_prev) COLUMN(Xk1_prev) COLUMN(Yk1_prev) COLUMN(Tk1) COLUMN(Xk1) COLUMN(Yk1)     \
    COLUMN(Qray) COLUMN(Qn1) COLUMN(Qn2) COLUMN(dT) COLUMN(v) COLUMN(v1n) COLUMN(v1k) COLUMN(v1) \
    COLUMN(Tk1_exact) COLUMN(v_exact) COLUMN(Tk1_rel) COLUMN(v_rel) COLUMN(received)

// The report last printed on picMain: its text as printed (CR LF line
// breaks) and its rows, with the values it was printed with.
struct LastReport {
    std::string text;
    std::vector<ReportRow> rows;
    double v0 = 0, T00 = 0, Nv0 = 0, Vs = 0;
    // Bumped at every report, so a window that follows it knows to redraw.
    int serial = 0;
};

// When the start of period j, sent at Tn2(j) from (Xn2(j), Yn2(j)), reaches
// the receiver moving uniformly from (Xn1(0), Yn1(0)) at (VX1, VY1): the
// first t >= Tn2(j) at which the front, grown at Vs since Tn2(j), meets it.
// None when it never does or j is outside the arrays.
std::optional<double> ExactArrival(const ExperimentState& s, int j);

// The same arrival when the source sends the start of period j at its own
// time (j - 1) T00 (lab time gamma2 (j - 1) T00, from where it then is), as
// the receiver's own clock shows it (lab time / gamma1).
std::optional<double> RelativisticArrival(const ExperimentState& s, int j);

// Whether the signal is light: Vs within 1 % of its speed in vacuum.
inline bool SignalIsLight(double vs) { return vs >= 0.99 * 299792458.0 && vs <= 1.01 * 299792458.0; }

// Period i's row, after the report has stored dT(i) and the frequencies.
ReportRow ReportRowOf(const ExperimentState& s, int i);

// The rows as RFC 4180 CSV: a header, a row a period, numbers in full with
// a point whatever the locale, CR LF line ends.
std::string ReportCsv(const LastReport& report);

// What "save report" writes to a file of this name: the table for .csv, the
// text as printed for any other name.
std::string ReportFileText(const LastReport& report, std::string_view path);

}  // namespace ruvaru2::engine
