#pragma once

#include "engine/core/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// JSON text to and from Value. Integers that fit 64 bits stay integers,
// other numbers become reals.
struct JsonReadResult {
    std::optional<Value> value;
    // Why parsing failed (with the byte offset), empty on success.
    std::string error;
};

JsonReadResult parseJson(std::string_view text);

// `indent` < 0 writes one line; otherwise that many spaces per level.
// Map keys come out sorted (Value keeps maps sorted), so dumps compare with diff.
std::string toJson(const Value& value, int indent = 2);

}  // namespace engine
