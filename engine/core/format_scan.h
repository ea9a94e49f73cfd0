#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one reader of printf-style formats that come from data files (dialog
// texts, the hearts countdown, the asset checker). Data formats are never
// handed to printf to find out what they ask for: this scanner reads them
// first, and only what it accepts may reach fmt's type-checked printf.

// What a conversion takes.
enum class FormatArgKind { Text, Number };

// Which conversions a caller can fill. Always accepted: "%%", and %d and %i
// with flags ("-+ 0#"), a width and a precision of at most
// kMaxFormatFieldDigits digits each.
struct FormatScanRules {
    // %s, filled with a text.
    bool allowText = true;
    // %u, filled with a number like %d.
    bool allowUnsigned = false;
};

// A width or precision longer than this is refused: "%99s" is the widest
// field data may ask for, so no format can make a text of gigabytes.
inline constexpr int kMaxFormatFieldDigits = 2;

struct FormatConversion {
    FormatArgKind kind = FormatArgKind::Number;
    // As written, "%-4s", "%02d".
    std::string written;
    // Byte offset of its '%' in the format.
    std::size_t offset = 0;
    // The literal text between the previous conversion and this one, "%%"
    // already read as "%".
    std::string textBefore;
};

struct FormatScan {
    // One per conversion, in order; empty after an error.
    std::vector<FormatConversion> conversions;
    // The literal text after the last conversion ("%%" read as "%").
    std::string textAfter;
    // The whole text with the conversions left out ("%%" read as "%").
    std::string literal;
    // Empty when the format is usable; otherwise what is wrong, with its byte
    // offset, in words for a log line.
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

FormatScan scanFormat(std::string_view format, FormatScanRules rules = {});

}  // namespace engine
