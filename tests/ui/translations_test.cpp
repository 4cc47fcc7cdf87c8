// Message boxes speak Russian once the program's translations are in,
// whatever the machine's language.
#include "ui/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QString>

namespace ruvaru2::ui {
namespace {

QString ButtonText(QMessageBox& box, QMessageBox::StandardButton which) {
    QAbstractButton* button = box.button(which);
    if (!button) return QStringLiteral("<no button>");
    return button->text().remove(QLatin1Char('&'));
}

TEST(Translations, MessageBoxButtonsSayDaNetAndOk) {
    // The test runs in an English locale, as a machine may be set up.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ruvaru2"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        ASSERT_EQ(ButtonText(box, QMessageBox::Yes), QStringLiteral("Yes"))
            << "Qt's texts were Russian before the translations were installed";
    }
    InstallTranslations(*qApp);
    const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } cases[] = {{QMessageBox::Yes, "Да"}, {QMessageBox::No, "Нет"}, {QMessageBox::Ok, "OK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ruvaru2"), QStringLiteral("?"),
                        c.button);
        EXPECT_EQ(ButtonText(box, c.button), QString::fromUtf8(c.text));
    }
}

}  // namespace
}  // namespace ruvaru2::ui
