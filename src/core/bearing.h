// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ruvaru2::core {

// Degrees per radian with a 12-digit pi, not std::numbers::pi: every printed
// angle depends on it (a 45° bearing comes out as 44.999999999997).
inline constexpr double kDegPerRadian = 180 / 3.14159265359;

// Direction of (dx, dy) in degrees in [0, 360). dx == 0 is an exact test, so
// a body at rest has bearing 90.
double BearingDeg(double dx, double dy);

}  // namespace ruvaru2::core
