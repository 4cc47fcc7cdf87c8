// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's tone sink and animation encoder, from the media
// module, loaded at their first use: the program starts without Qt
// Multimedia and FFmpeg, which are most of what it would otherwise load.
#include "ui/media_module.h"

#include "core/checked.h"
#include "ui/module_path.h"

namespace ruvaru2::ui {

namespace {

// Once, from whichever thread asks first; a failure is kept and told again.
const ModuleTable<MediaModule>& Load() {
    static const auto loaded = LoadModuleTable<MediaModule>(
        RUVARU2_MEDIA_MODULE, RUVARU2_MEDIA_MODULE_DIR, kMediaModuleEntry, QT_TRANSLATE_NOOP("Ruvaru2", "звука и анимаций"));
    return loaded;
}

const MediaModule& Module() {
    const auto& loaded = Load();
    if (!loaded.table) throw core::Failure(loaded.Failure());
    return *loaded.table;
}

}  // namespace

// Without the module there is no output to play on.
std::unique_ptr<ToneSink> DefaultToneSink() {
    const auto& loaded = Load();
    return loaded.table ? loaded.table->defaultToneSink() : nullptr;
}

}  // namespace ruvaru2::ui

namespace ruvaru2::video {

// The module's encoder, deleted by the module.
struct Encoder::Impl {
    Impl(const ui::MediaModule& m, Container container, int width, int height, int fd)
        : module(m), encoder(m.newEncoder(container, width, height, fd)) {}
    ~Impl() { module.deleteEncoder(encoder); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    const ui::MediaModule& module;
    void* encoder;
};

Encoder::Encoder(Container container, int width, int height, int fd)
    : impl_(std::make_unique<Impl>(ui::Module(), container, width, height, fd)) {}

Encoder::~Encoder() = default;

void Encoder::Add(const QImage& picture, int count) { impl_->module.add(impl_->encoder, picture, count); }

void Encoder::Finish() { impl_->module.finish(impl_->encoder); }

int Encoder::Frames() const { return impl_->module.frames(impl_->encoder); }

}  // namespace ruvaru2::video
