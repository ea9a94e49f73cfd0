#pragma once

#include <memory>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace glowup {

// The first screen until the splash and the story arrive: a pastel card with
// a beating heart, drawn from code so it needs no asset files.
std::unique_ptr<engine::Scene> makeWelcomeScene(engine::Engine& engine);

}  // namespace glowup
