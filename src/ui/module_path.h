// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/translate.h"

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

// Why a module could not be loaded, kept as parts so that the message is
// written in the language of the moment it is shown.
struct ModuleFailure {
    enum class Fault { None, Unloadable, NotRegular, ForeignOwner, OthersWrite, NotThis };
    Fault fault = Fault::None;
    std::string path;
    std::string detail;  // the system's own words, for Unloadable
};

// Whether the file may be loaded into the program: it must be a regular
// file of root's or of the executable's owner, which no other user may
// write; a module any user could replace would run their code as whoever
// starts the program.
inline ModuleFailure::Fault UntrustedModule(const std::string& path, const std::string& exe) {
    using Fault = ModuleFailure::Fault;
    struct stat m {};
    // One that is not there is dlopen's to tell, in its own words.
    if (::stat(path.c_str(), &m) != 0) return Fault::None;
    if (!S_ISREG(m.st_mode)) return Fault::NotRegular;
    struct stat e {};
    const bool ownersExe = !exe.empty() && ::stat(exe.c_str(), &e) == 0 && m.st_uid == e.st_uid;
    if (m.st_uid != 0 && !ownersExe) return Fault::ForeignOwner;
    if (m.st_mode & S_IWOTH) return Fault::OthersWrite;
    return Fault::None;
}

// The address of entry in the module name (found as ModulePath finds it),
// loaded now with its own symbols kept to itself; null when it cannot be,
// with failure saying why.
inline void* ModuleEntry(const char* name, const char* installedDir, const char* entry,
                         ModuleFailure& failure) {
    using Fault = ModuleFailure::Fault;
    const std::string exe = ExecutablePath();
    failure.path = ModulePathFrom(exe, name, installedDir, RUVARU2_MODULE_FULL_DIR);
    failure.fault = UntrustedModule(failure.path, exe);
    if (failure.fault != Fault::None) return nullptr;
    void* handle = ::dlopen(failure.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        failure.fault = Fault::Unloadable;
        failure.detail = error ? error : failure.path;
        return nullptr;
    }
    void* address = ::dlsym(handle, entry);
    if (!address) failure.fault = Fault::NotThis;
    return address;
}

// The words of a module's failure: what was being loaded, ahead of the
// reason, and each reason with %1 for the file.
struct ModuleWords {
    std::string what;
    const char* notRegular;
    const char* foreignOwner;
    const char* othersWrite;
    const char* notThis;
};

inline std::string ModuleFailureText(const ModuleFailure& f, const ModuleWords& words) {
    using Fault = ModuleFailure::Fault;
    const char* reason = f.fault == Fault::NotRegular     ? words.notRegular
                         : f.fault == Fault::ForeignOwner ? words.foreignOwner
                         : f.fault == Fault::OthersWrite  ? words.othersWrite
                         : f.fault == Fault::NotThis      ? words.notThis
                                                          : nullptr;
    if (!reason) return words.what + f.detail;
    std::string text = reason;
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, f.path);
    return words.what + text;
}

// The desktop's words, in the window's language.
inline constexpr const char* kModuleWhat =
    QT_TRANSLATE_NOOP("Ruvaru2", "не удалось загрузить модуль ruvaru2 для %1: ");
inline constexpr const char* kModuleNotRegular = QT_TRANSLATE_NOOP("Ruvaru2", "%1 — не обычный файл");
inline constexpr const char* kModuleForeignOwner =
    QT_TRANSLATE_NOOP("Ruvaru2", "%1 не принадлежит ни root, ни владельцу программы");
inline constexpr const char* kModuleOthersWrite =
    QT_TRANSLATE_NOOP("Ruvaru2", "%1 может изменить любой пользователь");
inline constexpr const char* kModuleNotThis =
    QT_TRANSLATE_NOOP("Ruvaru2", "%1 — не модуль этой программы");

// A desktop module's table, from its entry `const Table* entry()`; null
// when the module cannot be loaded, with Failure() saying why in the
// language of the moment; parts names what the module holds, marked for
// translation.
template <class Table>
struct ModuleTable {
    const Table* table = nullptr;
    ModuleFailure failure;
    const char* parts = "";

    std::string Failure() const {
        std::string what = core::Tr(kModuleWhat);
        const std::size_t at = what.find("%1");
        if (at != std::string::npos) what.replace(at, 2, core::Tr(parts));
        const std::string reasons[] = {core::Tr(kModuleNotRegular), core::Tr(kModuleForeignOwner),
                                       core::Tr(kModuleOthersWrite), core::Tr(kModuleNotThis)};
        return ModuleFailureText(failure, {what, reasons[0].c_str(), reasons[1].c_str(),
                                           reasons[2].c_str(), reasons[3].c_str()});
    }
};

template <class Table>
ModuleTable<Table> LoadModuleTable(const char* name, const char* installedDir, const char* entry,
                                   const char* parts) {
    ModuleTable<Table> loaded;
    loaded.parts = parts;
    if (void* address = ModuleEntry(name, installedDir, entry, loaded.failure))
        loaded.table = reinterpret_cast<const Table* (*)()>(address)();
    return loaded;
}

}  // namespace ruvaru2::ui
