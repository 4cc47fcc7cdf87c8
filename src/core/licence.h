// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ruvaru2::core {

// What both programs' --version prints under their name and version, as
// GNU programs word it.
inline constexpr char kLicenceNotice[] =
    "Copyright (C) 2026 Ruvaru2 developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace ruvaru2::core
