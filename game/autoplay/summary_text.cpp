/*
 * Lays out a run's result as plain text: a title, a row for each figure, and a closing line with
 * the ratio of game time to wall time.
 */
#include "game/autoplay/summary_text.h"

#include "game/autoplay/autoplay_run.h"

#include <fmt/format.h>

#include <cmath>

namespace glowup::autoplay {
namespace {

std::string clockText(double seconds) {
    // Part seconds are dropped, not rounded: 3725.9 becomes 3725 and reads "1:02:05".
    const long long whole = std::llround(std::floor(seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

long long gameToWallRatio(double gameSeconds, double wallSeconds) {
    // Written as negated comparisons so that NaN gives 0 as well, along with zero and negative
    // times; this also keeps the division below from dividing by zero.
    if (!(wallSeconds > 0) || !(gameSeconds > 0)) {
        return 0;
    }
    // Rounded down: 3600 game seconds in 7 wall seconds give 514.
    return static_cast<long long>(std::floor(gameSeconds / wallSeconds));
}

std::string summaryText(const RunResult& result) {
    const RunSummary& s = result.summary;
    std::string text = "autoplay summary\n";
    const auto row = [&text](std::string_view name, const std::string& value) {
        // Names are padded to 16 columns so the values line up.
        text += fmt::format("  {:<16}{}\n", name, value);
    };
    row("result", result.ok ? "ok" : "failed: " + result.failure);
    row("route reached", s.route.empty() ? "none" : s.route);
    row("chapters", std::to_string(s.chapters));
    row("outings", std::to_string(s.outings));
    row("talks", std::to_string(s.talks));
    row("taps", std::to_string(s.taps));
    row("items bought", std::to_string(s.itemsBought));
    row("items used", std::to_string(s.itemsUsed));
    row("costumes worn", std::to_string(s.costumesWorn));
    row("videos watched", std::to_string(s.videosWatched));
    row("game time", fmt::format("{} ({:.0f} s)", clockText(s.gameSeconds), s.gameSeconds));
    row("wall time", fmt::format("{:.1f} s", s.wallSeconds));
    text += fmt::format("ratio {}\n", gameToWallRatio(s.gameSeconds, s.wallSeconds));
    return text;
}

}  // namespace glowup::autoplay
