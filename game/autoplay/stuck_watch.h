#pragma once

#include <cstdint>

namespace glowup::autoplay {

struct ScreenView;

// Notices a dead end: a screen on which nothing the player does changes
// anything. What is compared is a fingerprint of the run-time state, the
// store and the class of the screen on show; what changes by the clock alone
// (the hearts' countdown, the walkers' numbering, the handles of sound
// effects) is left out, so waiting on a screen is no progress, and neither is
// opening and closing a dialog that leads nowhere.
class StuckWatch {
public:
    // Game seconds without a change that make a dead end.
    static constexpr double kStuckSeconds = 120;

    // Notes the screen read at `gameSeconds` (virtual seconds, growing).
    // True once the fingerprint has not changed for kStuckSeconds.
    bool note(const ScreenView& view, double gameSeconds);
    // Game seconds since the fingerprint last changed, as of the last note.
    double unchangedSeconds() const { return lastSeen_ - changedAt_; }

    static std::uint64_t fingerprint(const ScreenView& view);

private:
    bool started_ = false;
    std::uint64_t fingerprint_ = 0;
    double changedAt_ = 0;
    double lastSeen_ = 0;
};

}  // namespace glowup::autoplay
