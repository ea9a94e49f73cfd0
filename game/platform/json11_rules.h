#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Value;
}

namespace glowup {

// A read-only JSON document, read by the rules the ad service's answers were
// always read with (those of the small json11 library), so that an odd answer
// means here what it has always meant:
// - a text that is not exactly one JSON value (empty, trailing text, a
//   byte-order mark, nesting deeper than kMaxDepth) is a null document;
// - a member of something that is not an object, a missing member, an element
//   of something that is not an array and an element past the end are null;
// - asking a value for a kind it is not gives that kind's empty value: 0,
//   false, "". A string of digits is not a number and a number is not a string.
// Bytes that are not UTF-8 inside strings are kept readable (replaced by
// U+FFFD) rather than failing the document.
// Copies are cheap and share the parsed document, which never changes.
class Json11Value {
public:
    enum class Kind { Null, Number, Bool, String, Array, Object };

    // Containers open at once beyond this make the text unreadable.
    static constexpr int kMaxDepth = 200;

    // The null value.
    Json11Value();

    // The document in `text`, or null; `error`, when given, receives why (empty
    // on success). Never throws.
    static Json11Value parse(std::string_view text, std::string* error = nullptr);

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // A number, truncated toward zero and held to the int range; 0 otherwise.
    int intValue() const;
    // A number; 0 otherwise.
    double numberValue() const;
    // true only for JSON true.
    bool boolValue() const;
    // A string as it is; "" otherwise.
    std::string stringValue() const;

    // The member `key` of an object; null otherwise.
    Json11Value operator[](std::string_view key) const;
    // Element `index` of an array; null otherwise.
    Json11Value operator[](std::size_t index) const;

private:
    Json11Value(std::shared_ptr<const engine::Value> root, const engine::Value* node);

    // Keeps the parsed tree alive for every value taken from it.
    std::shared_ptr<const engine::Value> root_;
    // Into root_'s tree, or the engine's static null.
    const engine::Value* node_;
};

// The decimal integer at the start of `text`, read the way C's atoi reads it:
// leading white space, an optional sign, then digits; whatever follows is
// ignored. 0 when there are no digits; held to the int range.
int leadingInteger(std::string_view text);

}  // namespace glowup
