// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ruvaru2::core {

// How much of a user's input a message repeats: enough to recognise it,
// never megabytes of a runaway line or name.
inline constexpr std::size_t kEchoBytes = 200;

// The text with every control byte but the line break written as \xHH (and
// the C1 controls' two UTF-8 bytes too): a script or a file name must not
// retitle or clear the terminal it is echoed to.
std::string Visible(std::string_view text);

// The text in double quotes, made visible, cut after about kEchoBytes at the start of a
// character, with its length in bytes when cut: "abc…" (10000000 bytes).
std::string Quoted(std::string_view text);

// The same without the quotes, for a file name at the head of a message.
std::string Echoed(std::string_view text);
// The same, a cut told by cutTail in the message's language, %1 standing
// for the length in bytes: "… (%1 байт)".
std::string Echoed(std::string_view text, std::string_view cutTail);

}  // namespace ruvaru2::core
