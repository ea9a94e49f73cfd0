#pragma once

#include "game/autoplay/bot_action.h"

namespace glowup::autoplay {

struct ScreenView;

// Something that plays the game by looking at the screen: a route player or
// the monkey. Asked once per step for what to do next.
class Player {
public:
    virtual ~Player() = default;
    virtual BotAction next(const ScreenView& view) = 0;
    // The player has reached what it plays for (the route's ending and the
    // new play-through after it); the run then ends with success.
    virtual bool done(const ScreenView& view) const = 0;
};

}  // namespace glowup::autoplay
