// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ruvaru2::core {

// Why the system refused, in the interface's language: the common errno
// values are the program's own texts, and any other one is told by its
// number. The C library's words would follow the machine's locale instead.
std::string SystemReason(int error);

}  // namespace ruvaru2::core
