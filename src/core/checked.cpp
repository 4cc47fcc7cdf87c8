// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/checked.h"

namespace ruvaru2::core {

void Fail(const char* what) { throw Failure(what); }

}  // namespace ruvaru2::core
