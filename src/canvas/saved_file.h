#pragma once

#include <string>
#include <string_view>

namespace ruvaru2::canvas {

// Writes the bytes to a new file beside the target and renames it over the
// target only when it is complete, so a failed save never leaves a
// truncated file. Throws Failure with the reason.
void SaveFile(const std::string& path, std::string_view bytes);

}  // namespace ruvaru2::canvas
