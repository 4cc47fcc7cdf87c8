// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/report.h"

#include <string>

#include "core/checked.h"
#include "core/num_text.h"
#include "core/trap.h"
#include "engine/formulas.h"
#include "engine/report_table.h"
#include "engine/texts.h"

namespace ruvaru2::engine {

namespace {

using core::NumText;
using core::Tr;

// Writes the report of the completed periods, 1 to PeriodNo - 1, to the panel and to the last
// report at once. PrintPeriods builds a block per period from the recorded times, places and
// angles, has the duration and frequencies computed in between, and ends with a summary that reads
// those stored results again. A checked operation that fails ends the run through the trap in
// ReportPeriods.
constexpr const char* kCrLf = "\r\n";

// Times and positions cut toward zero to RoundF's six decimals.
std::string F6(const ExperimentState& s, double x) { return NumText(core::Cut(x, s.RoundF)); }

std::string Index(int i) { return std::to_string(i); }

// Lines 1 to 10 of a block: where and when the period was sent and received,
// and its angles.
std::string PlacesAndAngles(const ExperimentState& s, int i) {
    const std::string n = Index(i);
    // Period 1 reads index 0 here, so the arrays must hold the reception that ended before the
    // first period.
    const std::string p = Index(i - 1);
    std::string t;
    t += Tr(kPeriodHeading) + n + kCrLf;
    t += Tr(kPlacesHeading) + kCrLf;
    t += " Tn2(" + n + ") = " + F6(s, s.Tn2[i]) + "        Xn2(" + n + ") = " + F6(s, s.Xn2[i]) +
         "        Yn2(" + n + ") = " + F6(s, s.Yn2[i]) + kCrLf;
    // Under the name Tk2 the report shows Tk1(i), the same time as line 6.
    t += " Tk2(" + n + ") = " + F6(s, s.Tk1[i]) + "       Xk2(" + n + ") = " + F6(s, s.Xk2[i]) +
         "         Yk2(" + n + ") = " + F6(s, s.Yk2[i]) + kCrLf;
    t += " Tk1(" + p + ") = " + F6(s, s.Tk1[i - 1]) + "        Xk1(" + p + ") = " +
         F6(s, s.Xk1[i - 1]) + "        Yk1(" + p + ") = " + F6(s, s.Yk1[i - 1]) + kCrLf;
    t += " Tk1(" + n + ") = " + F6(s, s.Tk1[i]) + "        Xk1(" + n + ") = " + F6(s, s.Xk1[i]) +
         "        Yk1(" + n + ") = " + F6(s, s.Yk1[i]) + kCrLf + kCrLf;
    t += Tr(kRayAngle) + NumText(s.Qray[i]) + kCrLf;
    t += Tr(kReceiverDeviation) + n + ") = " + NumText(s.Qn1[i]) + kCrLf;
    t += Tr(kSourceDeviation) + n + ") = " + NumText(s.Qn2[i]) + kCrLf + kCrLf;
    t += Tr(kObservedHeading) + kCrLf;
    return t;
}

std::string Observed(const ExperimentState& s, int i) {
    const std::string n = Index(i);
    // The period as received, from one end of reception to the next: ends at 12 and 10 give dT =
    // 2, and Nv0 = 6 then gives a frequency of 3. Equal times make the division fail.
    const double dT = core::Sub(s.Tk1[i], s.Tk1[i - 1]);
    std::string t;
    t += " dT= Tk1(" + n + ") - Tk1(" + Index(i - 1) + ") = " + NumText(dT) + kCrLf;
    t += " v(" + n + ") = Nv0/dT= " + NumText(core::Div(s.Nv0, dT)) + kCrLf + kCrLf;
    return t;
}

std::string Computed(const ExperimentState& s, int i) {
    const std::string n = Index(i);
    std::string t;
    t += Tr(kComputedHeading) + kCrLf;
    t += Tr(kStartFrequency) + n + ") = " + NumText(s.v1n[i]) + kCrLf;
    t += Tr(kEndFrequency) + n + ") = " + NumText(s.v1k[i]) + kCrLf;
    t += "                        v1(" + n + ") = (v1n(i) + v1k(i)) / 2  = " + NumText(s.v1[i]) +
         kCrLf + kCrLf;
    return t;
}

std::string Summary(const ExperimentState& s) {
    std::string t = Tr(kSummaryHeading) + kCrLf;
    for (int i = 1; i <= s.PeriodNo - 1; ++i) {
        // Divides by the stored dT(i), so the summary can only follow the loop that fills it.
        t += "   " + Index(i) + "         " + core::CutText(s.Qray[i], 2) + "         " +
             NumText(core::Div(s.Nv0, s.dT[i])) + "        " + NumText(s.v1[i]) + kCrLf;
    }
    return t;
}

// The last report holds what this one has printed so far: on a failure, the
// blocks before it and no summary, as on the panel.
void PrintPeriods(Experiment& e) {
    ExperimentState& s = e.s;
    LastReport& report = e.report;
    // Taken before the reset below, which would lose the count; the serial thus rises with each
    // report, even one that fails later.
    const int serial = report.serial + 1;
    report = LastReport{};
    report.v0 = s.v0;
    report.T00 = s.T00;
    report.Nv0 = s.Nv0;
    report.Vs = s.Vs;
    report.serial = serial;
    for (int i = 1; i <= s.PeriodNo - 1; ++i) {
        std::string block = PlacesAndAngles(s, i);
        // Stores dT(i) before the frequencies are evaluated.
        StorePeriodDuration(s, i);
        block += Observed(s, i);
        EvaluatePeriodFrequencies(s, e.settings.ChosenFormula(), i);
        block += Computed(s, i);
        // Reached only with the whole block built, so a failure in its values prints no part of
        // it, though results already stored in the state stay.
        e.picMain.MoveTextTo(0, BlockTop(i));
        e.picMain.PrintText(block);
        report.text += block;
        report.rows.push_back(ReportRowOf(s, i));
    }
    const std::string summary = Summary(s);
    // The summary takes the slot after the last block: with PeriodNo = 4, blocks fill slots 1 to 3
    // and the summary goes to 4.
    e.picMain.MoveTextTo(0, BlockTop(s.PeriodNo));
    e.picMain.PrintText(summary);
    report.text += summary;
}

}  // namespace

void ReportPeriods(Experiment& e) {
    // The trap's result is dropped because nothing follows the report; only a Failure is caught
    // here.
    core::Trapped(e.dialogs, {kReportFailed, kTitle2}, [&] { PrintPeriods(e); });
}

}  // namespace ruvaru2::engine
