#pragma once

#include <functional>

namespace glowup {

class Common;

// The white flash that hides the heroine's change of costume: a full-window
// white panel that takes every touch fades in, holds, lets `behind` swap
// what is under it, then fades out and goes, and `done` runs. Both the
// evolution after a chapter and the first one of the tutorial use it.
//
// The panel is a child of `screen` (z-order and tag 999), so the whole flash
// ends with the screen; the callbacks run on the main thread from the
// panel's own actions. Either callback may be empty.
namespace evolution_flash {

inline constexpr int kTag = 999;
inline constexpr int kZOrder = 999;
inline constexpr double kFadeSeconds = 1.0;
inline constexpr double kHoldSeconds = 1.0;

void run(Common& screen, std::function<void()> behind, std::function<void()> done);

// Takes the heroine out of her room (so the screen can rebuild her in her
// new costume) and tells the screen to do so by posting `notification`.
void swapHeroine(Common& screen, const char* notification);

}  // namespace evolution_flash
}  // namespace glowup
