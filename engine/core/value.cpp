/*
 * Implements a tagged union whose scalars sit inline and whose strings, vectors and maps live in
 * heap boxes with one owner each. Copying clones the box, moving hands over the pointer and leaves
 * null behind, and reset() frees it. The as...() readers convert between kinds and fall back to
 * zero, false or empty instead of failing, with numeric text going through the parsing helpers at
 * the top. Const lookups that miss return a shared null, so they can be chained, while map() and
 * vector() turn a null into a container for set() and push() to fill.
 */
#include "engine/core/value.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// The result is a view into the argument's characters, so it must not outlive them. Text of
// nothing but spaces gives an empty view.
std::string_view trimSpaces(std::string_view s) {
    constexpr std::string_view kSpaces = " \t\r\n\f\v";
    const std::size_t first = s.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = s.find_last_not_of(kSpaces);
    return s.substr(first, last - first + 1);
}

// from_chars takes no leading '+'; data files sometimes have one.
std::string_view dropPlus(std::string_view s) {
    // "+5" becomes "5", but "+-5" and "++5" keep their plus so that from_chars rejects them
    // instead of reading a number. A lone "+" is kept and rejected too.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') {
        s.remove_prefix(1);
    }
    return s;
}

// The whole (trimmed) string as a double, or nullopt-like false.
bool parseWholeDouble(std::string_view text, double& out) {
    const std::string_view s = dropPlus(trimSpaces(text));
    if (s.empty()) {
        return false;
    }
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out, std::chars_format::general);
    // Trailing text makes the whole string invalid: "12px" stops at 'p' and fails. By then `out`
    // may already hold 12, so callers must ignore it when the result is false.
    if (ptr != end) {
        return false;
    }
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves `out` untouched then; give the clamped direction.
        out = (s.front() == '-') ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
        // A tiny number ("1e-400") is out of range too, and reads as zero.
        const std::size_t e = s.find_first_of("eE");
        // "-1e-400" also ends here and gives 0.0, replacing the infinity chosen above.
        if (e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-') {
            out = 0.0;
        }
        return true;
    }
    return ec == std::errc();
}

// Casting a NaN or an out-of-range double to an integer is undefined behaviour, so those cases are
// settled before the cast.
std::int64_t clampToInt64(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or above it clamps.
    constexpr double kLimit = 9223372036854775808.0;
    if (d >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // Strictly less, because -2^63 itself fits in an int64 and can go through the cast.
    if (d < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(d);  // truncates toward zero
}

// Tries an exact integer first, since a double cannot hold every integer above 2^53. "1.5" stops
// at the dot, is read again as a real and gives 1; "1e3" gives 1000; "99999999999999999999" clamps
// to the int64 maximum; "12abc" fails both ways and gives 0.
std::int64_t stringToInt64(std::string_view text) {
    const std::string_view s = dropPlus(trimSpaces(text));
    if (s.empty()) {
        return 0;
    }
    std::int64_t i = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, i);
    if (ec == std::errc() && ptr == end) {
        return i;
    }
    // "1.5", "1e3" or an integer too long for 64 bits: read as a real.
    double d = 0.0;
    if (parseWholeDouble(s, d)) {
        return clampToInt64(d);
    }
    return 0;
}

// Folds ASCII capitals in `a` but not in `b`, so `b` must be passed in lower case, as asBool()
// does.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != b[i]) {
            return false;
        }
    }
    return true;
}

// One shared instance lets asVector() return a reference even when there is no vector to refer to.
const ValueVector& emptyVector() {
    static const ValueVector instance;
    return instance;
}

const ValueMap& emptyMap() {
    static const ValueMap instance;
    return instance;
}

}  // namespace

Value::Value() noexcept : int_(0) {}
Value::Value(std::nullptr_t) noexcept : int_(0) {}
Value::Value(bool v) noexcept : type_(Type::Bool), bool_(v) {}
Value::Value(int v) noexcept : type_(Type::Int), int_(v) {}
Value::Value(std::int64_t v) noexcept : type_(Type::Int), int_(v) {}
Value::Value(double v) noexcept : type_(Type::Real), real_(v) {}
// A null pointer becomes an empty string, not a null value.
Value::Value(const char* v) : type_(Type::String), string_(new std::string(v != nullptr ? v : "")) {}
Value::Value(std::string v) : type_(Type::String), string_(new std::string(std::move(v))) {}
Value::Value(std::string_view v) : type_(Type::String), string_(new std::string(v)) {}
Value::Value(ValueVector v) : type_(Type::Vector), vector_(new ValueVector(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(new ValueMap(std::move(v))) {}

// A deep copy: copying a vector or map box runs this constructor again for the values inside. If
// an allocation throws, the destructor does not run for the half-built object, so the unset
// pointer is never deleted.
Value::Value(const Value& other) : type_(other.type_) {
    switch (other.type_) {
        case Type::Null:
            int_ = 0;
            break;
        case Type::Bool:
            bool_ = other.bool_;
            break;
        case Type::Int:
            int_ = other.int_;
            break;
        case Type::Real:
            real_ = other.real_;
            break;
        case Type::String:
            string_ = new std::string(*other.string_);
            break;
        case Type::Vector:
            vector_ = new ValueVector(*other.vector_);
            break;
        case Type::Map:
            map_ = new ValueMap(*other.map_);
            break;
    }
}

Value::Value(Value&& other) noexcept : int_(0) {
    takeFrom(other);
}

// Overwrites the union without freeing anything, so this value must own no box when it is called.
// The move constructor starts from null and move assignment calls reset() first.
void Value::takeFrom(Value& other) noexcept {
    type_ = other.type_;
    switch (other.type_) {
        case Type::Null:
            int_ = 0;
            break;
        case Type::Bool:
            bool_ = other.bool_;
            break;
        case Type::Int:
            int_ = other.int_;
            break;
        case Type::Real:
            real_ = other.real_;
            break;
        case Type::String:
            string_ = other.string_;
            break;
        case Type::Vector:
            vector_ = other.vector_;
            break;
        case Type::Map:
            map_ = other.map_;
            break;
    }
    // The moved-from value is null, never a second owner of the box.
    other.type_ = Type::Null;
    other.int_ = 0;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying before releasing also keeps v = v["k"] correct, where `other` lives in the map
        // that is about to be freed.
        Value copy(other);  // may throw; *this is untouched then
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // `other` may live inside this value (v = std::move(v.map()["k"])):
        // take it out before releasing our own boxes.
        Value taken(std::move(other));
        // In the example above, `taken` already owns the box of "k", so deleting the map here
        // destroys just the null left in its place.
        reset();
        takeFrom(taken);
    }
    return *this;
}

Value::~Value() {
    reset();
}

// Deleting a vector or map destroys the values in it, which reset themselves in turn. Ending as
// null makes a second call harmless and leaves the value ready for takeFrom().
void Value::reset() noexcept {
    switch (type_) {
        case Type::String:
            delete string_;
            break;
        case Type::Vector:
            delete vector_;
            break;
        case Type::Map:
            delete map_;
            break;
        default:
            break;
    }
    type_ = Type::Null;
    int_ = 0;
}

Value::Type Value::type() const noexcept {
    return type_;
}

std::int64_t Value::asInt64() const noexcept {
    switch (type_) {
        case Type::Bool:
            return bool_ ? 1 : 0;
        case Type::Int:
            return int_;
        case Type::Real:
            return clampToInt64(real_);
        case Type::String:
            return stringToInt64(*string_);
        default:
            return 0;
    }
}

// Clamps instead of wrapping: 3000000000 reads as 2147483647.
int Value::asInt() const noexcept {
    const std::int64_t v = asInt64();
    if (v > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (v < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

double Value::asDouble() const noexcept {
    switch (type_) {
        case Type::Bool:
            return bool_ ? 1.0 : 0.0;
        case Type::Int:
            return static_cast<double>(int_);
        case Type::Real:
            return real_;
        case Type::String: {
            double d = 0.0;
            return parseWholeDouble(*string_, d) ? d : 0.0;
        }
        default:
            return 0.0;
    }
}

// A finite double beyond the float range becomes the nearest float limit, so 1e300 reads as about
// 3.4e38. Infinities and NaN skip the clamps and stay what they are.
float Value::asFloat() const noexcept {
    const double d = asDouble();
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isfinite(d) && d > kMax) {
        return std::numeric_limits<float>::max();
    }
    if (std::isfinite(d) && d < -kMax) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(d);
}

bool Value::asBool() const noexcept {
    switch (type_) {
        case Type::Bool:
            return bool_;
        case Type::Int:
            return int_ != 0;
        case Type::Real:
            return real_ != 0.0 && !std::isnan(real_);
        case Type::String: {
            const std::string_view s = trimSpaces(*string_);
            // Text is not read as a number here, so "0" is false but "0.0" is true. Case and outer
            // spaces do not matter for the words: " No " is false.
            return !(s.empty() || s == "0" || equalsNoCase(s, "false") || equalsNoCase(s, "no"));
        }
        default:
            return false;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Bool:
            return bool_ ? "true" : "false";
        case Type::Int:
            return std::to_string(int_);
        // A whole real is written without a decimal point, 1.0 as "1", so the text alone does not
        // show whether it came from an integer or a real.
        case Type::Real: {
            // to_chars without a format is the shortest round-trip form.
            char buffer[64];
            auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, real_);
            return ec == std::errc() ? std::string(buffer, ptr) : std::string();
        }
        case Type::String:
            return *string_;
        default:
            return {};
    }
}

// Returns a reference to the held vector, not a copy, so it is valid only while this value keeps
// that vector.
const ValueVector& Value::asVector() const noexcept {
    return type_ == Type::Vector ? *vector_ : emptyVector();
}

const ValueMap& Value::asMap() const noexcept {
    return type_ == Type::Map ? *map_ : emptyMap();
}

// Creates the map on first use, so a default-constructed value can be filled directly. With
// asserts compiled out, a value of another kind is dropped and replaced by an empty map.
ValueMap& Value::map() {
    if (type_ != Type::Map) {
        assert(type_ == Type::Null && "Value::map() on a value that is neither null nor a map");
        *this = Value(ValueMap{});
    }
    return *map_;
}

ValueVector& Value::vector() {
    if (type_ != Type::Vector) {
        assert(type_ == Type::Null && "Value::vector() on a value that is neither null nor a vector");
        *this = Value(ValueVector{});
    }
    return *vector_;
}

// A missing key and a value that is not a map both give the shared null, so v["a"]["b"] is fine
// when "a" is absent. Nothing is inserted, unlike operator[] on a standard map.
const Value& Value::operator[](std::string_view key) const noexcept {
    if (type_ != Type::Map) {
        return null();
    }
    const auto it = map_->find(key);
    return it != map_->end() ? it->second : null();
}

const Value& Value::operator[](std::size_t index) const noexcept {
    if (type_ != Type::Vector || index >= vector_->size()) {
        return null();
    }
    return (*vector_)[index];
}

bool Value::contains(std::string_view key) const noexcept {
    return type_ == Type::Map && map_->find(key) != map_->end();
}

// Counts container elements only; a string gives 0 whatever its length.
std::size_t Value::size() const noexcept {
    switch (type_) {
        case Type::Vector:
            return vector_->size();
        case Type::Map:
            return map_->size();
        default:
            return 0;
    }
}

// Replaces the value of an existing key. `value` is taken by value, so v.set("a", v["b"]) has its
// copy ready before the map changes.
Value& Value::set(std::string key, Value value) {
    ValueMap& m = map();
    return m.insert_or_assign(std::move(key), std::move(value)).first->second;
}

// The by-value parameter makes v.push(v[0]) work even if the vector moves its elements to grow.
// For the same reason, a later push may invalidate the returned reference.
Value& Value::push(Value value) {
    ValueVector& v = vector();
    v.push_back(std::move(value));
    return v.back();
}

// Kinds must match before contents are compared, so integer 1 and real 1.0 differ. Containers
// compare element by element through this same operator, and a NaN makes a value unequal even to
// its own copy.
bool operator==(const Value& a, const Value& b) noexcept {
    if (a.type_ != b.type_) {
        return false;
    }
    switch (a.type_) {
        case Value::Type::Null:
            return true;
        case Value::Type::Bool:
            return a.bool_ == b.bool_;
        case Value::Type::Int:
            return a.int_ == b.int_;
        case Value::Type::Real:
            return a.real_ == b.real_;
        case Value::Type::String:
            return *a.string_ == *b.string_;
        case Value::Type::Vector:
            return *a.vector_ == *b.vector_;
        case Value::Type::Map:
            return *a.map_ == *b.map_;
    }
    return false;
}

// Lives until the program ends, so the references handed out by failed lookups stay valid after
// the value that was searched is gone.
const Value& Value::null() noexcept {
    static const Value instance;
    return instance;
}

}  // namespace engine
