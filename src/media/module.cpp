// SPDX-License-Identifier: GPL-3.0-or-later
// The media module's entry: the tone's audio output and the animation's
// encoder, with Qt Multimedia and FFmpeg behind them.
#include "media/media_module.h"

namespace {

const ruvaru2::media::MediaModule kModule{
    &ruvaru2::media::DefaultOutputSink,
    &ruvaru2::media::FfmpegEncoder,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ruvaru2::media::MediaModule* ruvaru2_media() {
    return &kModule;
}
