// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts and the program's follow the chosen language, whatever the
// machine's, and the choice made in the window is the next start's.
#include "ui/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "core/translate.h"
#include "language/language.h"

namespace ruvaru2::ui {
namespace {

using core::Language;

QString ButtonText(QMessageBox::StandardButton which) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ruvaru2"), QStringLiteral("?"), which);
    QAbstractButton* button = box.button(which);
    if (!button) return QStringLiteral("<no button>");
    return button->text().remove(QLatin1Char('&'));
}

TEST(Translations, BoxesAndTextsSpeakTheChosenLanguage) {
    // The test runs in an English locale, as a machine may be set up.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_EQ(ButtonText(QMessageBox::Yes), QStringLiteral("Yes"))
        << "Qt's texts were Russian before a language was chosen";
    const char* kText = QT_TRANSLATE_NOOP("Ruvaru2", "Руководство пользователя");
    const struct {
        Language language;
        const char *yes, *no, *ok, *text;
    } cases[] = {
        {Language::Russian, "Да", "Нет", "OK", "Руководство пользователя"},
        {Language::English, "Yes", "No", "OK", "User guide"},
        // And back: nothing of the English stays.
        {Language::Russian, "Да", "Нет", "OK", "Руководство пользователя"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        language::UseLanguage(c.language);
        EXPECT_EQ(core::CurrentLanguage(), c.language);
        EXPECT_EQ(ButtonText(QMessageBox::Yes), QString::fromUtf8(c.yes));
        EXPECT_EQ(ButtonText(QMessageBox::No), QString::fromUtf8(c.no));
        EXPECT_EQ(ButtonText(QMessageBox::Ok), QString::fromUtf8(c.ok));
        EXPECT_EQ(core::Tr(kText), c.text);
    }
}

TEST(Translations, CommandLineBeforeTheRememberedChoiceBeforeRussian) {
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    EXPECT_EQ(StartLanguage(std::nullopt), Language::Russian) << "nothing chosen yet";
    ChooseLanguage(Language::English);
    EXPECT_EQ(core::CurrentLanguage(), Language::English) << "the choice is used at once";
    EXPECT_EQ(StartLanguage(std::nullopt), Language::English) << "and remembered";
    EXPECT_EQ(StartLanguage(Language::Russian), Language::Russian);
    ChooseLanguage(Language::Russian);
    EXPECT_EQ(StartLanguage(std::nullopt), Language::Russian);
    EXPECT_EQ(StartLanguage(Language::English), Language::English);
    // A setting written by hand, or by a later version, that names no
    // language this one has.
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("de"));
    EXPECT_EQ(StartLanguage(std::nullopt), Language::Russian);
}

}  // namespace
}  // namespace ruvaru2::ui
