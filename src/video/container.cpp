// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/container.h"

#include "core/save_formats.h"

namespace ruvaru2::video {

// Picks the container from the path's extension, .mp4 or .gif; any other returns false and leaves
// the output argument untouched.
bool ContainerOf(std::string_view path, media::Container& container) {
    if (core::HasExtension(path, ".mp4")) container = media::Container::Mp4;
    else if (core::HasExtension(path, ".gif")) container = media::Container::Gif;
    else return false;
    return true;
}

}  // namespace ruvaru2::video
