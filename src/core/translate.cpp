#include "core/translate.h"

namespace ruvaru2::core {
namespace {
Translator g_translator = nullptr;
}  // namespace

void SetTranslator(Translator translator) { g_translator = translator; }

std::string Tr(const char* source) {
    return g_translator ? g_translator(kTextContext, source) : std::string(source);
}

}  // namespace ruvaru2::core
