#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered, so that written plists and dumps are byte-for-byte repeatable.
using ValueMap = std::map<std::string, Value, std::less<>>;

// A dynamically typed value: the configuration dictionary, layouts, scripts and
// the settings store all read into it. Reads are lenient, the way data files
// need them: a number stored as the string "12" reads as 12, a missing key or
// an index out of range reads as null, and a read of the wrong kind gives the
// kind's empty value (0, false, "", an empty map) instead of failing.
class Value {
public:
    enum class Type { Null, Bool, Int, Real, String, Vector, Map };

    Value() noexcept;
    Value(std::nullptr_t) noexcept;
    Value(bool v) noexcept;
    Value(int v) noexcept;
    Value(std::int64_t v) noexcept;
    Value(double v) noexcept;
    Value(const char* v);
    Value(std::string v);
    Value(std::string_view v);
    Value(ValueVector v);
    Value(ValueMap v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type type() const noexcept;
    bool isNull() const noexcept { return type() == Type::Null; }
    bool isBool() const noexcept { return type() == Type::Bool; }
    bool isInt() const noexcept { return type() == Type::Int; }
    bool isReal() const noexcept { return type() == Type::Real; }
    bool isNumber() const noexcept { return isInt() || isReal(); }
    bool isString() const noexcept { return type() == Type::String; }
    bool isVector() const noexcept { return type() == Type::Vector; }
    bool isMap() const noexcept { return type() == Type::Map; }

    // Lenient conversions. Strings are parsed as a whole after trimming spaces
    // ("12" -> 12, "1.5" -> 1.5 or 1, "x" -> 0); reals truncate toward zero;
    // bools are 0/1. Out-of-range numbers clamp to the target's range.
    int asInt() const noexcept;
    std::int64_t asInt64() const noexcept;
    double asDouble() const noexcept;
    float asFloat() const noexcept;
    // true, a non-zero number, or a string other than "", "0", "false", "no".
    bool asBool() const noexcept;
    // Strings as they are; integers in decimal; reals in the shortest form that
    // reads back to the same value; bools as "true"/"false"; anything else "".
    std::string asString() const;
    // The contents when this is of that kind, else a shared empty one.
    const ValueVector& asVector() const noexcept;
    const ValueMap& asMap() const noexcept;

    // Mutable access: a null value becomes an empty map/vector first. Calling
    // these on a value of another kind replaces it (that is a programmer error,
    // asserted in debug builds).
    ValueMap& map();
    ValueVector& vector();

    // Lookups that never fail: null when this is not a map/vector or the key or
    // index is absent.
    const Value& operator[](std::string_view key) const noexcept;
    const Value& operator[](std::size_t index) const noexcept;
    bool contains(std::string_view key) const noexcept;
    // Elements of a map or vector, length of nothing else (0).
    std::size_t size() const noexcept;

    // Makes this a map (from null) and sets one key. Returns the stored value.
    Value& set(std::string key, Value value);
    // Makes this a vector (from null) and appends.
    Value& push(Value value);

    friend bool operator==(const Value& a, const Value& b) noexcept;

    // A null value with static lifetime, for returning references.
    static const Value& null() noexcept;

private:
    void reset() noexcept;
    // Takes other's contents (no allocation); other becomes null. *this must be null.
    void takeFrom(Value& other) noexcept;

    Type type_ = Type::Null;
    union {
        bool bool_;
        std::int64_t int_;
        double real_;
        std::string* string_;
        ValueVector* vector_;
        ValueMap* map_;
    };
};

}  // namespace engine
