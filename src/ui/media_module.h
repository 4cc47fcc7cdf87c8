// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "ui/run/tone_player.h"
#include "video/encoder.h"

class QImage;

namespace ruvaru2::ui {

// What the desktop program keeps out of its start: the audio output (Qt
// Multimedia) and the animation's encoder (FFmpeg), with the many libraries
// they bring. They live in a module loaded the first time a tone plays or a
// recording starts. Every call may throw core::Failure, as the linked ones do.
struct MediaModule {
    std::unique_ptr<ToneSink> (*defaultToneSink)();
    void* (*newEncoder)(video::Container container, int width, int height, int fd);
    void (*deleteEncoder)(void* encoder);
    void (*add)(void* encoder, const QImage& picture, int count);
    void (*finish)(void* encoder);
    int (*frames)(const void* encoder);
};

// The module's one entry.
using MediaModuleEntry = const MediaModule* (*)();
inline constexpr const char* kMediaModuleEntry = "ruvaru2_media";

// The sink on the default audio output that the module hands out, for a
// program that links Qt Multimedia itself; none when there is no output.
std::unique_ptr<ToneSink> LinkedToneSink();

}  // namespace ruvaru2::ui
