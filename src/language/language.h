// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "core/translate.h"

namespace ruvaru2::language {

// The language a command line or the settings name: "ru" or "en".
std::optional<core::Language> LanguageNamed(std::string_view code);
std::string_view LanguageCode(core::Language language);

// The language the environment asks messages in, read as gettext reads it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the first set): Russian or English
// when it names one of them.
std::optional<core::Language> EnvironmentLanguage();

// The language of --help and of the usage after a wrong argument: the
// --lang given (empty when none), else the environment's, else English,
// which a terminal of any locale can show.
core::Language HelpLanguage(std::string_view lang);

// Every text shown from now on in this language, Qt's own (the buttons of
// the message boxes, the file dialogs) included; may be called again to
// switch. Needs no application object: without one the translator is
// loaded when a first text needs it, and handed to an application made
// later by InstallInApplication.
void UseLanguage(core::Language language);

// For an application made after UseLanguage: Qt's own texts in the language too.
void InstallInApplication();

}  // namespace ruvaru2::language
