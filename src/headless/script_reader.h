// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace ruvaru2::headless {

// Bounds on what the runner reads, so an endless input (/dev/zero, a
// runaway generator) ends with a line number instead of all the memory.
inline constexpr std::size_t kMaxLineBytes = std::size_t(1) << 20;     // 1 MiB
inline constexpr std::uint64_t kMaxScriptBytes = std::uint64_t(1) << 30;  // 1 GiB

// A script past one of the bounds; the line number is the one being read.
struct ScriptTooLong : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a script into lines: LF, CR LF and a lone CR each end a line, and a
// UTF-8 byte order mark before the first line is not part of it. A read
// failure of the stream propagates as the stream throws it.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& in, std::size_t maxLine = kMaxLineBytes,
                          std::uint64_t maxScript = kMaxScriptBytes);

    // The next line without its end; false when the script has ended.
    // Throws ScriptTooLong.
    bool Next(std::string& line);

    // The number of the line last read, from 1.
    int Number() const { return number_; }

private:
    std::streambuf& in_;
    std::size_t maxLine_;
    std::uint64_t maxScript_;
    std::uint64_t read_ = 0;
    int number_ = 0;
    bool afterCr_ = false;  // a LF right after a CR ends nothing
};

}  // namespace ruvaru2::headless
