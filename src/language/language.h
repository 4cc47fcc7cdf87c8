// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "core/translate.h"

namespace ruvaru2::language {

// The language a command line or the settings name: "ru" or "en".
std::optional<core::Language> LanguageNamed(std::string_view code);
std::string_view LanguageCode(core::Language language);

// Every text shown from now on in this language, Qt's own (the buttons of
// the message boxes, the file dialogs) included. Needs the application
// object; may be called again to switch.
void UseLanguage(core::Language language);

}  // namespace ruvaru2::language
