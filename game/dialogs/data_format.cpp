/*
 * Fills printf-style templates from the configuration with typed values, and cuts UTF-8 text to a
 * byte limit. A template is scanned as a whole and its conversions counted before the first value
 * is formatted; then each conversion is matched to its value and run, with the literal text joined
 * around it. Every failure leaves through one refusal that logs and returns empty, so a caller
 * gets a complete string or none.
 */
#include "game/dialogs/data_format.h"

#include "engine/core/format_scan.h"
#include "engine/core/log.h"

#include <fmt/printf.h>
#include <utf8.h>

namespace glowup::data_format {
namespace {

std::string describe(const std::vector<Arg>& args) {
    std::string wanted;
    for (const Arg& arg : args) {
        wanted += arg.isText ? "%s" : "%d";
    }
    return wanted.empty() ? "no conversions" : wanted;
}

}  // namespace

std::optional<std::string> format(std::string_view where, std::string_view format,
                                  const std::vector<Arg>& args) {
    const auto refuse = [&](std::string_view why) -> std::optional<std::string> {
        engine::log::print(
            "{}: {}; expected a format with {} (and \"%%\" for a percent sign); it is not used", where, why,
            describe(args));
        return std::nullopt;
    };
    const engine::FormatScan scan = engine::scanFormat(format);
    if (!scan.ok()) {
        return refuse(scan.error);
    }
    // Both count checks must stay ahead of the loop, which indexes the conversions by argument
    // number.
    if (scan.conversions.size() > args.size()) {
        return refuse("the format has more conversions than values");
    }
    if (scan.conversions.size() < args.size()) {
        return refuse("the format has fewer conversions than values");
    }
    std::string out;
    for (std::size_t n = 0; n < args.size(); ++n) {
        const engine::FormatConversion& conversion = scan.conversions[n];
        const Arg& arg = args[n];
        if (arg.isText != (conversion.kind == engine::FormatArgKind::Text)) {
            return refuse(
                fmt::format("conversion {} \"{}\" takes the wrong kind of value", n + 1, conversion.written));
        }
        out += conversion.textBefore;
        // fmt may still throw on a conversion that passed the checks; the pieces already in `out`
        // are then dropped.
        try {
            out += arg.isText ? fmt::sprintf(conversion.written, arg.textValue)
                              : fmt::sprintf(conversion.written, arg.numberValue);
        } catch (const fmt::format_error& error) {
            return refuse(fmt::format("conversion \"{}\" failed ({})", conversion.written, error.what()));
        }
    }
    out += scan.textAfter;
    return out;
}

std::string truncateUtf8(std::string_view text, std::size_t maxBytes) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // unchecked::next does no bounds or validity checks, so the walk may only cover the prefix
    // found valid here.
    const char* valid = utf8::find_invalid(begin, end);
    const char* it = begin;
    const char* cut = begin;
    // `cut` trails at the last letter end that fits: "aéé" has letter ends at 1, 3 and 5 bytes, so
    // a limit of 4 keeps 3 bytes.
    while (it != valid) {
        utf8::unchecked::next(it);
        if (static_cast<std::size_t>(it - begin) > maxBytes) {
            break;
        }
        cut = it;
    }
    return std::string(begin, cut);
}

}  // namespace glowup::data_format
