// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/period_array.h"

namespace ruvaru2::engine {

using core::PeriodArray;

// Every quantity of the program, one instance for its whole life. Body 1 is
// the receiver, body 2 the source. All zero until start-up sets its constants.
struct ExperimentState {
    // Shared by the main window, the set-up, the graphs and the calculator.
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double VX1 = 0, VY1 = 0, VX2 = 0, VY2 = 0;
    double V1 = 0, V2 = 0, Vrel = 0, G = 0;
    double VXsys = 0, VYsys = 0, Vs = 0, v0 = 0, T00 = 0, deg = 0;

    // The main window's experiment.
    double Unit = 0, ML = 0, Step = 0;
    std::int32_t NC0 = 0;
    double Nv0 = 0, RoundF = 0, T = 0, Tb = 0;
    std::int32_t PeriodNo = 0, StepCount = 0, StopFlag = 0, Arrived = 0;
    double Rdist = 0, Rs = 0, RsDrawn = 0, PeriodDx = 0;
    std::int16_t sx1 = 0, sx2 = 0, sy2 = 0;

    // The calculator's line of sight; the set-up keeps its path length in R.
    double R = 0, Alfa = 0;

    PeriodArray Tn1, Tn2, Xn1, Yn1, Xn2, Yn2, Tk1, Xk1, Yk1, Xk2, Yk2, Qray, Qn1, Qn2, Qrel;
    // The report's analysis.
    PeriodArray dT, v1n, v1k, v1;
};

}  // namespace ruvaru2::engine
