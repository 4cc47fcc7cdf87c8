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
    // The installed SVG as drawn at build time, at each size a window manager
    // takes: a theme's lookup and the SVG would load plugins for it.
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/ruvaru2/icon/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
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
