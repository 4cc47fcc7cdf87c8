// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>
#include <sys/stat.h>

#include "core/checked.h"
#include "headless/gui_outputs.h"

namespace ruvaru2::run {

namespace {

char* g_programName = nullptr;
headless::GuiOutputs* g_outputs = nullptr;

std::string ExecutableDirectory() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    std::string exe(path, std::size_t(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

bool Exists(const std::string& path) {
    struct stat s;
    return ::stat(path.c_str(), &s) == 0;
}

// Only ever beside the executable: never a folder the environment or the
// working directory could choose.
std::string ModulePath() {
    const std::string dir = ExecutableDirectory();
    const std::string built = dir + RUVARU2_GUI_MODULE;
    if (Exists(built)) return built;
    return dir + RUVARU2_GUI_MODULE_DIR "/" RUVARU2_GUI_MODULE;
}

}  // namespace

void SetProgramName(char* name) { g_programName = name; }

headless::GuiOutputs& LoadGuiModule() {
    if (g_outputs) return *g_outputs;
    const std::string what = "cannot load ruvaru2-run's module for plots, lab reports and animations: ";
    const std::string path = ModulePath();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* error = ::dlerror();
        throw core::Failure(what + (error ? error : path));
    }
    auto entry =
        reinterpret_cast<headless::GuiModuleEntry>(::dlsym(module, headless::kGuiModuleEntry));
    if (!entry) throw core::Failure(what + path + " is not this runner's module");
    g_outputs = entry(g_programName);
    return *g_outputs;
}

}  // namespace ruvaru2::run
