// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

class QImage;

namespace ruvaru2::canvas {

// Writes the bytes to a new file beside the target and renames it over the
// target only when it is complete, so a failed save never leaves a
// truncated file. Only a regular file the user may write is replaced, and it
// keeps its mode (and, for root, its owner); anything else is refused before
// a byte is written. The name is taken byte for byte, UTF-8 or not. Throws
// Failure with the reason alone: the caller names the file.
void SaveFile(const std::string& path, std::string_view bytes);

// The image as PNG when the name ends in .png, else as BMP, written the same
// way. Throws Failure.
void SaveImage(const QImage& image, const std::string& path);

}  // namespace ruvaru2::canvas
