#pragma once

#include "game/autoplay/route_rules.h"

#include <optional>

namespace glowup::autoplay {

// The route player's rules in the street, once the tutorial is over: whom it
// talks to, in routeRules() order. The route's own kind first; coins from
// the oil-rich; a rival kind only while the route's stat stays well ahead of
// it; coins from the rich; else it waits for someone to walk by.
std::optional<Intent> talkToTheRoutesKind(Turn& turn);
std::optional<Intent> talkToTheOilRich(Turn& turn);
std::optional<Intent> talkToAFarBehindRival(Turn& turn);
std::optional<Intent> talkToTheRich(Turn& turn);
std::optional<Intent> waitInTheStreet(Turn& turn);

}  // namespace glowup::autoplay
