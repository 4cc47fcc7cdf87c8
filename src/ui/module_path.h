// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

}  // namespace ruvaru2::ui
