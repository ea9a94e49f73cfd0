#pragma once

#include "engine/core/geometry.h"

// Where the tutorial's pointer arrow stands at each step that shows one. The
// tutorial code places the arrow from here and the asset checker holds the
// layouts to it: each spot's tip must land on the widget its speech names.
namespace glowup::tutorial_arrows {

struct Spot {
    // Design units, y up; with `fromTop` set, `y` counts down from the top of
    // the window (so the spot follows a taller screen).
    float x = 0;
    float y = 0;
    bool fromTop = false;
    // Degrees clockwise: 0 points down, 180 points up.
    float rotation = 0;

    engine::Vec2 at(float windowHeight) const { return {x, fromTop ? windowHeight - y : y}; }
};

// Step 2, home: the tab bar's shop button.
inline constexpr Spot kShopTab{400, 150};
// Step 4, shop: the first item's card.
inline constexpr Spot kFirstShopItem{170, 50, true};
// Step 5, home, after the bought message: the tab bar's home button.
inline constexpr Spot kHomeTab{90, 150};
// Step 5, home: the item bar's switch, closed at the right edge...
inline constexpr Spot kItemBarSwitch{620, 250};
// ...and the first item's button once the bar is open (same height).
inline constexpr Spot kFirstItem{110, 250};
// After the tutorial talk (step 9): the tab bar's outing button.
inline constexpr Spot kOutingTab{240, 150};
// After chapter 2's story (step 14): the header's dress-up button, from below.
inline constexpr Spot kDressUp{370, 175, true, 180};
// Step 14, closet: the first costume's slot.
inline constexpr Spot kFirstCostume{170, 50, true};

// The arrow's tip lands this far from its position, in the direction it
// points (its picture is 60 high and its bounce falls 8 below its origin).
inline constexpr float kTipReach = 38;

// Where the tip of an arrow at `spot` lands.
inline engine::Vec2 tipOf(const Spot& spot, float windowHeight) {
    const engine::Vec2 at = spot.at(windowHeight);
    return {at.x, spot.rotation == 180 ? at.y + kTipReach : at.y - kTipReach};
}

}  // namespace glowup::tutorial_arrows
