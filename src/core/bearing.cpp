// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bearing.h"

#include <cmath>

#include "core/checked.h"

namespace ruvaru2::core {

// Turns the slope's arctangent into a full-circle bearing by the signs of dx and dy: (-1, -1)
// gives about 45 + 180 = 225.
double BearingDeg(double dx, double dy) {
    double q = dy < 0 ? 270 : 90;
    if (dx != 0) {
        q = Mul(std::atan(Div(dy, dx)), kDegPerRadian);
        if (dx < 0)
            q = q + 180;
        else if (dy < 0)
            q = q + 360;
    }
    return q;
}

}  // namespace ruvaru2::core
