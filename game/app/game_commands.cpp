/*
 * Lets replay scripts look at the run-time state. Both commands call describeGameState anew each
 * time they run: dump-state writes the whole object to a file as JSON, and expect-state compares
 * the text of one field with the script's argument. Each returns an empty string on success and a
 * message otherwise. The screen's name comes from its C++ type, demangled and then shortened for
 * the game's own classes.
 */
#include "game/app/game_commands.h"

#include "engine/app/engine.h"
#include "engine/core/json.h"
#include "engine/core/value.h"
#include "engine/harness/harness.h"
#include "engine/harness/script_runner.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/game_manager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace glowup {

// Works before launch too: the manager is a singleton, and with no game or no running scene
// "runningScene" is an empty string.
engine::Value describeGameState(const GameApp& app) {
    const GameManager& m = GameManager::getInstance();
    engine::Value out{engine::ValueMap{}};
    out.set("isTutorialActive", m.isTutorialActive);
    out.set("tutorialStep", m.tutorialStep);
    out.set("galleryTab", m.galleryTab);
    out.set("galleryPage", m.galleryPage);
    out.set("passerbyTag", m.passerbyTag);
    out.set("sceneId", m.sceneId);
    out.set("previousSceneId", m.previousSceneId);
    out.set("isReplay", m.isReplay);
    out.set("isOpeningReplay", m.isOpeningReplay);
    out.set("replayStoryNo", m.replayStoryNo);
    out.set("replayEvolved", m.replayEvolved);
    out.set("apiLevel", m.apiLevel);
    out.set("useBitmapFont", m.useBitmapFont);

    // A screen is the engine scene's one child; its class is read from the
    // object itself, whatever name it gives its node.
    std::string running;
    if (Game* game = app.game()) {
        if (engine::Scene* scene = game->engine().director().runningScene()) {
            const auto children = scene->children();
            // A scene that has no child yet is reported by its own class.
            running = children.empty() ? classNameOf(*scene) : classNameOf(*children.front());
        }
    }
    out.set("runningScene", running);
    return out;
}

std::string fullClassNameOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so the owner must release it with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    // A name that cannot be demangled is returned in its raw form, so the result is still usable
    // as a label.
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string classNameOf(const engine::Node& node) {
    std::string name = fullClassNameOf(node);
    // The game's own classes go by their short names ("TopScene").
    constexpr std::string_view kOwnNamespace = "glowup::";
    // Only a leading namespace is cut: "glowup::TopScene" becomes "TopScene", while
    // "engine::Scene" stays whole.
    if (name.starts_with(kOwnNamespace)) {
        name.erase(0, kOwnNamespace.size());
    }
    return name;
}

// Both commands hold `app` by reference, so it must outlive every run of them.
void addGameCommands(engine::ScriptRunner& runner, GameApp& app) {
    runner.addCommand("dump-state",
                      [&app](engine::Harness&, const std::vector<std::string>& args) -> std::string {
                          if (args.size() != 1) {
                              return "expected: dump-state FILE.json";
                          }
                          const std::filesystem::path target(args[0]);
                          // A folder that cannot be made is not reported here; opening the file
                          // then fails, and the stream check at the end gives the message.
                          std::error_code ignored;
                          if (target.has_parent_path()) {
                              std::filesystem::create_directories(target.parent_path(), ignored);
                          }
                          std::ofstream out(target, std::ios::binary | std::ios::trunc);
                          out << engine::toJson(describeGameState(app)) << '\n';
                          return out ? std::string() : "cannot write \"" + args[0] + "\"";
                      });
    runner.addCommand("expect-state",
                      [&app](engine::Harness&, const std::vector<std::string>& args) -> std::string {
                          if (args.size() != 2) {
                              return "expected: expect-state FIELD VALUE";
                          }
                          const engine::Value state = describeGameState(app);
                          // Checked first so that a misspelt field gets its own message instead of
                          // a failed comparison.
                          if (!state.contains(args[0])) {
                              return "no state field \"" + args[0] + "\"";
                          }
                          // The comparison is on exact text: `expect-state sceneId 5` passes only
                          // while the field's text is "5".
                          const std::string shown = state[args[0]].asString();
                          if (shown != args[1]) {
                              return "state " + args[0] + " is " + shown + ", expected " + args[1];
                          }
                          return {};
                      });
}

}  // namespace glowup
