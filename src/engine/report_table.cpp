// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/report_table.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/save_formats.h"

namespace ruvaru2::engine {

namespace {

// The smallest root tau >= 0 of a tau^2 + 2 b tau + c = 0, with c >= 0. The
// roots come from the cancellation-free pair q / a and c / q, so a root near
// zero keeps its digits.
std::optional<double> FirstRoot(double a, double b, double c) {
    if (c == 0) return 0.0;
    if (a == 0) {
        if (b >= 0) return std::nullopt;
        return -c / (2 * b);
    }
    const double discriminant = b * b - a * c;
    if (!(discriminant >= 0)) return std::nullopt;
    const double q = -(b + std::copysign(std::sqrt(discriminant), b));
    std::optional<double> first;
    // q is 0 only when a c is, and c is not.
    for (const double root : {q / a, c / q}) {
        if (!(root >= 0) || !std::isfinite(root)) continue;
        if (!first || root < *first) first = root;
    }
    return first;
}

void AppendCell(std::string& out, double x) {
    std::array<char, 32> buffer;
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    out.append(buffer.data(), r.ptr);
}

void AppendCell(std::string& out, int x) { out += std::to_string(x); }
void AppendCell(std::string& out, bool x) { out += x ? '1' : '0'; }

// An empty cell where there is no value.
void AppendCell(std::string& out, const std::optional<double>& x) {
    if (x) AppendCell(out, *x);
}

}  // namespace

namespace {

// The first t >= t0 at which a front sent at t0 from (xs, ys), spreading at
// Vs, meets the receiver moving uniformly from (Xn1(0), Yn1(0)).
std::optional<double> ArrivalFrom(const ExperimentState& s, double t0, double xs, double ys) {
    // From the emission point to the receiver at the moment of emission.
    const double dx = s.Xn1[0] + s.VX1 * t0 - xs;
    const double dy = s.Yn1[0] + s.VY1 * t0 - ys;
    // |D + V tau| = Vs tau, squared: (V.V - Vs^2) tau^2 + 2 (D.V) tau + D.D = 0.
    const double a = s.VX1 * s.VX1 + s.VY1 * s.VY1 - s.Vs * s.Vs;
    const double b = dx * s.VX1 + dy * s.VY1;
    const double c = dx * dx + dy * dy;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || s.Vs <= 0)
        return std::nullopt;
    const std::optional<double> tau = FirstRoot(a, b, c);
    if (!tau) return std::nullopt;
    const double t = t0 + *tau;
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

// 1 / sqrt(1 - v^2 / Vs^2) for a body slower than the signal, written with
// v / Vs so that light's tiny ratios keep their digits.
std::optional<double> Gamma(double vx, double vy, double vs) {
    if (!(vs > 0)) return std::nullopt;
    const double beta = std::hypot(vx, vy) / vs;
    if (!(beta < 1)) return std::nullopt;
    return 1 / std::sqrt((1 - beta) * (1 + beta));
}

// Nv0 over the time between two arrivals, when both are known and differ.
std::optional<double> FrequencyBetween(const ExperimentState& s, const std::optional<double>& before,
                                       const std::optional<double>& after) {
    if (!before || !after || *after == *before) return std::nullopt;
    const double v = s.Nv0 / (*after - *before);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<double> ExactArrival(const ExperimentState& s, int j) {
    if (j < 0 || j > PeriodArray::kLast) return std::nullopt;
    return ArrivalFrom(s, s.Tn2[j], s.Xn2[j], s.Yn2[j]);
}

std::optional<double> RelativisticArrival(const ExperimentState& s, int j) {
    if (j < 1 || j > PeriodArray::kLast) return std::nullopt;
    const std::optional<double> g1 = Gamma(s.VX1, s.VY1, s.Vs);
    const std::optional<double> g2 = Gamma(s.VX2, s.VY2, s.Vs);
    if (!g1 || !g2) return std::nullopt;
    // The source's own clock runs slow: its (j - 1)-th period ends later in
    // the lab, and further along its path.
    const double sent = *g2 * s.Tn2[j];
    const std::optional<double> t =
        ArrivalFrom(s, sent, s.Xn2[1] + s.VX2 * sent, s.Yn2[1] + s.VY2 * sent);
    if (!t) return std::nullopt;
    return *t / *g1;
}

ReportRow ReportRowOf(const ExperimentState& s, int i) {
    ReportRow r;
    r.i = i;
    r.Tn2 = s.Tn2[i], r.Xn2 = s.Xn2[i], r.Yn2 = s.Yn2[i];
    r.Tk2 = s.Tk1[i], r.Xk2 = s.Xk2[i], r.Yk2 = s.Yk2[i];
    r.Tk1_prev = s.Tk1[i - 1], r.Xk1_prev = s.Xk1[i - 1], r.Yk1_prev = s.Yk1[i - 1];
    r.Tk1 = s.Tk1[i], r.Xk1 = s.Xk1[i], r.Yk1 = s.Yk1[i];
    r.Qray = s.Qray[i], r.Qn1 = s.Qn1[i], r.Qn2 = s.Qn2[i];
    // The report has printed these, so neither fails here.
    r.dT = s.Tk1[i] - s.Tk1[i - 1];
    r.v = s.Nv0 / r.dT;
    r.v1n = s.v1n[i], r.v1k = s.v1k[i], r.v1 = s.v1[i];

    // Tk1(i) is when the start of period i + 1 arrives.
    r.Tk1_exact = ExactArrival(s, i + 1);
    r.v_exact = FrequencyBetween(s, ExactArrival(s, i), r.Tk1_exact);
    r.Tk1_rel = RelativisticArrival(s, i + 1);
    r.v_rel = FrequencyBetween(s, RelativisticArrival(s, i), r.Tk1_rel);
    r.received = s.Tk1[i] != 0;
    return r;
}

std::string ReportCsv(const LastReport& report) {
    std::string out;
#define RUVARU2_HEADER(name) out += #name ",";
    RUVARU2_REPORT_COLUMNS(RUVARU2_HEADER)
#undef RUVARU2_HEADER
    out.back() = '\r';
    out += '\n';
    for (const ReportRow& r : report.rows) {
#define RUVARU2_CELL(name) AppendCell(out, r.name), out += ',';
        RUVARU2_REPORT_COLUMNS(RUVARU2_CELL)
#undef RUVARU2_CELL
        out.back() = '\r';
        out += '\n';
    }
    return out;
}

std::string ReportFileText(const LastReport& report, std::string_view path) {
    return core::HasExtension(path, ".csv") ? ReportCsv(report) : report.text;
}

}  // namespace ruvaru2::engine
