// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Outside any namespace, as the resource's init function is.
static void InitTranslationResource() { Q_INIT_RESOURCE(language_translations); }

namespace ruvaru2::language {

namespace {

// The chosen language's translator, loaded at its first use; installed in
// the application while there is one.
core::Language g_language = core::Language::Russian;
std::unique_ptr<QTranslator> g_translator;
bool g_loaded = false;
bool g_installed = false;

QTranslator* Loaded() {
    if (g_loaded) return g_translator.get();
    g_loaded = true;
    // A static library's resource is linked only when something refers to it.
    InitTranslationResource();
    // The program's texts are written in Russian, so Russian needs only Qt's
    // own Russian, the system's; English needs only the program's, Qt
    // writing English.
    auto translator = std::make_unique<QTranslator>();
    const bool loaded = g_language == core::Language::English
        ? translator->load(QStringLiteral(":/ruvaru2/translations/ruvaru2_en.qm"))
        : translator->load(QStringLiteral("qtbase_ru"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Without Qt's translations installed, Qt's few own words (a dialog's
    // buttons) stay English and the program's texts are as written.
    if (loaded) g_translator = std::move(translator);
    return g_translator.get();
}

// As QCoreApplication::translate with this one translator, so that a text
// needs no application object.
std::string Translated(const char* context, const char* source) {
    QTranslator* translator = Loaded();
    if (!translator) return source;
    const QString text = translator->translate(context, source);
    return text.isNull() ? std::string(source) : text.toStdString();
}

void Uninstall() {
    if (g_installed && g_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(g_translator.get());
    g_installed = false;
}

}  // namespace

std::optional<core::Language> LanguageNamed(std::string_view code) {
    if (code == "ru") return core::Language::Russian;
    if (code == "en") return core::Language::English;
    return std::nullopt;
}

std::optional<core::Language> EnvironmentLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view v(value);
        if (v.starts_with("ru")) return core::Language::Russian;
        if (v.starts_with("en")) return core::Language::English;
        return std::nullopt;
    }
    return std::nullopt;
}

core::Language HelpLanguage(std::string_view lang) {
    if (const auto given = LanguageNamed(lang)) return *given;
    return EnvironmentLanguage().value_or(core::Language::English);
}

std::string_view LanguageCode(core::Language language) {
    return language == core::Language::English ? "en" : "ru";
}

void UseLanguage(core::Language language) {
    Uninstall();
    g_translator.reset();
    g_loaded = false;
    g_language = language;
    if (QCoreApplication::instance()) InstallInApplication();
    // Russian is the texts as written, byte for byte, with no lookup at all.
    core::SetTranslator(language == core::Language::English ? Translated : nullptr);
    core::SetLanguage(language);
}

void InstallInApplication() {
    if (g_installed || !QCoreApplication::instance()) return;
    if (QTranslator* translator = Loaded()) g_installed = QCoreApplication::installTranslator(translator);
}

}  // namespace ruvaru2::language
