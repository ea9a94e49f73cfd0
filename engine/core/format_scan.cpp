/*
 * Splits a printf-style format into literal text and conversions without formatting anything.
 * scanFormat walks the bytes once, gathering literal text until a conversion ends it, and gives up
 * at the first one the rules do not allow. For "Lv %02d%%" it yields one conversion, "%02d" at
 * byte 3 with "Lv " before it, then "%" as textAfter and "Lv %" as literal.
 */
#include "engine/core/format_scan.h"

#include <fmt/format.h>

namespace engine {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isFlag(char c) {
    return std::string_view("-+ 0#").find(c) != std::string_view::npos;
}

// Skips the digits at `at`; false when there are more than the bound allows.
bool skipField(std::string_view format, std::size_t& at) {
    // No digits at all also passes, so width and precision stay optional: "%d" and "%.d" get
    // through, while the three digits of "%100d" do not.
    int digits = 0;
    while (at < format.size() && isDigit(format[at])) {
        ++at;
        ++digits;
    }
    return digits <= kMaxFormatFieldDigits;
}

std::string accepted(FormatScanRules rules) {
    std::string list = "%d, %i";
    if (rules.allowUnsigned) {
        list += ", %u";
    }
    if (rules.allowText) {
        list += ", %s";
    }
    return list;
}

}  // namespace

FormatScan scanFormat(std::string_view format, FormatScanRules rules) {
    FormatScan scan;
    std::string text;
    // Drops the conversions gathered so far, so a failed scan never offers half a format.
    const auto fail = [&](std::string why) {
        scan.conversions.clear();
        scan.error = std::move(why);
        return scan;
    };
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            text += format[i++];
            continue;
        }
        const std::size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            text += '%';
            ++i;
            continue;
        }
        // A leading 0 is taken as a flag, so "%099d" leaves the width 99, which is two digits.
        while (i < format.size() && isFlag(format[i])) {
            ++i;
        }
        if (!skipField(format, i)) {
            return fail(fmt::format("the width of the conversion at byte {} has more than {} digits", start,
                                    kMaxFormatFieldDigits));
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (!skipField(format, i)) {
                return fail(fmt::format("the precision of the conversion at byte {} has more than {} digits",
                                        start, kMaxFormatFieldDigits));
            }
        }
        if (i >= format.size()) {
            return fail(fmt::format("a '%' at byte {} starts no conversion (write \"%%\" for a percent sign)",
                                    start));
        }
        // One byte decides the kind: a '*' width, or a length modifier such as the l in "%ld",
        // lands here as the type and is refused.
        const char type = format[i++];
        const std::string written(format.substr(start, i - start));
        FormatArgKind kind = FormatArgKind::Number;
        if (type == 'd' || type == 'i' || (type == 'u' && rules.allowUnsigned)) {
            kind = FormatArgKind::Number;
        } else if (type == 's' && rules.allowText) {
            kind = FormatArgKind::Text;
        } else if (!rules.allowText) {
            return fail(fmt::format("\"{}\" at byte {} is not an integer conversion (only {})", written,
                                    start, accepted(rules)));
        } else {
            return fail(
                fmt::format("\"{}\" at byte {} is not a conversion the game fills (only {}, with flags, "
                            "width and precision; \"%%\" for a percent sign)",
                            written, start, accepted(rules)));
        }
        // literal takes its copy before text is moved into the conversion. The clear afterwards is
        // needed because the content of a moved-from string is unspecified.
        scan.literal += text;
        scan.conversions.push_back(FormatConversion{kind, written, start, std::move(text)});
        text.clear();
    }
    scan.literal += text;
    scan.textAfter = std::move(text);
    return scan;
}

}  // namespace engine
