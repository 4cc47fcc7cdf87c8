// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/translate.h"

namespace ruvaru2::ui {

// The language the desktop program starts in: the command line's, else the
// one last chosen in the drawing's menu, else Russian.
core::Language StartLanguage(std::optional<core::Language> fromCommandLine);

// The drawing's menu: used at once and remembered for the next start.
void ChooseLanguage(core::Language language);

}  // namespace ruvaru2::ui
