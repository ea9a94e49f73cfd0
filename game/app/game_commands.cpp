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

#include <filesystem>
#include <fstream>

namespace glowup {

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

    // A screen is the engine scene's one child; its kind is its class.
    std::string running;
    if (Game* game = app.game()) {
        if (engine::Scene* scene = game->engine().director().runningScene()) {
            const auto children = scene->children();
            running = children.empty() ? scene->kind() : children.front()->kind();
        }
    }
    out.set("runningScene", running);
    return out;
}

void addGameCommands(engine::ScriptRunner& runner, GameApp& app) {
    runner.addCommand("dump-state",
                      [&app](engine::Harness&, const std::vector<std::string>& args) -> std::string {
                          if (args.size() != 1) {
                              return "expected: dump-state FILE.json";
                          }
                          const std::filesystem::path target(args[0]);
                          std::error_code ignored;
                          if (target.has_parent_path()) {
                              std::filesystem::create_directories(target.parent_path(), ignored);
                          }
                          std::ofstream out(target, std::ios::binary | std::ios::trunc);
                          out << engine::toJson(describeGameState(app)) << '\n';
                          return out ? std::string() : "cannot write \"" + args[0] + "\"";
                      });
}

}  // namespace glowup
