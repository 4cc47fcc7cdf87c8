// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ruvaru2::core {

// How much of a user's input a message repeats: enough to recognise it,
// never megabytes of a runaway line or name.
inline constexpr std::size_t kEchoBytes = 200;

// The text in double quotes, cut after about kEchoBytes at the start of a
// character, with its length in bytes when cut: "abc…" (10000000 bytes).
std::string Quoted(std::string_view text);

// The same without the quotes, for a file name at the head of a message.
std::string Echoed(std::string_view text);

}  // namespace ruvaru2::core
