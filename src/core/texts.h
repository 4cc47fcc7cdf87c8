// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/translate.h"

namespace ruvaru2::core {

// The default caption of the main window's scale label, which the unit's
// options change; shown through Tr when the window is loaded.
inline constexpr const char* kScaleCaption = QT_TRANSLATE_NOOP("Ruvaru2", "ML, м/см");

}  // namespace ruvaru2::core
