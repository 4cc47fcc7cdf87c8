// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a Qt program's start: a QGuiApplication made and gone.
#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return 0;
}
