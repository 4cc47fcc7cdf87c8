// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <string>

#include <QSettings>
#include <QString>

#include "language/language.h"

namespace ruvaru2::ui {

namespace {

// Picks the language at startup and stores a new choice in QSettings, under one key that both
// functions share. A language from the command line wins for that start and is not saved here.
const QString kLanguageKey = QStringLiteral("language");

}  // namespace

core::Language StartLanguage(std::optional<core::Language> fromCommandLine) {
    if (fromCommandLine) return *fromCommandLine;
    const std::string code = QSettings().value(kLanguageKey).toString().toStdString();
    // A setting this version does not know leaves the default.
    return language::LanguageNamed(code).value_or(core::Language::Russian);
}

void ChooseLanguage(core::Language language) {
    language::UseLanguage(language);
    const std::string_view code = language::LanguageCode(language);
    // A string_view need not end in a zero, so its length is passed.
    QSettings().setValue(kLanguageKey, QString::fromUtf8(code.data(), qsizetype(code.size())));
}

}  // namespace ruvaru2::ui
