/*
 * Turns JSON text into a read-only tree of engine values and hands out Json11Value views into it.
 * parse screens the raw text first, lets nlohmann read it, then has toValue copy the result, so
 * nlohmann's types stay inside this code. Each view pairs a share in the tree's root with a
 * pointer to one node, and indexing makes a further view on the same tree. The accessors test the
 * node's type before they read it. leadingInteger stands apart and works on plain text.
 */
#include "game/platform/json11_rules.h"

#include "engine/core/value.h"

#include <utf8.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

namespace glowup {
namespace {

// Counts the containers open at each point, outside strings. The answer is
// checked before nlohmann sees it, so a hostile answer of a million brackets
// never reaches a recursive step.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                // In "a\"[" the backslash marks the quote as escaped, so the string stays open and
                // its bracket is not counted.
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 200 open containers pass; the 201st ends the scan.
            if (++depth > Json11Value::kMaxDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            // A stray closer may take depth below zero, and brackets are not matched by kind; the
            // parser rejects such text itself.
            --depth;
        }
    }
    return false;
}

// Recurses once per container level, so it relies on nestsTooDeep having bounded the depth
// beforehand.
engine::Value toValue(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            return engine::Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return engine::Value(j.get<std::int64_t>());
        // nlohmann gives non-negative integers this type, so a plain 5 arrives here and becomes an
        // Int. 9223372036854775808, one past INT64_MAX, becomes a Real and may lose low digits
        // when larger still.
        case nlohmann::json::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(INT64_MAX)) {
                return engine::Value(static_cast<std::int64_t>(u));
            }
            return engine::Value(static_cast<double>(u));
        }
        case nlohmann::json::value_t::number_float:
            return engine::Value(j.get<double>());
        case nlohmann::json::value_t::string:
            return engine::Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            engine::ValueVector items;
            items.reserve(j.size());
            for (const auto& item : j) {
                items.push_back(toValue(item));
            }
            return engine::Value(std::move(items));
        }
        case nlohmann::json::value_t::object: {
            engine::ValueMap members;
            for (const auto& [key, item] : j.items()) {
                members.insert_or_assign(key, toValue(item));
            }
            return engine::Value(std::move(members));
        }
        // JSON null ends here.
        default:
            return engine::Value();
    }
}

// Casting a double outside int's range is undefined, so the bounds are tested before the cast. NaN
// fails both comparisons and needs its own test. 3.9 gives 3, -3.9 gives -3 and 1e12 gives
// INT_MAX.
int clampToInt(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    if (d >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (d <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(d);
}

}  // namespace

// node_ points at the engine's null value rather than at nothing, which lets the accessors
// dereference it unchecked.
Json11Value::Json11Value() : node_(&engine::Value::null()) {}

Json11Value::Json11Value(std::shared_ptr<const engine::Value> root, const engine::Value* node)
    : root_(std::move(root)), node_(node) {}

Json11Value Json11Value::parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return Json11Value();
    };
    // Clearing first keeps a reason left by an earlier call from looking like this one's.
    if (error != nullptr) {
        error->clear();
    }
    // nlohmann skips a byte-order mark; the service's readers never did.
    if (text.starts_with("\xEF\xBB\xBF")) {
        return fail("a byte-order mark before the value");
    }
    if (nestsTooDeep(text)) {
        return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    // Declared outside the branch because text becomes a view of it and must stay valid until the
    // parse is done.
    std::string repaired;
    if (!utf8::is_valid(text.begin(), text.end())) {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
        text = repaired;
    }
    try {
        auto root = std::make_shared<const engine::Value>(toValue(nlohmann::json::parse(text)));
        // Taken before root is moved from in the next statement; the move leaves the tree where it
        // is.
        const engine::Value* node = root.get();
        return Json11Value(std::move(root), node);
    } catch (const nlohmann::json::exception& e) {
        // Empty input, trailing text and bad syntax all arrive here as exceptions and become a
        // null document.
        return fail(e.what());
    }
}

// Int and Real both count as Number. A JSON null and a missing member give the same Kind::Null.
Json11Value::Kind Json11Value::kind() const {
    switch (node_->type()) {
        case engine::Value::Type::Null:
            return Kind::Null;
        case engine::Value::Type::Bool:
            return Kind::Bool;
        case engine::Value::Type::Int:
        case engine::Value::Type::Real:
            return Kind::Number;
        case engine::Value::Type::String:
            return Kind::String;
        case engine::Value::Type::Vector:
            return Kind::Array;
        case engine::Value::Type::Map:
            return Kind::Object;
    }
    return Kind::Null;
}

// Integers are compared in 64 bits before narrowing, so 3000000000 gives INT_MAX; reals go through
// clampToInt.
int Json11Value::intValue() const {
    if (node_->isInt()) {
        const std::int64_t i = node_->asInt64();
        return i > INT_MAX ? INT_MAX : i < INT_MIN ? INT_MIN : static_cast<int>(i);
    }
    return node_->isReal() ? clampToInt(node_->asDouble()) : 0;
}

double Json11Value::numberValue() const {
    return node_->isNumber() ? node_->asDouble() : 0.0;
}

bool Json11Value::boolValue() const {
    return node_->isBool() && node_->asBool();
}

std::string Json11Value::stringValue() const {
    return node_->isString() ? node_->asString() : std::string();
}

// The new view copies root_, so a member stays valid after its parent view is gone.
Json11Value Json11Value::operator[](std::string_view key) const {
    return Json11Value(root_, &(*node_)[key]);
}

Json11Value Json11Value::operator[](std::size_t index) const {
    return Json11Value(root_, &(*node_)[index]);
}

int leadingInteger(std::string_view text) {
    std::size_t i = 0;
    // C's white space in the "C" locale.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Gathered as a negative number so that INT_MIN itself fits.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 - (text[i] - '0');
        // Stopping here keeps value small enough that the next multiplication cannot overflow,
        // however many digits follow.
        if (value < INT_MIN) {
            return negative ? INT_MIN : INT_MAX;
        }
    }
    // "2147483648" gathers as INT_MIN, which the loop lets through, but its positive form does not
    // fit an int and is held to INT_MAX.
    if (!negative) {
        return value < -static_cast<long long>(INT_MAX) ? INT_MAX : static_cast<int>(-value);
    }
    return static_cast<int>(value);
}

}  // namespace glowup
