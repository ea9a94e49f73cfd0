/*
 * Turns random draws into taps, drags and pauses. next() rolls once for the kind of action, and
 * the helper it picks draws the details from the same random source, so adding, dropping or
 * reordering a draw changes the whole run that a seed gives.
 */
#include "game/autoplay/monkey.h"

#include "game/autoplay/screen_view.h"

#include <algorithm>

namespace glowup::autoplay {
namespace {

// The design screen, where a finger can land.
constexpr float kScreenWidth = 640;
constexpr float kScreenHeight = 1136;

// Out of 100: a touchable widget, anywhere, a drag; the rest pauses.
constexpr int kTouchableShare = 70;
constexpr int kAnywhereShare = 15;
constexpr int kDragShare = 10;

constexpr double kShortestDrag = 0.1;
constexpr double kLongestDrag = 0.8;
constexpr double kShortestPause = 0.5;
constexpr double kLongestPause = 5.0;

// The part of `box` on the screen; empty when none is.
engine::Rect onScreen(const engine::Rect& box) {
    const float left = std::max(box.minX(), 0.0f);
    const float bottom = std::max(box.minY(), 0.0f);
    const float right = std::min(box.maxX(), kScreenWidth);
    const float top = std::min(box.maxY(), kScreenHeight);
    // A box that only touches the screen's edge counts as off it too.
    if (right <= left || top <= bottom) {
        return {};
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

engine::Vec2 Monkey::anywhere() {
    return {random_.unit() * kScreenWidth, random_.unit() * kScreenHeight};
}

BotAction Monkey::next(const ScreenView& view) {
    // 0 to 69 taps a widget, 70 to 84 taps anywhere, 85 to 94 drags and 95 to 99 pauses.
    const int roll = random_.uniformInt(0, 99);
    if (roll < kTouchableShare) {
        return tapTouchable(view);
    }
    if (roll < kTouchableShare + kAnywhereShare) {
        ++tapsMade_;
        return BotAction::tap(anywhere(), "anywhere");
    }
    if (roll < kTouchableShare + kAnywhereShare + kDragShare) {
        return drag();
    }
    return pause();
}

BotAction Monkey::tapTouchable(const ScreenView& view) {
    // Counted up front because every way out of this method is a tap, even when no widget can be
    // hit.
    ++tapsMade_;
    if (view.touchables.empty()) {
        return BotAction::tap(anywhere(), "anywhere: nothing to touch");
    }
    const Touchable& chosen = view.touchables[static_cast<std::size_t>(
        random_.uniformInt(0, static_cast<int>(view.touchables.size()) - 1))];
    const engine::Rect box = onScreen(chosen.box);
    const bool centre = random_.uniformInt(0, 1) == 0;
    if (box.size.width <= 0) {
        // Scrolled or laid out off the screen: no finger reaches it.
        return BotAction::tap(anywhere(), "anywhere: " + chosen.path + " is off the screen");
    }
    // A widget partly off the screen can have its centre outside: a box from x 600 to 700 is
    // centred on 650, past 640. A point in its visible part, 600 to 640, is tapped instead.
    if (centre && box.contains(chosen.centre())) {
        return BotAction::tap(chosen.centre(), chosen.path);
    }
    const engine::Vec2 inside{box.minX() + random_.unit() * box.size.width,
                              box.minY() + random_.unit() * box.size.height};
    return BotAction::tap(inside, "in " + chosen.path);
}

BotAction Monkey::drag() {
    const engine::Vec2 from = anywhere();
    const engine::Vec2 to = anywhere();
    const double seconds = kShortestDrag + random_.unit() * (kLongestDrag - kShortestDrag);
    return BotAction::drag(from, to, seconds, "drag");
}

BotAction Monkey::pause() {
    return BotAction::wait(kShortestPause + random_.unit() * (kLongestPause - kShortestPause), "pause");
}

bool Monkey::done(const ScreenView&) const {
    // Drags and pauses do not count, so a run takes more steps than taps wanted.
    return tapsMade_ >= tapsWanted_;
}

}  // namespace glowup::autoplay
