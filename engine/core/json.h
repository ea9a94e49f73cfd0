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

// How deep data may nest: JSON objects and arrays for parseJson (the top
// value is level 1), nodes in a layout for the layout reader. Deeper data is
// refused, so no reader walks it on the stack.
inline constexpr int kMaxDataNesting = 64;

// A document nested deeper than kMaxDataNesting is refused: no value, an
// error saying so, and one log line naming `source` (a file name, may be
// empty). Never throws.
JsonReadResult parseJson(std::string_view text, std::string_view source = {});

// `indent` < 0 writes one line; otherwise that many spaces per level.
// Map keys come out sorted (Value keeps maps sorted), so dumps compare with diff.
std::string toJson(const Value& value, int indent = 2);

}  // namespace engine
