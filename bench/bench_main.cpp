// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every benchmark: a QApplication on the offscreen platform (the
// kept images need QtGui, the plot Qt Widgets) and the decimal comma of the
// program's default texts.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/num_text.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Qt sees none of the benchmark's arguments.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ruvaru2::core::SetDecimalSeparator(",");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
