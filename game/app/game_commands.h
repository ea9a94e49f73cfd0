#pragma once

#include <string>

namespace engine {
class Node;
class ScriptRunner;
class Value;
}  // namespace engine

namespace glowup {

class GameApp;

// The game's run-time state as one object: every GameManager field under its
// own name, and "runningScene", the class of the screen on show.
engine::Value describeGameState(const GameApp& app);

// The C++ class of `node`, read from the object, never from a name it
// reports: with its namespaces ("glowup::TopScene"), and as dump-state
// names it ("TopScene" for the game's own classes, the full name for others).
std::string fullClassNameOf(const engine::Node& node);
std::string classNameOf(const engine::Node& node);

// Adds the game's own replay commands: `dump-state FILE.json` and
// `expect-state FIELD VALUE` (a field of describeGameState as text; the
// replay stops when it differs).
void addGameCommands(engine::ScriptRunner& runner, GameApp& app);

}  // namespace glowup
