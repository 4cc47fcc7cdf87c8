// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's charts module: the plot window, its saves and the
// lab report, with Qt Charts, Qt Svg and Qt Print Support behind them.
#include "ui/charts_module.h"

extern "C" __attribute__((visibility("default"))) const ruvaru2::ui::ChartsModule*
ruvaru2_charts() {
    return &ruvaru2::ui::LinkedCharts();
}
