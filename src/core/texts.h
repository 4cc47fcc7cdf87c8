// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/translate.h"

namespace ruvaru2::core {

// The default caption of the main window's scale label, which the unit's
// options change; shown through Tr when the window is loaded.
inline constexpr const char* kScaleCaption = QT_TRANSLATE_NOOP("Ruvaru2", "ML, м/см");

// The unit of frequencies, as the plot and the lab report name it; the
// fields' units are their rows' (UnitWord).
inline constexpr const char* kHertz = QT_TRANSLATE_NOOP("Ruvaru2", "Гц");

// Why a file is refused, reading or writing it.
inline constexpr const char* kNotARegularFile = QT_TRANSLATE_NOOP("Ruvaru2", "это не обычный файл");

}  // namespace ruvaru2::core
