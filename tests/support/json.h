// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvaru2::tests {

// A malformed document, or a value used as something it is not.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One parsed JSON value. Accessors throw JsonError on a type mismatch or a
// missing key, so a test fails with a message instead of reading garbage.
class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsObject() const { return type_ == Type::Object; }
    // A number written without fraction and exponent ("42", "-7").
    bool IsInteger() const;

    bool Bool() const;
    // A number; the strings "NaN", "Infinity" and "-Infinity" give those values.
    double Num() const;
    // An integer-written number.
    std::int64_t Int() const;
    const std::string& Str() const;
    // A number exactly as it was written.
    const std::string& NumberText() const;

    // Array elements, or object members; 0 for anything else.
    std::size_t size() const;
    const Json& operator[](std::size_t index) const;
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    const std::vector<Json>& Elements() const;
    // Object members in the order they were written.
    const std::vector<Member>& Members() const;
    // An array of numbers as doubles (see Num()).
    std::vector<double> Nums() const;

    // Compact text of the value, for failure messages.
    std::string Dump() const;

    friend Json ParseJson(std::string_view text);

private:
    class Parser;

    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string text_;  // a string, or a number as written
    std::vector<Json> elements_;
    std::vector<Member> members_;
};

// The whole text must be one value (blanks around allowed).
Json ParseJson(std::string_view text);

}  // namespace ruvaru2::tests
