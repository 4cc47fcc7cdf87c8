// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/script_reader.h"

#include <istream>
#include <streambuf>

namespace ruvaru2::headless {

namespace {

// Cuts a byte stream into numbered lines, one per call of Next, and throws once a line or the
// whole script outgrows its bound. Bytes come one at a time straight from the stream buffer, and
// read_, number_ and afterCr_ carry the position from call to call.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Size(std::uint64_t bytes) {
    const char* unit = bytes >= (std::uint64_t(1) << 30) ? " GiB" : " MiB";
    const int shift = bytes >= (std::uint64_t(1) << 30) ? 30 : 20;
    // Whole multiples get a unit: 1048576 gives "1 MiB (1048576 bytes)", but 1500000 gives
    // "1500000 bytes".
    if (bytes % (std::uint64_t(1) << shift) == 0)
        return std::to_string(bytes >> shift) + unit + " (" + std::to_string(bytes) + " bytes)";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

ScriptReader::ScriptReader(std::istream& in, std::size_t maxLine, std::uint64_t maxScript)
    : in_(*in.rdbuf()), maxLine_(maxLine), maxScript_(maxScript) {}

bool ScriptReader::Next(std::string& line) {
    using Traits = std::streambuf::traits_type;
    line.clear();
    bool any = false;
    for (;;) {
        const Traits::int_type c = in_.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) break;
        const char ch = Traits::to_char_type(c);
        if (++read_ > maxScript_) {
            if (!any) ++number_;
            throw ScriptTooLong("the script is longer than " + Size(maxScript_));
        }
        // The LF of a CR LF pair is dropped on the following call, so a line ended by CR returns
        // without reading ahead.
        if (ch == '\n' && afterCr_) {
            afterCr_ = false;
            continue;
        }
        afterCr_ = false;
        if (!any) {
            any = true;
            ++number_;
        }
        if (ch == '\n') break;
        if (ch == '\r') {
            afterCr_ = true;
            break;
        }
        // Tested before appending, so a line of exactly maxLine_ bytes still passes.
        if (line.size() == maxLine_)
            throw ScriptTooLong("the line is longer than " + Size(maxLine_));
        line += ch;
    }
    if (number_ == 1 && any && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    return any;
}

}  // namespace ruvaru2::headless
