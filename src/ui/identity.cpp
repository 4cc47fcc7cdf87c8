// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/identity.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

static void InitIconResource() { Q_INIT_RESOURCE(ui_icon); }

namespace ruvaru2::ui {

namespace {

// At most a second late: a window that starts minimised paints nothing.
constexpr int kLatestIconMs = 1000;

void SetTheWindowIcon() {
    static bool set = false;
    if (set) return;
    set = true;
    // The installed theme icon where there is one; the same SVG built in for
    // a program run from its build tree.
    const QIcon builtIn(QStringLiteral(":/ruvaru2/icon/%1.svg").arg(QLatin1String(kDesktopId)));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kDesktopId), builtIn));
}

// Sets the icon once the window it watches has painted for the first time.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has gone to the screen.
            QTimer::singleShot(0, qApp, &SetTheWindowIcon);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void NameTheApplication(QApplication&) {
    InitIconResource();
    QCoreApplication::setOrganizationName(QStringLiteral("ruvaru2"));
    QCoreApplication::setApplicationName(QString::fromLatin1(kDesktopId));
    QCoreApplication::setApplicationVersion(QStringLiteral(RUVARU2_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

void GiveIconAfterFirstPaint(QWidget& window) {
    new IconAfterFirstPaint(window);
    QTimer::singleShot(kLatestIconMs, qApp, &SetTheWindowIcon);
}

}  // namespace ruvaru2::ui
