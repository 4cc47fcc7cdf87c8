// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

// The absolute folder the modules are installed in, compiled in for a
// system that shows no /proc/self/exe.
#ifndef RUVARU2_MODULE_FULL_DIR
#error "RUVARU2_MODULE_FULL_DIR names the installed module folder"
#endif

namespace ruvaru2::ui {

// Where a program's module is, given where the executable is (exe, empty
// when the system does not say): beside the executable in the build tree,
// else in installedDir relative to the executable's folder; with no
// executable known, in fullDir, the folder the modules were installed in.
// Never a folder the environment or the working directory could choose.
inline std::string ModulePathFrom(const std::string& exe, const char* name,
                                  const char* installedDir, const char* fullDir) {
    if (exe.empty() || exe.front() != '/') return std::string(fullDir) + "/" + name;
    const std::string dir = exe.substr(0, exe.rfind('/') + 1);
    const std::string built = dir + name;
    struct stat s;
    if (::stat(built.c_str(), &s) == 0) return built;
    return dir + installedDir + "/" + name;
}

// The running executable as /proc/self/exe shows it; empty without /proc.
inline std::string ExecutablePath() {
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    return n > 0 ? std::string(exe, std::size_t(n)) : std::string();
}

// Header-only: the runner has it without the windows.
inline std::string ModulePath(const char* name, const char* installedDir) {
    return ModulePathFrom(ExecutablePath(), name, installedDir, RUVARU2_MODULE_FULL_DIR);
}

// Why the file may not be loaded into the program, empty when it may: it
// must be a regular file of root's or of the executable's owner, which no
// other user may write; a module any user could replace would run their
// code as whoever starts the program.
inline std::string UntrustedModule(const std::string& path, const std::string& exe) {
    struct stat m {};
    if (::stat(path.c_str(), &m) != 0) return path + ": " + std::strerror(errno);
    if (!S_ISREG(m.st_mode)) return path + " is not a regular file";
    struct stat e {};
    const bool ownersExe = !exe.empty() && ::stat(exe.c_str(), &e) == 0 && m.st_uid == e.st_uid;
    if (m.st_uid != 0 && !ownersExe)
        return path + " belongs to neither root nor the program's owner";
    if (m.st_mode & S_IWOTH) return path + " may be changed by any user";
    return {};
}

// The address of entry in the module name (found as ModulePath finds it),
// loaded now with its own symbols kept to itself; null when it cannot be,
// with failure saying why after what ("cannot load ...'s module for ...: "),
// and owner naming whose module a file without the entry is not.
inline void* ModuleEntry(const char* name, const char* installedDir, const char* entry,
                         const std::string& what, const char* owner, std::string& failure) {
    const std::string exe = ExecutablePath();
    const std::string path = ModulePathFrom(exe, name, installedDir, RUVARU2_MODULE_FULL_DIR);
    if (const std::string why = UntrustedModule(path, exe); !why.empty()) {
        failure = what + why;
        return nullptr;
    }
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
