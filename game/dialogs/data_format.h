#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glowup::data_format {

// One value for a printf-style format that comes from the configuration
// ("%s", "%d"): a text or a whole number.
struct Arg {
    static Arg text(std::string value) { return Arg{true, std::move(value), 0}; }
    static Arg number(std::int64_t value) { return Arg{false, {}, value}; }

    bool isText = true;
    std::string textValue;
    std::int64_t numberValue = 0;
};

// Formats `format` with `args` once its conversions have been checked to be
// exactly the ones the caller gives, in order: "%s" for a text, "%d" or
// "%i" for a number (each with optional flags, and a width and precision of
// at most two digits: engine::scanFormat), "%%" for a percent sign. A format that asks for anything else
// (another conversion, a
// '*' width, a length modifier, too many or too few values) is never run:
// one log line names `where` (the file and key) and what was expected, and
// the result is empty. Data never reaches printf itself; each checked
// conversion goes through fmt's type-checked printf.
std::optional<std::string> format(std::string_view where, std::string_view format,
                                  const std::vector<Arg>& args);

// `text` cut to at most `maxBytes` bytes without splitting a letter (UTF-8);
// a text with invalid bytes is cut before the first of them.
std::string truncateUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace glowup::data_format
