// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Outside any namespace, as the resource's init function is.
static void InitTranslationResource() { Q_INIT_RESOURCE(language_translations); }

namespace ruvaru2::language {

namespace {

// The one translator installed now, owned by the application.
QTranslator* g_installed = nullptr;

std::string QtTranslated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

std::optional<core::Language> LanguageNamed(std::string_view code) {
    if (code == "ru") return core::Language::Russian;
    if (code == "en") return core::Language::English;
    return std::nullopt;
}

std::string_view LanguageCode(core::Language language) {
    return language == core::Language::English ? "en" : "ru";
}

void UseLanguage(core::Language language) {
    // A static library's resource is linked only when something refers to it.
    InitTranslationResource();
    if (g_installed) {
        QCoreApplication::removeTranslator(g_installed);
        delete g_installed;
        g_installed = nullptr;
    }
    // The program's texts are written in Russian, so Russian needs only Qt's
    // own Russian; English needs only the program's, Qt writing English.
    const bool english = language == core::Language::English;
    const QString file = english ? QStringLiteral(":/ruvaru2/translations/ruvaru2_en.qm")
                                 : QStringLiteral(":/ruvaru2/translations/qtbase_ru.qm");
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Only a broken build fails to load; its texts then stay as written.
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
        g_installed = translator;
    } else {
        delete translator;
    }
    // Russian is the texts as written, byte for byte, with no lookup at all.
    core::SetTranslator(english ? QtTranslated : nullptr);
    core::SetLanguage(language);
}

}  // namespace ruvaru2::language
