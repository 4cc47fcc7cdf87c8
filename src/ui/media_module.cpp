// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's media module: the tone's audio output and the
// animation's encoder, with Qt Multimedia and FFmpeg behind them.
#include "ui/media_module.h"

#include <QImage>

namespace {

using ruvaru2::video::Container;
using ruvaru2::video::Encoder;

const ruvaru2::ui::MediaModule kModule{
    &ruvaru2::ui::LinkedToneSink,
    [](Container container, int width, int height, int fd) -> void* {
        return new Encoder(container, width, height, fd);
    },
    [](void* encoder) { delete static_cast<Encoder*>(encoder); },
    [](void* encoder, const QImage& picture, int count) {
        static_cast<Encoder*>(encoder)->Add(picture, count);
    },
    [](void* encoder) { static_cast<Encoder*>(encoder)->Finish(); },
    [](const void* encoder) { return static_cast<const Encoder*>(encoder)->Frames(); },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ruvaru2::ui::MediaModule* ruvaru2_media() {
    return &kModule;
}
