/*
 * Converts between JSON text and Value by way of nlohmann's tree. parseJson parses under a
 * callback that limits depth, and only then lets fromJson recurse over the result; toJson builds
 * the library's tree with toNlohmann and dumps it. Parse failures come back as text in the result,
 * not as exceptions.
 */
#include "engine/core/json.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

Value fromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            return Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return Value(j.get<std::int64_t>());
        // The library's parser gives non-negative integers this type, so plain numbers such as 5
        // arrive here. 9223372036854775807 stays an integer; one more becomes a double, where
        // large values may lose their low digits.
        case nlohmann::json::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(INT64_MAX)) {
                return Value(static_cast<std::int64_t>(u));
            }
            return Value(static_cast<double>(u));
        }
        case nlohmann::json::value_t::number_float:
            return Value(j.get<double>());
        case nlohmann::json::value_t::string:
            return Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            ValueVector items;
            items.reserve(j.size());
            for (const auto& item : j) {
                items.push_back(fromJson(item));
            }
            return Value(std::move(items));
        }
        case nlohmann::json::value_t::object: {
            ValueMap entries;
            for (const auto& [key, item] : j.items()) {
                entries.emplace(key, fromJson(item));
            }
            return Value(std::move(entries));
        }
        // JSON null ends here, as would the library's binary and discarded kinds.
        default:
            return Value();
    }
}

nlohmann::json toNlohmann(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            return nullptr;
        case Value::Type::Bool:
            return v.asBool();
        case Value::Type::Int:
            return v.asInt64();
        case Value::Type::Real: {
            const double d = v.asDouble();
            // JSON has no NaN or infinity; null is the honest stand-in.
            if (!std::isfinite(d)) {
                return nullptr;
            }
            return d;
        }
        case Value::Type::String:
            return v.asString();
        case Value::Type::Vector: {
            // Started as an array so that an empty Vector is written as [] and not as the null a
            // default json value holds; the object below does the same for {}.
            auto out = nlohmann::json::array();
            for (const Value& item : v.asVector()) {
                out.push_back(toNlohmann(item));
            }
            return out;
        }
        case Value::Type::Map: {
            auto out = nlohmann::json::object();
            for (const auto& [key, item] : v.asMap()) {
                out[key] = toNlohmann(item);
            }
            return out;
        }
    }
    return nullptr;
}

}  // namespace

JsonReadResult parseJson(std::string_view text, std::string_view source) {
    JsonReadResult result;
    // The library's parser keeps its own stack on the heap; the limit is for
    // every reader of the Value afterwards (fromJson here included), which
    // walks it by recursion.
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limitDepth =
        [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            // The library counts the top value as depth 0, so depth 63 is level 64 and still
            // passes, while an opening bracket at depth 64 trips the limit. tooDeep then stays set
            // and every later event is rejected.
            if ((event == nlohmann::json::parse_event_t::object_start ||
                 event == nlohmann::json::parse_event_t::array_start) &&
                depth >= kMaxDataNesting) {
                tooDeep = true;
            }
            // Nothing deeper is kept, so a refused document costs no memory.
            return !tooDeep;
        };
    try {
        nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), limitDepth);
        // Checked before the conversion, because the parse itself ends normally after a refusal.
        // Text that is also malformed throws first and reports the syntax error.
        if (tooDeep) {
            result.error = fmt::format("nested deeper than {} levels", kMaxDataNesting);
            log::print("json \"{}\": nested deeper than {} levels; refused", source, kMaxDataNesting);
            return result;
        }
        result.value = fromJson(parsed);
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
    }
    return result;
}

// Text outside ASCII is written as UTF-8 and not as escapes, since the third argument of dump is
// false.
std::string toJson(const Value& value, int indent) {
    // Replace invalid UTF-8 rather than throw: dumps must never fail.
    return toNlohmann(value).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
