#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace glowup {

class Game;

// The screens the bars lead to, by scene id (GameManager::sceneId). Screens
// that are not built yet are stand-ins (see StandInScreen), so every tab and
// header button already goes somewhere.
namespace hud {

// Tab and header buttons switch screens through black in this time.
inline constexpr double kSwitchFadeSeconds = 0.2;

// A new screen for `sceneId`; an id without a screen (1 the splash, 3, or an
// id out of range) gives null.
std::unique_ptr<engine::Scene> makeScreen(Game& game, int sceneId);

// Stores `sceneId` as the current scene and replaces the running scene by
// its screen with a fade through black. An id without a screen is logged and
// changes nothing.
void openScreen(Game& game, int sceneId, double fadeSeconds = kSwitchFadeSeconds);

}  // namespace hud
}  // namespace glowup
