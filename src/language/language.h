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
// the message boxes, the file dialogs) included; may be called again to
// switch. Needs no application object: without one the translator is
// loaded when a first text needs it, and handed to an application made
// later by InstallInApplication.
void UseLanguage(core::Language language);

// For an application made after UseLanguage: Qt's own texts in the language too.
void InstallInApplication();

}  // namespace ruvaru2::language
