// SPDX-License-Identifier: GPL-3.0-or-later
// A program that links the plot and the lab report itself: the tests.
#include "ui/charts_module.h"

namespace ruvaru2::ui {

const ChartsModule& Charts() { return LinkedCharts(); }

}  // namespace ruvaru2::ui
