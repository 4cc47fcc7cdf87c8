// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "media/media.h"

namespace ruvaru2::video {

// By the file name's extension, case aside; false for any other.
bool ContainerOf(std::string_view path, media::Container& container);

}  // namespace ruvaru2::video
