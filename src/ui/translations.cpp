#include "ui/translations.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Outside any namespace, as the resource's init function is.
static void InitTranslationResource() { Q_INIT_RESOURCE(ui_translations); }

namespace ruvaru2::ui {

void InstallTranslations(QCoreApplication& app) {
    // A static library's resource is linked only when something refers to it.
    InitTranslationResource();
    auto* qtbase = new QTranslator(&app);
    if (!qtbase->load(QStringLiteral(":/ruvaru2/translations/qtbase_ru.qm"))) {
        // Only a broken build gets here; the boxes then speak Qt's English.
        delete qtbase;
        return;
    }
    QCoreApplication::installTranslator(qtbase);
}

}  // namespace ruvaru2::ui
