// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the desktop program's start: a Qt Widgets window of the main
// window's size, shown and left open.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ruvaru2"));
    window.setFixedSize(792, 559);
    window.show();
    return app.exec();
}
