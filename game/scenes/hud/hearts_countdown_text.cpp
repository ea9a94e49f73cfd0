#include "game/scenes/hud/hearts_countdown_text.h"

#include "engine/core/format_scan.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <exception>

namespace glowup::hearts_text {
namespace {

constexpr std::size_t kMaxConversions = 2;

// Checks every conversion of `format`; empty when it is one we may hand to
// printf with two integers.
std::string checkFormat(std::string_view format) {
    const engine::FormatScan scan =
        engine::scanFormat(format, engine::FormatScanRules{.allowText = false, .allowUnsigned = true});
    if (!scan.ok()) {
        return scan.error;
    }
    if (scan.conversions.size() > kMaxConversions) {
        return "more than two conversions (minutes and seconds)";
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
