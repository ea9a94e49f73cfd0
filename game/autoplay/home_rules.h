#pragma once

#include "game/autoplay/route_rules.h"

#include <optional>

namespace glowup::autoplay {

// The route player's rules at home and in the two screens its bars open for
// errands, the shop and the closet, once the tutorial is over. Each answers
// only on its own screen and when its case holds; routeRules() orders them.

// Home.
std::optional<Intent> dressUp(Turn& turn);
std::optional<Intent> useAnItem(Turn& turn);
std::optional<Intent> watchTheOfferedVideo(Turn& turn);
std::optional<Intent> goShopping(Turn& turn);
std::optional<Intent> goOut(Turn& turn);
std::optional<Intent> askWithoutHearts(Turn& turn);
std::optional<Intent> comeBackForAHeart(Turn& turn);
std::optional<Intent> waitForAHeart(Turn& turn);

// Shop.
std::optional<Intent> buyASukiyaki(Turn& turn);
std::optional<Intent> buyTheRoutesItem(Turn& turn);
std::optional<Intent> leaveTheShop(Turn& turn);

// Closet.
std::optional<Intent> openTheNewCostume(Turn& turn);
std::optional<Intent> leaveTheCloset(Turn& turn);

}  // namespace glowup::autoplay
