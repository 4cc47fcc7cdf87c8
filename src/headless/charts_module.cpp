// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's module for the plot and the lab report, on Qt Widgets and
// Qt Charts, with the application object they need. Everything else it uses
// is the runner's own code, exported by the executable.
#include <QApplication>
#include <QCoreApplication>

#include "headless/gui_outputs.h"
#include "language/language.h"

extern "C" __attribute__((visibility("default"))) ruvaru2::headless::ChartOutputs*
ruvaru2_run_charts(char* programName) {
    static QCoreApplication* app = [&]() -> QCoreApplication* {
        // A program that has its application keeps it.
        if (QCoreApplication::instance()) return QCoreApplication::instance();
        // Qt Charts draws with Qt Widgets (the runner has chosen the
        // offscreen platform). Qt sees none of the script's arguments, so a
        // script named like a Qt option stays a script.
        static int argc = 1;
        static char* argv[] = {programName, nullptr};
        // Never destroyed: it is needed to the end of the process.
        auto* made = new QApplication(argc, argv);
        ruvaru2::language::InstallInApplication();
        return made;
    }();
    (void)app;
    return &ruvaru2::headless::LinkedChartOutputs();
}
