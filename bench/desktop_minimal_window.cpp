// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the desktop program's start: a Qt Widgets window of the main
// window's size, shown and left open. Built a second time with
// DESKTOP_WINDOW_WITH_TEXT, the window shows one line in a QLabel and so
// pays Qt's font start-up (fontconfig, FreeType, HarfBuzz) as any window
// with text does.
#include <QApplication>
#include <QWidget>
#ifdef DESKTOP_WINDOW_WITH_TEXT
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ruvaru2"));
    window.setFixedSize(792, 559);
#ifdef DESKTOP_WINDOW_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("Эффект Доплера"), &window);
    label->move(8, 8);
#endif
    window.show();
    return app.exec();
}
