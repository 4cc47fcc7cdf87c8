// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's tone sink and animation encoder, from the media
// module, loaded at their first use: the program starts without Qt
// Multimedia and FFmpeg, which are most of what it would otherwise load.
#include "ui/media_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/checked.h"

namespace ruvaru2::ui {

namespace {

std::string ExecutableDirectory() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    const std::string exe(path, std::size_t(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

// Beside the executable in the build tree, else in the installed library
// folder: never one the environment or the working directory could choose.
std::string ModulePath() {
    const std::string dir = ExecutableDirectory();
    const std::string built = dir + RUVARU2_MEDIA_MODULE;
    struct stat s;
    if (::stat(built.c_str(), &s) == 0) return built;
    return dir + RUVARU2_MEDIA_MODULE_DIR "/" RUVARU2_MEDIA_MODULE;
}

struct Loaded {
    const MediaModule* module = nullptr;
    std::string failure;
};

// Once, from whichever thread asks first; a failure is kept and told again.
const Loaded& Load() {
    static const Loaded loaded = [] {
        Loaded l;
        const std::string what = "cannot load ruvaru2's module for sound and animations: ";
        const std::string path = ModulePath();
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = ::dlerror();
            l.failure = what + (error ? error : path);
            return l;
        }
        auto entry = reinterpret_cast<MediaModuleEntry>(::dlsym(handle, kMediaModuleEntry));
        if (!entry) {
            l.failure = what + path + " is not this program's module";
            return l;
        }
        l.module = entry();
        return l;
    }();
    return loaded;
}

const MediaModule& Module() {
    const Loaded& l = Load();
    if (!l.module) throw core::Failure(l.failure);
    return *l.module;
}

}  // namespace

// Without the module there is no output to play on.
std::unique_ptr<ToneSink> DefaultToneSink() {
    const Loaded& l = Load();
    return l.module ? l.module->defaultToneSink() : nullptr;
}

}  // namespace ruvaru2::ui

namespace ruvaru2::video {

// The module's encoder, deleted by the module.
struct Encoder::Impl {
    Impl(const ui::MediaModule& m, Container container, int width, int height)
        : module(m), encoder(m.newEncoder(container, width, height)) {}
    ~Impl() { module.deleteEncoder(encoder); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    const ui::MediaModule& module;
    void* encoder;
};

Encoder::Encoder(Container container, int width, int height)
    : impl_(std::make_unique<Impl>(ui::Module(), container, width, height)) {}

Encoder::~Encoder() = default;

void Encoder::Add(const QImage& picture, int count) { impl_->module.add(impl_->encoder, picture, count); }

std::string Encoder::Finish() { return impl_->module.finish(impl_->encoder); }

int Encoder::Frames() const { return impl_->module.frames(impl_->encoder); }

}  // namespace ruvaru2::video
