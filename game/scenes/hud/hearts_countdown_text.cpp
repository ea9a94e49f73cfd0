#include "game/scenes/hud/hearts_countdown_text.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <exception>

namespace glowup::hearts_text {
namespace {

constexpr int kMaxConversions = 2;
constexpr int kMaxDigits = 2;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips up to kMaxDigits digits at `at`; false when there are more.
bool skipNumber(std::string_view format, std::size_t& at) {
    int digits = 0;
    while (at < format.size() && isDigit(format[at])) {
        ++at;
        if (++digits > kMaxDigits) {
            return false;
        }
    }
    return true;
}

// Checks every conversion of `format`; empty when it is one we may hand to
// printf with two integers.
std::string checkFormat(std::string_view format) {
    int conversions = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            continue;
        }
        const std::size_t start = at++;
        if (at < format.size() && format[at] == '%') {
            continue;
        }
        while (at < format.size() && std::string_view("-+ 0#").find(format[at]) != std::string_view::npos) {
            ++at;
        }
        if (!skipNumber(format, at)) {
            return fmt::format("the width at byte {} is too wide", start);
        }
        if (at < format.size() && format[at] == '.') {
            ++at;
            if (!skipNumber(format, at)) {
                return fmt::format("the precision at byte {} is too wide", start);
            }
        }
        if (at >= format.size()) {
            return fmt::format("the conversion at byte {} is cut off", start);
        }
        const char type = format[at];
        if (type != 'd' && type != 'i' && type != 'u') {
            return fmt::format("the conversion at byte {} is not an integer one (%d, %i, %u)", start);
        }
        if (++conversions > kMaxConversions) {
            return "more than two conversions (minutes and seconds)";
        }
    }
    return {};
}

}  // namespace

std::optional<std::string> formatMinutesSeconds(std::string_view format, int minutes, int seconds,
                                                std::string& problem) {
    problem = checkFormat(format);
    if (!problem.empty()) {
        return std::nullopt;
    }
    try {
        return fmt::sprintf(format, minutes, seconds);
    } catch (const std::exception& error) {
        // The check above should leave nothing for fmt to refuse; if it does,
        // it is still a data fault and not a crash.
        problem = error.what();
        return std::nullopt;
    }
}

std::string plainMinutesSeconds(int minutes, int seconds) {
    return fmt::format("{}:{:02d}", minutes, seconds);
}

}  // namespace glowup::hearts_text
