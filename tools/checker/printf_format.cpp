#include "tools/checker/printf_format.h"

#include "engine/core/format_scan.h"

namespace assetcheck {

FormatScan scanFormat(std::string_view format) {
    // The game's own scanner, with the conversions every format the checker
    // holds may use (%d, %i, %s): the checker refuses exactly what the game
    // would refuse.
    const engine::FormatScan read = engine::scanFormat(format);
    FormatScan scan;
    scan.error = read.error;
    if (!read.ok()) {
        return scan;
    }
    scan.literal = read.literal;
    for (const engine::FormatConversion& conversion : read.conversions) {
        scan.args.push_back(conversion.kind == engine::FormatArgKind::Text ? requirements::FormatArg::String
                                                                           : requirements::FormatArg::Int);
        scan.conversions.push_back(conversion.written);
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
