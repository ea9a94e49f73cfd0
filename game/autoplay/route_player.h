#pragma once

#include "game/autoplay/player.h"

#include <memory>
#include <string_view>

namespace glowup::autoplay {

// A player that plays like a person from whatever the data folder holds (a
// fresh install by default) to the ending of `route` ("idol", "actress" or
// "bride": chapters 11, 12, 13) and into the new play-through after it: the
// prologue, the tutorial, outings that talk to the passers-by who raise the
// route's stat, hearts waited for, the shop, the item bar, the closet, every
// evolution, the ending, the clear and retry dialogs. It decides from the
// screen view alone. Null for any other route name.
std::unique_ptr<Player> makeRoutePlayer(std::string_view route);

}  // namespace glowup::autoplay
