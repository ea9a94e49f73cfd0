#include "tools/checker/printf_format.h"

#include <fmt/core.h>

namespace assetcheck {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

FormatScan scanFormat(std::string_view format) {
    FormatScan scan;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            scan.literal += c;
            ++i;
            continue;
        }
        const std::size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            scan.literal += '%';
            ++i;
            continue;
        }
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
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
            scan.error =
                fmt::format("a '%' at byte {} starts no conversion (write \"%%\" for a percent sign)", start);
            return scan;
        }
        const char conversion = format[i++];
        const std::string written(format.substr(start, i - start));
        if (conversion == 'd' || conversion == 'i') {
            scan.args.push_back(requirements::FormatArg::Int);
        } else if (conversion == 's') {
            scan.args.push_back(requirements::FormatArg::String);
        } else {
            scan.error = fmt::format(
                "\"{}\" at byte {} is not a conversion the game fills (only %d, %i and %s, with flags, width "
                "and precision; \"%%\" for a percent sign)",
                written, start);
            return scan;
        }
        scan.conversions.push_back(written);
    }
    return scan;
}

std::string describeArgs(const std::vector<requirements::FormatArg>& args) {
    if (args.empty()) {
        return "no conversion";
    }
    std::string out;
    for (requirements::FormatArg arg : args) {
        out += out.empty() ? "" : ", ";
        out += arg == requirements::FormatArg::Int ? "%d" : "%s";
    }
    return out;
}

}  // namespace assetcheck
