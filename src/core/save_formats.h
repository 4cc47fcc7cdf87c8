// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ruvaru2::core {

// What a save command writes; each writes only the formats its extensions
// name, so a name that promises another format is refused instead of
// getting, say, BMP bytes under .gif.
enum class SavedKind { Picture, Report, Plot, Sound, Experiment, Pdf, Animation };

// The extensions a save of that kind writes, lower case, with the dot, the
// first one the default.
std::span<const std::string_view> SaveExtensions(SavedKind kind);

// The extension of the name's last component as written (".PNG"), or empty.
std::string_view FileExtension(std::string_view name);

// True when the name's extension is this one (".csv"), in any case.
bool HasExtension(std::string_view name, std::string_view extension);

// True when the name ends in one of the kind's extensions, in any case.
bool WritesFormat(SavedKind kind, std::string_view name);

// The extensions for a message: ".png or .bmp", ".txt, .csv or ...".
std::string ExtensionList(SavedKind kind);

// Throws Failure with the reason, for the runner's diagnostics, unless the
// name ends in one of the kind's extensions.
void CheckSaveFormat(SavedKind kind, std::string_view name);

// The desktop program's message for a refused name, in Russian.
std::string FormatRefusedText(SavedKind kind);

}  // namespace ruvaru2::core
