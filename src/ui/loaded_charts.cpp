// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's plot and lab report, from the charts module, loaded
// at their first use: the program starts without Qt Charts (and the Qt
// OpenGL it brings), Qt Svg and Qt Print Support.
#include <dlfcn.h>

#include <string>

#include "core/checked.h"
#include "ui/charts_module.h"
#include "ui/module_path.h"

namespace ruvaru2::ui {

namespace {

struct Loaded {
    const ChartsModule* module = nullptr;
    std::string failure;
};

// Once; a failure is kept and told again at every use.
const Loaded& Load() {
    static const Loaded loaded = [] {
        Loaded l;
        const std::string what = "cannot load ruvaru2's module for plots and lab reports: ";
        const std::string path = ModulePath(RUVARU2_CHARTS_MODULE, RUVARU2_CHARTS_MODULE_DIR);
        // Its undefined symbols are this executable's.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = ::dlerror();
            l.failure = what + (error ? error : path);
            return l;
        }
        auto entry = reinterpret_cast<ChartsModuleEntry>(::dlsym(handle, kChartsModuleEntry));
        if (!entry) {
            l.failure = what + path + " is not this program's module";
            return l;
        }
        l.module = entry();
        return l;
    }();
    return loaded;
}

}  // namespace

const ChartsModule& Charts() {
    const Loaded& l = Load();
    if (!l.module) throw core::Failure(l.failure);
    return *l.module;
}

}  // namespace ruvaru2::ui
