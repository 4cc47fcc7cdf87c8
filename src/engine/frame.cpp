// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/frame.h"

#include <cmath>

#include "core/checked.h"
#include "engine/grid.h"
#include "engine/labels.h"
#include "engine/palette.h"

namespace ruvaru2::engine {

namespace {

using core::Add;
using core::Div;
using core::Mul;

constexpr int kCurvePointsPerPeriod = 2000;

// Lengths are drawn at 1 / ML; ML = 0 fails here instead of drawing at infinity.
double ToCanvas(const ExperimentState& s, double q) { return Div(q, s.ML); }

void Mark(core::Canvas& picture, double x, double y, core::Rgb colour) {
    picture.DrawCircle(x, y, 0.2, colour);
}

void DrawFront(ExperimentState& s, core::Canvas& picture, int i) {
    const double x = ToCanvas(s, s.Xn2[i]);
    const double y = ToCanvas(s, s.Yn2[i]);
    const double drawn = ToCanvas(s, s.RsDrawn);
    picture.DrawCircle(x, y, drawn, kFrontErase);
    if (drawn - 0.04 > 0) picture.DrawCircle(x, y, drawn - 0.04, kFrontErase);
    s.RsDrawn = s.Rs;
    picture.DrawCircle(x, y, ToCanvas(s, s.Rs), kFrontRed);
}

void DrawStartMarks(const ExperimentState& s, core::Canvas& picture) {
    const double x1 = ToCanvas(s, s.Xn1[0]);
    const double y1 = ToCanvas(s, s.Yn1[0]);
    PrintLabel(picture, x1 - 0.2, y1 + 0.9, "Xn1(0)= ", s.Xn1[0]);
    Mark(picture, x1, y1, kReceiverBlue);
    PrintLabel(picture, x1 - 0.2, y1 + 1.9, "Tn1(0)= ", s.Tn1[0]);
    const double x2 = ToCanvas(s, s.Xn2[0]);
    const double y2 = ToCanvas(s, s.Yn2[0]);
    PrintLabel(picture, x2 - 0.2, y2 + 0.9, "Xn2(", 1, s.Xn2[0]);
    PrintLabel(picture, x2 - 0.2, y2 + 1.9, "Tn2(", 1, s.Tn2[0]);
    Mark(picture, x2, y2, kSourceRed);
}

// Where the source stood when period j began, with its place and time above it.
void MarkSourceStart(const ExperimentState& s, core::Canvas& picture, int j) {
    const double x = ToCanvas(s, s.Xn2[j]);
    const double y = ToCanvas(s, s.Yn2[j]);
    PrintLabel(picture, x - 0.2, y + 0.9, "Xn2(", j, s.Xn2[j]);
    PrintLabel(picture, x - 0.2, y + 1.9, "Tn2(", j, s.Tn2[j]);
    Mark(picture, x, y, kSourceRed);
}

void DrawCompletedPeriod(const ExperimentState& s, core::Canvas& picture, int j) {
    MarkSourceStart(s, picture, j);

    const double p = Add(Add(ToCanvas(s, s.Xn2[1]), s.PeriodDx / 2), Mul(s.PeriodDx, j - 1));
    picture.MoveTextTo(p, 0.3);
    picture.PrintNumber(j);
    picture.DrawCircle(p + 0.3, 0, 0.6, kSignalGreen);

    if (s.sx2 * s.X2 >= s.sx2 * s.Xk2[j]) {
        const double x = ToCanvas(s, s.Xk2[j]);
        const double y = ToCanvas(s, s.Yk2[j]);
        PrintLabel(picture, x - 0.2, y + 2.9, "Xk2(", j, s.Xk2[j]);
        Mark(picture, x, y, kSourceRed);
    }

    const double xn1 = ToCanvas(s, s.Xn1[j]);
    const double yn1 = ToCanvas(s, s.Yn1[j]);
    PrintLabel(picture, xn1 - 0.2, yn1 + 0.9, "Xn1(", j, s.Xn1[j]);
    Mark(picture, xn1, yn1, kReceiverBlue);
    PrintLabel(picture, xn1 - 0.2, yn1 + 1.9, "Tn1(", j, s.Tn1[j]);

    const double xk1 = ToCanvas(s, s.Xk1[j - 1]);
    const double yk1 = ToCanvas(s, s.Yk1[j - 1]);
    PrintLabel(picture, xk1 - 0.2, yk1 + 2.9, "Xk1(", j - 1, s.Xk1[j - 1]);
    PrintLabel(picture, xk1 - 0.2, yk1 + 3.9, "Tk1(", j - 1, s.Tk1[j - 1]);
    Mark(picture, xk1, yk1, kReceiverBlue);

    picture.DrawLine(xk1, yk1, ToCanvas(s, s.Xn2[j]), ToCanvas(s, s.Yn2[j]), kSignalGreen);
    picture.DrawLine(ToCanvas(s, s.Xn2[j + 1]), ToCanvas(s, s.Yn2[j + 1]), xn1, yn1, kSightLilac);

    // The number of the period whose reception ended there, on the side the
    // receiver comes from.
    const double q = xk1 - s.sx1 * 2.3;
    picture.MoveTextTo(q - 0.3, yk1 - 0.2);
    picture.PrintNumber(j - 1);
    picture.DrawCircle(q, yk1 - 0.5, 0.6, kSignalGreen);
}

// Point j of the curve, each operation checked as the curve has always been.
double CurveX(const ExperimentState& s, double x0, int j) {
    return Add(Div(Mul(j, s.PeriodDx), kCurvePointsPerPeriod), x0);
}

double CurveY(const ExperimentState& s, int j) {
    const double jDx = Mul(j, s.PeriodDx);
    return std::sin(Div(Div(Div(Div(Mul(jDx, s.ML), 5), kCurvePointsPerPeriod), s.Nv0), 1.592));
}

// Whether point j fails a check; once one does, every later one does too,
// since each step's magnitude only grows with j.
bool CurvePointFails(const ExperimentState& s, double x0, int j) {
    if (s.Nv0 == 0) return true;
    const double jDx = j * s.PeriodDx;
    const double x = jDx / kCurvePointsPerPeriod + x0;
    const double arg = jDx * s.ML / 5 / kCurvePointsPerPeriod / s.Nv0 / 1.592;
    return !(std::isfinite(jDx) && std::isfinite(x) && std::isfinite(arg));
}

// The first j in [from, to) for which holds(j) is true, or to; holds must
// be false up to some j and true from there on.
template <typename Holds>
int FirstWhere(int from, int to, Holds holds) {
    while (from < to) {
        const int mid = from + (to - from) / 2;
        if (holds(mid)) {
            to = mid;
        } else {
            from = mid + 1;
        }
    }
    return from;
}

}  // namespace

// The transmitter's oscillation along the source's path: 2000 points per
// completed period. x grows (or falls) steadily with j, so the points the
// canvas can show form one run, found by bisection; the others are never
// computed. The shown points depend only on the four keys, so they are
// computed once and drawn again from the cache at later refreshes.
void DrawCurve(const ExperimentState& s, core::Canvas& picture, CurveCache& curve, int i) {
    const double x0 = ToCanvas(s, s.Xn2[1]);
    const int count = core::ToInt32(Mul(i - 1, kCurvePointsPerPeriod));
    if (count <= 0) return;
    // A point that fails ends the curve there with the failure, as drawing
    // every point in turn would; the points before it are drawn.
    const int end = CurvePointFails(s, x0, count)
                        ? FirstWhere(1, count, [&](int j) { return CurvePointFails(s, x0, j); })
                        : count + 1;
    const core::Canvas::Range range = picture.PointRangeX();
    const bool rising = s.PeriodDx >= 0;
    const int first = FirstWhere(1, end, [&](int j) {
        const double x = CurveX(s, x0, j);
        return rising ? x >= range.lo : x <= range.hi;
    });
    const int stop = FirstWhere(first, end, [&](int j) {
        const double x = CurveX(s, x0, j);
        return rising ? x > range.hi : x < range.lo;
    });

    if (curve.periodDx != s.PeriodDx || curve.ml != s.ML || curve.nv0 != s.Nv0 ||
        curve.x0 != x0 || curve.first != first) {
        curve = CurveCache{s.PeriodDx, s.ML, s.Nv0, x0, first, {}, {}};
    }
    const auto shown = static_cast<std::size_t>(stop - first);
    if (shown > curve.x.size()) {
        curve.x.reserve(shown);
        curve.y.reserve(shown);
        for (int j = first + static_cast<int>(curve.x.size()); j < stop; ++j) {
            curve.x.push_back(CurveX(s, x0, j));
            curve.y.push_back(CurveY(s, j));
        }
    }
    picture.SetPoints(curve.x.data(), curve.y.data(), shown, kSignalGreen);
    if (end <= count) {
        CurveX(s, x0, end);
        CurveY(s, end);
    }
}

void DrawExperimentFrame(ExperimentState& s, bool withSine, core::Canvas& picture,
                         CurveCache& curve) {
    const int i = s.PeriodNo;
    if (s.sx2 * s.Xn2[i] <= s.sx2 * s.X2) DrawFront(s, picture, i);

    DrawExperimentGrid(picture);

    picture.DrawLine(ToCanvas(s, s.Xn1[0]), ToCanvas(s, s.Yn1[0]), ToCanvas(s, s.X1), ToCanvas(s, s.Y1), kReceiverBlue);
    picture.DrawLine(ToCanvas(s, s.Xn2[0]), ToCanvas(s, s.Yn2[0]), ToCanvas(s, s.X2), ToCanvas(s, s.Y2), kSourceRed);
    picture.DrawLine(ToCanvas(s, s.Xn2[1]), ToCanvas(s, s.Yn2[1]), ToCanvas(s, s.Xn1[0]), ToCanvas(s, s.Yn1[0]), kSightLilac);

    s.PeriodDx = Div(Mul(s.T00, s.VX2), s.ML);

    if (withSine) DrawCurve(s, picture, curve, i);

    DrawStartMarks(s, picture);
    MarkSourceStart(s, picture, i);
    for (int j = 1; j <= i - 1; ++j) DrawCompletedPeriod(s, picture, j);
}

}  // namespace ruvaru2::engine
