#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace glowup {

class Game;

// The one place that knows which class each screen is, so a screen can open
// another without including it.
namespace scenes {

std::unique_ptr<engine::Scene> makeSplash(Game& game);
std::unique_ptr<engine::Scene> makeLoading(Game& game);
std::unique_ptr<engine::Scene> makePrologue(Game& game);
std::unique_ptr<engine::Scene> makeHome(Game& game);
std::unique_ptr<engine::Scene> makeReplayHome(Game& game);
std::unique_ptr<engine::Scene> makeGallery(Game& game);
std::unique_ptr<engine::Scene> makeShop(Game& game);
std::unique_ptr<engine::Scene> makeReplayShop(Game& game);
std::unique_ptr<engine::Scene> makeCloset(Game& game);
std::unique_ptr<engine::Scene> makeReplayCloset(Game& game);
std::unique_ptr<engine::Scene> makeOuting(Game& game);

}  // namespace scenes
}  // namespace glowup
