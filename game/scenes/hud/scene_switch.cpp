#include "game/scenes/hud/scene_switch.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/hud/stand_in_screen.h"
#include "game/scenes/scene_directory.h"

namespace glowup::hud {
namespace {

// The replay home from the bars is still a stand-in; the gallery opens the
// real replay home (VrTopScene) for its replays.
class ReplayHomeStandIn final : public StandInScreen {
public:
    explicit ReplayHomeStandIn(Game& game)
        : StandInScreen(game, {"VrTopScene", "ホーム（リプレイ）", {255, 236, 214}, true}) {}
};

}  // namespace

std::unique_ptr<engine::Scene> makeScreen(Game& game, int sceneId) {
    switch (sceneId) {
        case scene_id::kHome:
            return scenes::makeHome(game);
        case scene_id::kPrologue:
            return scenes::makePrologue(game);
        case scene_id::kCloset:
            return scenes::makeCloset(game);
        case scene_id::kOuting:
            return scenes::makeOuting(game);
        case scene_id::kShop:
            return scenes::makeShop(game);
        case scene_id::kGallery:
            return scenes::makeGallery(game);
        case scene_id::kReplayHome:
            return Common::createSceneWith<ReplayHomeStandIn>(game);
        case scene_id::kReplayShop:
            return scenes::makeReplayShop(game);
        case scene_id::kReplayCloset:
            return scenes::makeReplayCloset(game);
        default:
            return nullptr;
    }
}

void openScreen(Game& game, int sceneId, double fadeSeconds) {
    // The new screen reads the id while it is built (music, bars), so it is
    // stored first; an id without a screen must not leave a wrong one behind.
    GameManager& manager = game.manager();
    const int before = manager.sceneId;
    manager.sceneId = sceneId;
    std::unique_ptr<engine::Scene> next = makeScreen(game, sceneId);
    if (!next) {
        manager.sceneId = before;
        engine::log::print("hud: no screen for scene id {}; staying", sceneId);
        return;
    }
    game.engine().director().replaceScene(std::move(next), engine::Transition::fade(fadeSeconds));
}

}  // namespace glowup::hud
