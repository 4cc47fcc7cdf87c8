// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/canvas.h"

namespace ruvaru2::tests {

// A canvas that draws nothing, for runs whose pictures do not matter.
using NullCanvas = core::BlankCanvas;

}  // namespace ruvaru2::tests
