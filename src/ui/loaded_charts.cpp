// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's plot and lab report, from the charts module, loaded
// at their first use: the program starts without Qt Charts (and the Qt
// OpenGL it brings), Qt Svg and Qt Print Support.
#include "core/checked.h"
#include "ui/charts_module.h"
#include "ui/module_path.h"

namespace ruvaru2::ui {

namespace {

// Once; a failure is kept and told again at every use.
const ModuleTable<ChartsModule>& Load() {
    // Its undefined symbols are this executable's.
    static const auto loaded = LoadModuleTable<ChartsModule>(
        RUVARU2_CHARTS_MODULE, RUVARU2_CHARTS_MODULE_DIR, kChartsModuleEntry, QT_TRANSLATE_NOOP("Ruvaru2", "графиков и отчётов в PDF"));
    return loaded;
}

}  // namespace

const ChartsModule& Charts() {
    const auto& loaded = Load();
    if (!loaded.table) throw core::Failure(loaded.Failure());
    return *loaded.table;
}

}  // namespace ruvaru2::ui
