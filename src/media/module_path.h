// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/translate.h"

namespace ruvaru2::media {

// Where the module is, given where the executable is (exe, empty when the
// system does not say): beside the executable in the build tree, else in
// installedDir relative to the executable's folder; with no executable
// known, in fullDir, the folder the module was installed in. Never a folder
// the environment or the working directory could choose.
std::string ModulePathFrom(const std::string& exe, const char* name, const char* installedDir,
                           const char* fullDir);

// The running executable as /proc/self/exe shows it; empty without /proc.
std::string ExecutablePath();

// Why the module could not be loaded, kept as parts so that the message is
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
// starts the program. Missing, it is Unloadable.
ModuleFailure::Fault UntrustedModule(const std::string& path, const std::string& exe,
                                     std::string& detail);

// The failure's words in the language chosen now; %1 in the reasons is the file.
inline constexpr const char* kModuleWhat =
    QT_TRANSLATE_NOOP("Ruvaru2", "не удалось загрузить модуль ruvaru2 для %1: ");
inline constexpr const char* kModuleParts = QT_TRANSLATE_NOOP("Ruvaru2", "звука и анимаций");
inline constexpr const char* kModuleNotRegular = QT_TRANSLATE_NOOP("Ruvaru2", "%1 — не обычный файл");
inline constexpr const char* kModuleForeignOwner =
    QT_TRANSLATE_NOOP("Ruvaru2", "%1 не принадлежит ни root, ни владельцу программы");
inline constexpr const char* kModuleOthersWrite =
    QT_TRANSLATE_NOOP("Ruvaru2", "%1 может изменить любой пользователь");
inline constexpr const char* kModuleNotThis =
    QT_TRANSLATE_NOOP("Ruvaru2", "%1 — не модуль этой программы");

std::string ModuleFailureText(const ModuleFailure& failure);

}  // namespace ruvaru2::media
