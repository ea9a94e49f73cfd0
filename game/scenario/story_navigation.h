#pragma once

#include "engine/core/geometry.h"

namespace glowup {

class Game;

// Where the story sends the player when it is done with a screen. Each
// stores the scene id first, then asks the director for the switch.
namespace story_navigation {

// The home screen through black over `seconds`.
void goHome(Game& game, double seconds);
// The replay home (gallery replays) through `through` over `seconds`.
void goReplayHome(Game& game, double seconds, engine::Color3 through = engine::Color3::black());
// Clears every replay value and goes back to the gallery in 0.8 s.
void backToGallery(Game& game);

inline constexpr double kGallerySeconds = 0.8;

}  // namespace story_navigation
}  // namespace glowup
