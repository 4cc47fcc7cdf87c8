// SPDX-License-Identifier: GPL-3.0-or-later
// The tone's sink and the animation's encoder from the media module, loaded
// at their first use: neither program starts with Qt Multimedia and FFmpeg,
// which are most of what it would otherwise load.
#include "media/media.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QLibrary>
#include <QString>

#include "core/checked.h"
#include "media/media_module.h"
#include "media/module_path.h"

// The module's file name, its folder relative to the executable's when
// installed, and that folder's absolute path, compiled in for a system that
// shows no /proc/self/exe.
#if !defined(RUVARU2_MEDIA_MODULE) || !defined(RUVARU2_MODULE_DIR) || !defined(RUVARU2_MODULE_FULL_DIR)
#error "RUVARU2_MEDIA_MODULE, RUVARU2_MODULE_DIR and RUVARU2_MODULE_FULL_DIR say where the module is"
#endif

namespace ruvaru2::media {

std::string ModulePathFrom(const std::string& exe, const char* name, const char* installedDir,
                           const char* fullDir) {
    if (exe.empty() || exe.front() != '/') return std::string(fullDir) + "/" + name;
    const std::string dir = exe.substr(0, exe.rfind('/') + 1);
    const std::string built = dir + name;
    struct stat s;
    if (::stat(built.c_str(), &s) == 0) return built;
    return dir + installedDir + "/" + name;
}

std::string ExecutablePath() {
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    return n > 0 ? std::string(exe, std::size_t(n)) : std::string();
}

ModuleFailure::Fault UntrustedModule(const std::string& path, const std::string& exe,
                                     std::string& detail) {
    using Fault = ModuleFailure::Fault;
    struct stat m {};
    // Told here, not by the library loader: given a file that is not
    // there, it would go on to try other names in the folder.
    if (::stat(path.c_str(), &m) != 0) {
        detail = path + ": " + std::strerror(errno);
        return Fault::Unloadable;
    }
    if (!S_ISREG(m.st_mode)) return Fault::NotRegular;
    struct stat e {};
    const bool ownersExe = !exe.empty() && ::stat(exe.c_str(), &e) == 0 && m.st_uid == e.st_uid;
    if (m.st_uid != 0 && !ownersExe) return Fault::ForeignOwner;
    if (m.st_mode & S_IWOTH) return Fault::OthersWrite;
    return Fault::None;
}

std::string ModuleFailureText(const ModuleFailure& f) {
    using Fault = ModuleFailure::Fault;
    std::string text = core::Tr(kModuleWhat);
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, core::Tr(kModuleParts));
    const char* reason = f.fault == Fault::NotRegular     ? kModuleNotRegular
                         : f.fault == Fault::ForeignOwner ? kModuleForeignOwner
                         : f.fault == Fault::OthersWrite  ? kModuleOthersWrite
                         : f.fault == Fault::NotThis      ? kModuleNotThis
                                                          : nullptr;
    if (!reason) return text + f.detail;
    std::string because = core::Tr(reason);
    if (const std::size_t at = because.find("%1"); at != std::string::npos)
        because.replace(at, 2, f.path);
    return text + because;
}

namespace {

struct Loaded {
    const MediaModule* table = nullptr;
    ModuleFailure failure;
};

// Once, from whichever thread asks first; a failure is kept and told again
// at every use, in the language of that moment.
const Loaded& Load() {
    static const Loaded loaded = [] {
        using Fault = ModuleFailure::Fault;
        Loaded l;
        const std::string exe = ExecutablePath();
        l.failure.path = ModulePathFrom(exe, RUVARU2_MEDIA_MODULE, RUVARU2_MODULE_DIR,
                                        RUVARU2_MODULE_FULL_DIR);
        l.failure.fault = UntrustedModule(l.failure.path, exe, l.failure.detail);
        if (l.failure.fault != Fault::None) return l;
        // Its symbols kept to itself, all bound now. Never unloaded.
        QLibrary library(QString::fromStdString(l.failure.path));
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            l.failure.fault = Fault::Unloadable;
            l.failure.detail = library.errorString().toStdString();
            return l;
        }
        const auto entry = reinterpret_cast<MediaModuleEntry>(library.resolve(kMediaModuleEntry));
        if (!entry) {
            l.failure.fault = Fault::NotThis;
            return l;
        }
        l.table = entry();
        return l;
    }();
    return loaded;
}

}  // namespace

std::unique_ptr<ToneSink> NewToneSink() {
    // Without the module there is no output to play on.
    const Loaded& loaded = Load();
    return loaded.table ? loaded.table->newToneSink() : nullptr;
}

std::unique_ptr<Encoder> NewEncoder(Container container, int width, int height, int fd) {
    const Loaded& loaded = Load();
    if (!loaded.table) throw core::Failure(ModuleFailureText(loaded.failure));
    return loaded.table->newEncoder(container, width, height, fd);
}

}  // namespace ruvaru2::media
