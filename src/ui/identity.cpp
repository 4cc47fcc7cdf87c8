// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/identity.h"

#include <QApplication>
#include <QIcon>

static void InitIconResource() { Q_INIT_RESOURCE(ui_icon); }

namespace ruvaru2::ui {

void NameTheApplication(QApplication& app) {
    InitIconResource();
    QCoreApplication::setOrganizationName(QStringLiteral("ruvaru2"));
    QCoreApplication::setApplicationName(QString::fromLatin1(kDesktopId));
    QCoreApplication::setApplicationVersion(QStringLiteral(RUVARU2_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    // The installed theme icon where there is one; the same SVG built in for a
    // program run from its build tree.
    const QIcon builtIn(QStringLiteral(":/ruvaru2/icon/%1.svg").arg(QLatin1String(kDesktopId)));
    app.setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kDesktopId), builtIn));
}

}  // namespace ruvaru2::ui
