#pragma once

#include <string>

namespace engine {
class ScriptRunner;
class Value;
}  // namespace engine

namespace glowup {

class GameApp;

// The game's run-time state as one object: every GameManager field under its
// own name, and "runningScene", the class of the screen on show.
engine::Value describeGameState(const GameApp& app);

// Adds the game's own replay commands: `dump-state FILE.json`.
void addGameCommands(engine::ScriptRunner& runner, GameApp& app);

}  // namespace glowup
