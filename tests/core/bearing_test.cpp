// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bearing.h"

#include <gtest/gtest.h>

#include "core/checked.h"

namespace ruvaru2::core {
namespace {

struct BearingCase {
    double dx, dy, expected;
};

constexpr BearingCase kCases[] = {
    {1, 0, 0},    {0, 1, 90},     {-1, 0, 180},  {0, -1, 270},
    {1, 1, 45},   {-1, 1, 135},   {-1, -1, 225}, {1, -1, 315},
    {0, 0, 90},  // a body at rest: dx is exactly 0, so no division happens
    {-6, 0, 180}, {6, -0.0, 0},
};

TEST(BearingDeg, CoversTheAxesAndEveryQuadrant) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "dx=" << c.dx << " dy=" << c.dy);
        // The 12-digit pi puts 45 at 44.999999999997; EXPECT_DOUBLE_EQ would fail.
        EXPECT_NEAR(BearingDeg(c.dx, c.dy), c.expected, 1e-9);
    }
}

TEST(BearingDeg, UsesTheTwelveDigitPi) {
    EXPECT_EQ(kDegPerRadian, 180 / 3.14159265359);
    EXPECT_NE(BearingDeg(1, 1), 45.0);
}

TEST(BearingDeg, OverflowingSlopeIsAFailure) {
    EXPECT_THROW(BearingDeg(1e-300, 1e300), Failure);
}

}  // namespace
}  // namespace ruvaru2::core
