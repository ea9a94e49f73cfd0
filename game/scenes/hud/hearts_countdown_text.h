#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glowup::hearts_text {

// The text under the tab bar's hearts comes from the configuration
// ("life_state", e.g. "全回復まで %d:%02d"): a printf-style format that takes
// the minutes and then the seconds until every heart is back. A format from a
// data file is never trusted: it is read first by engine::scanFormat and only
// integer conversions (%d, %i, %u with flags, a width and a precision of at
// most two digits) and "%%" may appear, at most two conversions in all, before fmt's
// type-checked printf makes the text.
//
// The text, or nothing with `problem` saying what is wrong with `format`.
std::optional<std::string> formatMinutesSeconds(std::string_view format, int minutes, int seconds,
                                                std::string& problem);

// What the countdown shows when the configuration's format is unusable:
// "2:44".
std::string plainMinutesSeconds(int minutes, int seconds);

}  // namespace glowup::hearts_text
