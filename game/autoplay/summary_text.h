#pragma once

#include <string>

namespace glowup::autoplay {

struct RunResult;

// The summary of a run as the command line prints it: one row per figure,
// the outcome first, and `ratio N` last (whole game seconds per wall second),
// each line ending in a newline.
std::string summaryText(const RunResult& result);

// Game seconds per wall second, rounded down; 0 when no wall time passed.
long long gameToWallRatio(double gameSeconds, double wallSeconds);

}  // namespace glowup::autoplay
