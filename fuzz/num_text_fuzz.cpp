// SPDX-License-Identifier: GPL-3.0-or-later
// Every text field goes through ReadNumber: whatever the text, it gives a
// finite number or NotANumber, and a number the program writes back into a
// field reads again as nearly the same number, in a locale with a comma and
// in one with a separator and digits of its own.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "core/checked.h"
#include "core/num_text.h"

namespace {

using namespace ruvaru2;

void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckNumber(std::string_view text) {
    double x = 0;
    try {
        x = core::ReadNumber(text);
    } catch (const core::NotANumber&) {
        return;
    }
    Require(std::isfinite(x));
    // NumText keeps 15 digits, so the largest doubles round past the range.
    if (std::abs(x) < 1e308) {
        const double back = core::ReadNumber(core::NumText(x));
        Require(std::abs(back - x) <=
                std::abs(x) * 1e-14 + std::numeric_limits<double>::denorm_min());
    }
}

void CheckWhole(std::string_view text) {
    std::int32_t n = 0;
    try {
        n = core::ReadWhole32(text);
    } catch (const core::NotANumber&) {
        return;
    }
    Require(double(n) == std::nearbyint(core::ReadNumber(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As in ru_RU, and as in ar_EG, whose separator and digits are its own.
    core::SetDecimalSeparator(",");
    core::SetLocalZeroDigit("");
    CheckNumber(text);
    CheckWhole(text);
    core::SetDecimalSeparator("٫");
    core::SetLocalZeroDigit("٠");
    CheckNumber(text);
    CheckWhole(text);
    return 0;
}
