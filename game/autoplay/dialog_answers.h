#pragma once

#include "game/autoplay/route_rules.h"

#include <optional>

namespace glowup::autoplay {

// How the route player answers the dialog, message or text window on top of
// the screen (the topmost touchable that covers it), by the dialog's name:
// yes to a video, to an outing, to a purchase, to an item and to a new
// play-through; later to the review prompt; a tap on the background for
// whatever closes on any tap; a wait while a flash takes every touch. Empty
// when nothing covers the screen.
std::optional<Intent> answerDialog(Turn& turn);

}  // namespace glowup::autoplay
