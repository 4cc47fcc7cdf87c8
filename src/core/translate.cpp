// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translate.h"

namespace ruvaru2::core {
namespace {
// Holds the program-wide translator and language; Tr returns the source text while no translator
// is set, and SetLanguage changes only the stored choice, not the translator.
Translator g_translator = nullptr;
Language g_language = Language::Russian;
}  // namespace

void SetTranslator(Translator translator) { g_translator = translator; }

std::string Tr(const char* source) {
    return g_translator ? g_translator(kTextContext, source) : std::string(source);
}

void SetLanguage(Language language) { g_language = language; }

Language CurrentLanguage() { return g_language; }

}  // namespace ruvaru2::core
