#pragma once

namespace ruvaru2::shell {

// The shell's own words, copied character for character.
inline constexpr const char* kMetresCaption = "ML,м/см";
inline constexpr const char* kKilometresCaption = "ML,км/см";
inline constexpr const char* kSaveFailed = "Ошибка сохранения изображения";
inline constexpr const char* kPictureName = "Ruvaru";
inline constexpr const char* kPictureExtension = ".bmp";

}  // namespace ruvaru2::shell
