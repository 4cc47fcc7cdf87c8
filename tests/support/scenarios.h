// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/read_file.h"

namespace ruvaru2::tests {

// The script of a named scenario in tests/scenarios, shared by the tests and
// the benchmarks. A name with no script is a fault of the caller.
inline std::string Scenario(std::string_view name) {
    const std::filesystem::path file =
        std::filesystem::path(RUVARU2_SCENARIOS) / (std::string(name) + ".r2s");
    if (!std::filesystem::is_regular_file(file))
        throw std::invalid_argument("no scenario " + file.string());
    return ReadFile(file);
}

}  // namespace ruvaru2::tests
