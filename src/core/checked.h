// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace ruvaru2::core {

// An arithmetic fault a user can reach: the running command's trap catches it
// and shows that command's message. Nothing after the throw runs.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A field whose text is not a number. A Failure like any other, so an input
// phase's trap needs to catch only one type.
struct NotANumber : Failure {
    using Failure::Failure;
};

[[noreturn]] void Fail(const char* what);

// IEEE arithmetic carries inf and NaN on silently; every result that can go
// wrong is checked where it is made.
inline double Checked(double x) {
    if (!std::isfinite(x)) [[unlikely]]
        Fail(std::isnan(x) ? "invalid operation" : "overflow");
    return x;
}

inline double Add(double a, double b) { return Checked(a + b); }
inline double Sub(double a, double b) { return Checked(a - b); }
inline double Mul(double a, double b) { return Checked(a * b); }
inline double Div(double a, double b) {
    if (b == 0) [[unlikely]]
        Fail("division by zero");
    return Checked(a / b);
}
inline double Sq(double a) { return Checked(a * a); }
inline double Sqrt(double x) {
    if (x < 0) [[unlikely]]
        Fail("square root of a negative number");
    return Checked(std::sqrt(x));
}

// A 32-bit counter's increment; passing the range is a failure, not a wrap.
inline std::int32_t Inc32(std::int32_t n) {
    if (n == std::numeric_limits<std::int32_t>::max()) [[unlikely]]
        Fail("counter overflow");
    return n + 1;
}

// A double that must fit a 32-bit integer (a counter computed from values).
inline std::int32_t ToInt32(double x) {
    if (!(x >= std::numeric_limits<std::int32_t>::min() &&
          x <= std::numeric_limits<std::int32_t>::max())) [[unlikely]]
        Fail("overflow");
    return static_cast<std::int32_t>(x);
}

}  // namespace ruvaru2::core
