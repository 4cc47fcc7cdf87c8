// SPDX-License-Identifier: GPL-3.0-or-later
// The tone's sink for a program that links Qt Multimedia and FFmpeg itself
// (the tests); the desktop program loads them instead.
#include "ui/media_module.h"

namespace ruvaru2::ui {

std::unique_ptr<ToneSink> DefaultToneSink() { return LinkedToneSink(); }

}  // namespace ruvaru2::ui
