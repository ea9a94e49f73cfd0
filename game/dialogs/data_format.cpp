#include "game/dialogs/data_format.h"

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

bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string> format(std::string_view where, std::string_view format,
                                  const std::vector<Arg>& args) {
    std::string out;
    std::size_t next = 0;
    const auto refuse = [&](std::string_view why) -> std::optional<std::string> {
        engine::log::print(
            "{}: {}; expected a format with {} (and \"%%\" for a percent sign); it is not used", where, why,
            describe(args));
        return std::nullopt;
    };
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        while (i < format.size() && isFlag(format[i])) {
            ++i;
        }
        while (i < format.size() && isDigit(format[i])) {
            ++i;
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && isDigit(format[i])) {
                ++i;
            }
        }
        if (i >= format.size()) {
            return refuse("the format ends inside a conversion");
        }
        const char conversion = format[i++];
        const bool wantsText = conversion == 's';
        const bool wantsNumber = conversion == 'd' || conversion == 'i';
        if (!wantsText && !wantsNumber) {
            return refuse(fmt::format("conversion \"{}\" is not allowed", format.substr(start, i - start)));
        }
        if (next >= args.size()) {
            return refuse("the format has more conversions than values");
        }
        const Arg& arg = args[next++];
        if (arg.isText != wantsText) {
            return refuse(fmt::format("conversion {} \"{}\" takes the wrong kind of value", next,
                                      format.substr(start, i - start)));
        }
        const std::string piece(format.substr(start, i - start));
        try {
            out += arg.isText ? fmt::sprintf(piece, arg.textValue) : fmt::sprintf(piece, arg.numberValue);
        } catch (const fmt::format_error& error) {
            return refuse(fmt::format("conversion \"{}\" failed ({})", piece, error.what()));
        }
    }
    if (next != args.size()) {
        return refuse("the format has fewer conversions than values");
    }
    return out;
}

std::string truncateUtf8(std::string_view text, std::size_t maxBytes) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* valid = utf8::find_invalid(begin, end);
    const char* it = begin;
    const char* cut = begin;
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
