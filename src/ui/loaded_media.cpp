// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's tone sink and animation encoder, from the media
// module, loaded at their first use: the program starts without Qt
// Multimedia and FFmpeg, which are most of what it would otherwise load.
#include "ui/media_module.h"

#include <dlfcn.h>

#include <string>

#include "core/checked.h"
#include "ui/module_path.h"

namespace ruvaru2::ui {

namespace {

struct Loaded {
    const MediaModule* module = nullptr;
    std::string failure;
};

// Once, from whichever thread asks first; a failure is kept and told again.
const Loaded& Load() {
    static const Loaded loaded = [] {
        Loaded l;
        const std::string what = "cannot load ruvaru2's module for sound and animations: ";
        const std::string path = ModulePath(RUVARU2_MEDIA_MODULE, RUVARU2_MEDIA_MODULE_DIR);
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
