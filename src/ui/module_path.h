// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace ruvaru2::ui {

// Where a program's module is: beside the executable in the build tree,
// else in installedDir (relative to the executable's folder), the installed
// library folder. Never a folder the environment or the working directory
// could choose. Header-only: the runner has it without the windows.
inline std::string ModulePath(const char* name, const char* installedDir) {
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, std::size_t(n)) : std::string();
    dir = dir.substr(0, dir.rfind('/') + 1);
    const std::string built = dir + name;
    struct stat s;
    if (::stat(built.c_str(), &s) == 0) return built;
    return dir + installedDir + "/" + name;
}

// The address of entry in the module name (found as ModulePath finds it),
// loaded now with its own symbols kept to itself; null when it cannot be,
// with failure saying why after what ("cannot load ...'s module for ...: "),
// and owner naming whose module a file without the entry is not.
inline void* ModuleEntry(const char* name, const char* installedDir, const char* entry,
                         const std::string& what, const char* owner, std::string& failure) {
    const std::string path = ModulePath(name, installedDir);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        failure = what + (error ? error : path);
        return nullptr;
    }
    void* address = ::dlsym(handle, entry);
    if (!address) failure = what + path + " is not this " + owner + "'s module";
    return address;
}

// A desktop module's table, from its entry `const Table* entry()`; null,
// with failure saying why, when the module cannot be loaded.
template <class Table>
struct ModuleTable {
    const Table* table = nullptr;
    std::string failure;
};

template <class Table>
ModuleTable<Table> LoadModuleTable(const char* name, const char* installedDir, const char* entry,
                                   const char* parts) {
    ModuleTable<Table> loaded;
    const std::string what = std::string("cannot load ruvaru2's module for ") + parts + ": ";
    if (void* address = ModuleEntry(name, installedDir, entry, what, "program", loaded.failure))
        loaded.table = reinterpret_cast<const Table* (*)()>(address)();
    return loaded;
}

}  // namespace ruvaru2::ui
