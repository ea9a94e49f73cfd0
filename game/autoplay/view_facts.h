#pragma once

#include <string_view>

namespace glowup::autoplay {

struct ScreenView;

// What the route player knows of its game from the store the view carries,
// as a player reads it off the bars and badges: hearts, coins, items held,
// whether the tutorial is over, which costume is new. Reads only.

// 0..5; a store without the key holds a fresh game's five.
int heartsLeft(const ScreenView& view);
int coinsHeld(const ScreenView& view);
// Item 0..3 (the shop's slots and the item bar's buttons).
int itemsHeld(const ScreenView& view, int item);
bool tutorialOver(const ScreenView& view);
// The first costume owned and never looked at in the closet: the one the
// dress-up button's NEW badge is for; 0 when none.
int newCostume(const ScreenView& view);
// The stored stat a talk to a passer-by of kind 1..3 raises ("exp_geek").
std::string_view statOfKind(int kind);
// The kind's name for the log of actions ("geek", "rich one").
std::string_view kindName(int kind);

}  // namespace glowup::autoplay
