// SPDX-License-Identifier: GPL-3.0-or-later
// Apart from the encoder: telling a name's container needs no FFmpeg.
#include "video/encoder.h"

namespace ruvaru2::video {

namespace {

bool EndsWith(std::string_view name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    for (std::size_t k = 0; k < extension.size(); ++k) {
        const char c = name[name.size() - extension.size() + k];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != extension[k]) return false;
    }
    return true;
}

}  // namespace

bool ContainerOf(std::string_view path, Container& container) {
    if (EndsWith(path, ".mp4")) container = Container::Mp4;
    else if (EndsWith(path, ".gif")) container = Container::Gif;
    else return false;
    return true;
}

}  // namespace ruvaru2::video
