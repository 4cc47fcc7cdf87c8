// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ruvaru2::tests {

namespace {

// Reads JSON text into a tree of Json values, gives checked access to it and writes it back
// compactly. A recursive-descent parser moves one offset forward through the text and builds each
// value from the values nested inside it. A number keeps its source text beside the parsed double,
// so dumping repeats its digits exactly. Object members stay in the order read. Malformed text and
// wrongly typed access both throw JsonError, except in the few queries that answer without
// throwing.
const char* TypeName(Json::Type t) {
    switch (t) {
        case Json::Type::Null: return "null";
        case Json::Type::Bool: return "a boolean";
        case Json::Type::Number: return "a number";
        case Json::Type::String: return "a string";
        case Json::Type::Array: return "an array";
        case Json::Type::Object: return "an object";
    }
    return "?";
}

// Picks the UTF-8 length by the size of the code point: the lead byte takes the top bits and each
// following byte six more. U+0416 gives D0 (C0 | 10h) and 96 (80h | 16h). Surrogates must be
// joined before the call, since nothing here rejects them.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

void DumpString(std::string& out, const std::string& s) {
    out += '"';
    // The byte has to be unsigned: where char is signed, UTF-8 bytes from 80h up would be
    // negative, pass the test for control characters and index hex out of range.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    out += '"';
}

}  // namespace

// Nested in Json so that it can fill the private fields directly. It serves one text, which must
// outlive it because only a view is held.
class Json::Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    Json Document() {
        Json v = Value();
        Blanks();
        // Value stops right after its own last character, so anything but blanks left here is an
        // error: "1 2" fails at offset 2.
        if (i_ != s_.size()) Fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw JsonError("JSON: " + why + " at offset " + std::to_string(i_) + " in " +
                        std::string(s_));
    }

    void Blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }

    // Moves the offset only on a full match, so a failed try costs nothing and the caller can test
    // the next word. At the end of the text substr gives an empty view and the match fails.
    bool Eat(std::string_view word) {
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }

    // Parses one value of whatever type its first character announces, calling itself for nested
    // ones. Blanks after the value are left to the caller.
    Json Value() {
        Blanks();
        if (i_ >= s_.size()) Fail("unexpected end");
        Json v;
        const char c = s_[i_];
        if (c == '{') {
            v.type_ = Type::Object;
            ++i_;
            Blanks();
            // The empty object is accepted only here, before the loop. After a comma the loop
            // insists on a key, so {"a":1,} fails.
            if (Eat("}")) return v;
            for (;;) {
                Blanks();
                if (i_ >= s_.size() || s_[i_] != '"') Fail("expected a key");
                std::string key = String();
                Blanks();
                if (!Eat(":")) Fail("expected ':'");
                // Duplicate keys are all kept, in order; lookup by key then finds the first, while
                // Dump writes each of them.
                v.members_.emplace_back(std::move(key), Value());
                Blanks();
                if (Eat("}")) return v;
                if (!Eat(",")) Fail("expected ',' or '}'");
            }
        }
        if (c == '[') {
            v.type_ = Type::Array;
            ++i_;
            Blanks();
            // As with objects, the empty array is settled before the loop: in [1,] the bracket
            // after the comma reaches Value, which rejects it.
            if (Eat("]")) return v;
            for (;;) {
                v.elements_.push_back(Value());
                Blanks();
                if (Eat("]")) return v;
                if (!Eat(",")) Fail("expected ',' or ']'");
            }
        }
        if (c == '"') {
            v.type_ = Type::String;
            v.text_ = String();
            return v;
        }
        if (Eat("true")) {
            v.type_ = Type::Bool;
            v.bool_ = true;
            return v;
        }
        if (Eat("false")) {
            v.type_ = Type::Bool;
            return v;
        }
        if (Eat("null")) return v;
        if (c == '-' || (c >= '0' && c <= '9')) return Number();
        Fail(std::string("unexpected character '") + c + "'");
    }

    Json Number() {
        const std::size_t start = i_;
        // Requires at least one digit, so "-", "1." and "1e" all fail.
        auto digits = [&] {
            const std::size_t from = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            if (i_ == from) Fail("expected a digit");
        };
        Eat("-");
        // JSON allows a zero in front only when it is the whole integer part: 0.5 passes, 01 and
        // -01 do not.
        if (i_ < s_.size() && s_[i_] == '0' && i_ + 1 < s_.size() && s_[i_ + 1] >= '0' &&
            s_[i_ + 1] <= '9')
            Fail("leading zero");
        digits();
        if (Eat(".")) digits();
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (!Eat("+")) Eat("-");
            digits();
        }
        Json v;
        v.type_ = Type::Number;
        v.text_ = std::string(s_.substr(start, i_ - start));
        const auto r = std::from_chars(v.text_.data(), v.text_.data() + v.text_.size(), v.number_);
        if (r.ec == std::errc::result_out_of_range) {
            // Back to the start of the number, so that the message's offset points at it and not
            // past it.
            i_ = start;
            Fail("number out of range");
        }
        return v;
    }

    // Reads exactly four hex digits, most significant first, and leaves the offset after them.
    std::uint32_t Hex4() {
        if (i_ + 4 > s_.size()) Fail("short \\u escape");
        std::uint32_t cp = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = s_[i_++];
            cp <<= 4;
            if (h >= '0' && h <= '9') cp |= std::uint32_t(h - '0');
            else if (h >= 'a' && h <= 'f') cp |= std::uint32_t(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') cp |= std::uint32_t(h - 'A' + 10);
            else Fail("bad \\u escape");
        }
        return cp;
    }

    std::string String() {
        // The caller has already checked that a quote stands here.
        ++i_;  // the opening quote
        std::string out;
        for (;;) {
            if (i_ >= s_.size()) Fail("unterminated string");
            const char c = s_[i_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) Fail("unterminated escape");
            const char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t cp = Hex4();
                    // Characters above U+FFFF come as two escapes, a high and a low half carrying
                    // ten bits each. D83D DE00 gives 10000h + (3Dh << 10) + 200h = 1F600h. A half
                    // without its partner has no UTF-8 form and is refused.
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (!Eat("\\u")) Fail("lone high surrogate");
                        const std::uint32_t low = Hex4();
                        if (low < 0xDC00 || low >= 0xE000) Fail("bad low surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        Fail("lone low surrogate");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: Fail(std::string("bad escape \\") + e);
            }
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

Json ParseJson(std::string_view text) { return Json::Parser(text).Document(); }

namespace {

[[noreturn]] void Mismatch(const Json& v, const char* wanted) {
    throw JsonError(std::string("JSON: expected ") + wanted + ", got " + TypeName(v.type()) +
                    ": " + v.Dump());
}

}  // namespace

// Judged by the spelling, not the value: 1.0 and 1e3 do not count as integers.
bool Json::IsInteger() const {
    return type_ == Type::Number && text_.find_first_of(".eE") == std::string::npos;
}

bool Json::Bool() const {
    if (type_ != Type::Bool) Mismatch(*this, "a boolean");
    return bool_;
}

// JSON has no literals for the non-finite doubles, so three exact strings stand for them; any
// other string is a mismatch.
double Json::Num() const {
    if (type_ == Type::String) {
        if (text_ == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text_ == "Infinity") return std::numeric_limits<double>::infinity();
        if (text_ == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    if (type_ != Type::Number) Mismatch(*this, "a number");
    return number_;
}

std::int64_t Json::Int() const {
    if (!IsInteger()) Mismatch(*this, "an integer");
    std::int64_t n = 0;
    // Parsed again from the text, because a double cannot hold every integer beyond 2^53. A value
    // outside 64 bits throws.
    const auto r = std::from_chars(text_.data(), text_.data() + text_.size(), n);
    if (r.ec != std::errc()) Mismatch(*this, "a 64-bit integer");
    return n;
}

const std::string& Json::Str() const {
    if (type_ != Type::String) Mismatch(*this, "a string");
    return text_;
}

const std::string& Json::NumberText() const {
    if (type_ != Type::Number) Mismatch(*this, "a number");
    return text_;
}

// Scalars count as empty instead of throwing, strings included.
std::size_t Json::size() const {
    if (type_ == Type::Array) return elements_.size();
    if (type_ == Type::Object) return members_.size();
    return 0;
}

const Json& Json::operator[](std::size_t index) const {
    if (type_ != Type::Array) Mismatch(*this, "an array");
    if (index >= elements_.size())
        throw JsonError("JSON: index " + std::to_string(index) + " beyond " +
                        std::to_string(elements_.size()) + " elements");
    return elements_[index];
}

// A linear search that throws on a missing key; use Has first where the key is optional. The
// reference points into this value and lives no longer than it does.
const Json& Json::operator[](std::string_view key) const {
    if (type_ != Type::Object) Mismatch(*this, "an object");
    for (const Member& m : members_)
        if (m.first == key) return m.second;
    throw JsonError("JSON: no key \"" + std::string(key) + "\" in " + Dump());
}

// Answers false for a value that is not an object, where operator[] would throw.
bool Json::Has(std::string_view key) const {
    if (type_ != Type::Object) return false;
    for (const Member& m : members_)
        if (m.first == key) return true;
    return false;
}

const std::vector<Json>& Json::Elements() const {
    if (type_ != Type::Array) Mismatch(*this, "an array");
    return elements_;
}

const std::vector<Json::Member>& Json::Members() const {
    if (type_ != Type::Object) Mismatch(*this, "an object");
    return members_;
}

// Throws unless this is an array whose elements all pass Num, so the strings for NaN and the
// infinities are accepted too.
std::vector<double> Json::Nums() const {
    std::vector<double> out;
    for (const Json& e : Elements()) out.push_back(e.Num());
    return out;
}

// Writes no blanks and keeps member order, so equal dumps mean the same content in the same order
// and number spelling: 1.0 and 1 differ.
std::string Json::Dump() const {
    std::string out;
    switch (type_) {
        case Type::Null: out = "null"; break;
        case Type::Bool: out = bool_ ? "true" : "false"; break;
        case Type::Number: out = text_; break;
        case Type::String: DumpString(out, text_); break;
        case Type::Array:
            out += '[';
            for (std::size_t k = 0; k < elements_.size(); ++k) {
                if (k) out += ',';
                out += elements_[k].Dump();
            }
            out += ']';
            break;
        case Type::Object:
            out += '{';
            for (std::size_t k = 0; k < members_.size(); ++k) {
                if (k) out += ',';
                DumpString(out, members_[k].first);
                out += ':';
                out += members_[k].second.Dump();
            }
            out += '}';
            break;
    }
    return out;
}

}  // namespace ruvaru2::tests
