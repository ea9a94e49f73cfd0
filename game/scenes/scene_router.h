#pragma once

#include "engine/scene/director.h"

#include <memory>

namespace engine {
class Scene;
}

namespace glowup {

class Game;

// Every change of screen in the game goes through here: one table from a
// scene id (GameManager::sceneId) to the screen that id stands for and the
// fade it is entered with when the caller names none. The router stores the
// id before it builds the screen, because a screen reads the id while it is
// built (music, bars, replay look), so no screen is ever built under a wrong
// id. Main thread only.
namespace scene_router {

// The fade of the tab and header buttons, the default of most rows.
inline constexpr double kBarsFadeSeconds = 0.2;

// Whether `sceneId` names a screen (0, 1, 2 and 4..10).
bool hasScreen(int sceneId);

// Stores `sceneId` as the current scene and builds its screen, not yet
// running. An id without a screen is logged, leaves the stored id as it was
// and gives null.
std::unique_ptr<engine::Scene> build(Game& game, int sceneId);

// Stores `sceneId` and replaces the running scene by its screen with
// `transition`, or with the table's fade for that screen. False (logged,
// nothing changes) for an id without a screen.
bool open(Game& game, int sceneId, engine::Transition transition);
bool open(Game& game, int sceneId);

// The loading screen, which follows the splash at once and keeps its scene
// id: it has no id of its own.
void openLoading(Game& game);

}  // namespace scene_router
}  // namespace glowup
