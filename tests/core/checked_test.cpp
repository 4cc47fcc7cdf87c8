// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/checked.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/period_array.h"

namespace ruvaru2::core {
namespace {

// Every operation checks its own result, so a fault surfaces where it arises and not later as an
// infinity or a NaN. Sq(1e200) would be 1e400, past the double limit of about 1.8e308.
TEST(Checked, EveryFaultIsAFailureAtItsOperation) {
    const double big = std::numeric_limits<double>::max();
    EXPECT_THROW(Div(1, 0), Failure);
    EXPECT_THROW(Div(0, 0), Failure);
    EXPECT_THROW(Div(1, -0.0), Failure);
    EXPECT_THROW(Mul(big, 2), Failure);
    EXPECT_THROW(Add(big, big), Failure);
    EXPECT_THROW(Sub(-big, big), Failure);
    EXPECT_THROW(Sq(1e200), Failure);
    EXPECT_THROW(Sqrt(-1), Failure);
    EXPECT_THROW(Div(big, 1e-10), Failure);
    EXPECT_THROW(Checked(std::numeric_limits<double>::quiet_NaN()), Failure);
}

TEST(Checked, SoundResultsPassUnchanged) {
    EXPECT_EQ(Div(1, 4), 0.25);
    EXPECT_EQ(Sqrt(0), 0);
    EXPECT_EQ(Sqrt(16), 4);
    EXPECT_EQ(Mul(1e-300, 1e-300), 0);  // underflow to zero is no fault
    // The expected value is the double sum itself, since 0.1 + 0.2 is not exactly the double 0.3.
    EXPECT_EQ(Add(0.1, 0.2), 0.1 + 0.2);
}

TEST(Checked, CountersStopAtThe32BitRange) {
    EXPECT_EQ(Inc32(41), 42);
    EXPECT_EQ(Inc32(-1), 0);
    EXPECT_THROW(Inc32(std::numeric_limits<std::int32_t>::max()), Failure);
    EXPECT_EQ(ToInt32(200000.0), 200000);
    EXPECT_THROW(ToInt32(3e9), Failure);
}

TEST(PeriodArray, HoldsIndicesZeroToHundredOnly) {
    PeriodArray a;
    a[0] = 1;
    a[100] = 2;
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[100], 2);
    // An element that was not written reads as zero.
    EXPECT_EQ(a[50], 0);
    EXPECT_THROW(a[101] = 3, Failure);
    EXPECT_THROW(a[-1] = 3, Failure);
    // Reading through a const reference must check the index too, not just the writes above.
    const PeriodArray& c = a;
    EXPECT_THROW((void)c[101], Failure);
}

}  // namespace
}  // namespace ruvaru2::core
