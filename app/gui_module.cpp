// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <sys/stat.h>

#include <QGuiApplication>

#include "core/checked.h"
#include "headless/gui_outputs.h"

namespace ruvaru2::run {

namespace {

char* g_programName = nullptr;
headless::GuiOutputs* g_outputs = nullptr;
// Why the module could not be loaded: tried once only, as the application
// made without it cannot become the one it needs.
std::optional<std::string> g_failure;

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
    if (g_failure) throw core::Failure(*g_failure);
    const std::string what = "cannot load ruvaru2-run's module for plots, lab reports and animations: ";
    const std::string path = ModulePath();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* error = ::dlerror();
        g_failure = what + (error ? error : path);
        throw core::Failure(*g_failure);
    }
    auto entry =
        reinterpret_cast<headless::GuiModuleEntry>(::dlsym(module, headless::kGuiModuleEntry));
    if (!entry) {
        g_failure = what + path + " is not this runner's module";
        throw core::Failure(*g_failure);
    }
    g_outputs = entry(g_programName);
    return *g_outputs;
}

void StartGui() {
    try {
        LoadGuiModule();
    } catch (const core::Failure&) {
        // Text can still be drawn; the saves that need the module say why
        // they cannot.
        static int argc = 1;
        static char* argv[] = {g_programName, nullptr};
        new QGuiApplication(argc, argv);
    }
}

}  // namespace ruvaru2::run
