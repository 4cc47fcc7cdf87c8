// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvaru2::headless {

// A double as a JSON number that reads back as the same double: the shortest
// form that round-trips. NaN and the infinities have no JSON number, so they
// become the strings "NaN", "Infinity" and "-Infinity".
void AppendJsonNumber(std::string& out, double x);
void AppendJsonInteger(std::string& out, std::int64_t n);
// A quoted JSON string. Bytes that are not UTF-8 become U+FFFD, so the trace
// stays valid UTF-8 whatever a script types into a field.
void AppendJsonString(std::string& out, std::string_view text);

// Whether the bytes are well-formed UTF-8, as AppendJsonString reads them.
bool IsUtf8(std::string_view text);
// Every byte as two lower-case hex digits: "2f74c3".
std::string HexBytes(std::string_view bytes);

// One JSON object, built member by member.
class JsonObject {
public:
    JsonObject& Str(std::string_view key, std::string_view value);
    JsonObject& Num(std::string_view key, double value);
    JsonObject& Int(std::string_view key, std::int64_t value);
    JsonObject& Bool(std::string_view key, bool value);
    // A member whose value is already JSON text.
    JsonObject& Raw(std::string_view key, std::string_view json);
    std::string Text() const { return text_ + '}'; }

private:
    void Key(std::string_view key);
    std::string text_ = "{";
};

}  // namespace ruvaru2::headless
