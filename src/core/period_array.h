// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/checked.h"

namespace ruvaru2::core {

// The per-period arrays: indices 0 to 100, the conditional period's number.
// An index outside them is a failure, never a silent write.
class PeriodArray {
public:
    static constexpr int kLast = 100;
    static constexpr int kSize = kLast + 1;

    double& operator[](int i) {
        if (i < 0 || i > kLast) [[unlikely]]
            Fail("index out of range");
        return v_[static_cast<unsigned>(i)];
    }
    double operator[](int i) const {
        if (i < 0 || i > kLast) [[unlikely]]
            Fail("index out of range");
        return v_[static_cast<unsigned>(i)];
    }
    void Fill(double x) { v_.fill(x); }
    const std::array<double, kSize>& values() const { return v_; }

private:
    std::array<double, kSize> v_{};
};

}  // namespace ruvaru2::core
