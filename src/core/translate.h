// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Every text a user reads is defined once, marked for lupdate, and passed
// through Tr at the moment it is shown, so one switch changes the language.
// This layer is Qt-free: a Qt layer installs the translator; until then (and
// for Russian) a text is itself, byte for byte.

// lupdate finds the marker by name; the Qt-free layers need their own.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace ruvaru2::core {

// The one translation context of the program's own texts.
inline constexpr const char* kTextContext = "Ruvaru2";

using Translator = std::string (*)(const char* context, const char* source);

// The interface language; Russian unless chosen otherwise. Numbers follow
// the number locale, never this.
enum class Language { Russian, English };

// nullptr brings back the identity.
void SetTranslator(Translator translator);

// The text as the chosen language writes it.
std::string Tr(const char* source);

// For what is chosen whole rather than text by text (the guide).
void SetLanguage(Language language);
Language CurrentLanguage();

}  // namespace ruvaru2::core
