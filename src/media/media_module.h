// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "media/media.h"

namespace ruvaru2::media {

// What the media module gives the program that loads it. The module is
// self-contained: it keeps its own symbols, and its calls may throw
// core::Failure as any of the program's.
struct MediaModule {
    std::unique_ptr<ToneSink> (*newToneSink)();
    std::unique_ptr<Encoder> (*newEncoder)(Container container, int width, int height, int fd);
};

// The module's one entry.
using MediaModuleEntry = const MediaModule* (*)();
inline constexpr const char* kMediaModuleEntry = "ruvaru2_media";

// The parts, in the module alone.
std::unique_ptr<ToneSink> DefaultOutputSink();
std::unique_ptr<Encoder> FfmpegEncoder(Container container, int width, int height, int fd);

}  // namespace ruvaru2::media
