#pragma once

#include "tools/checker/requirements.h"

#include <string>
#include <string_view>
#include <vector>

namespace assetcheck {

// What a printf format from the data asks for, read by the game's scanner
// (engine::scanFormat): the data's formats are never handed to printf to find
// out.
struct FormatScan {
    // One per conversion, in order.
    std::vector<requirements::FormatArg> args;
    // The conversions as written ("%d", "%02d", "%s").
    std::vector<std::string> conversions;
    // The text with the conversions left out and "%%" read as "%".
    std::string literal;
    // Empty when every conversion is one the game can fill: "%%", or d, i or
    // s with optional flags, and a width and precision of at most two digits.
    // Otherwise what is wrong, with its byte offset.
    std::string error;
};

FormatScan scanFormat(std::string_view format);

// "%d, %s" for the expected argument kinds.
std::string describeArgs(const std::vector<requirements::FormatArg>& args);

}  // namespace assetcheck
