/*
 * Turns scene ids into running screens by way of one constant table of factories and entry fades.
 * Each function here that takes an id looks it up through routeOf(). build() writes the id to the
 * game manager and makes the scene, and the open() overloads add the hand-over to the director.
 * openLoading() goes past the table, because its screen has no row there.
 */
#include "game/scenes/scene_router.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenario/prologue.h"
#include "game/scenes/closet_scene.h"
#include "game/scenes/gallery_scene.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/outside_scene.h"
#include "game/scenes/shop_scene.h"
#include "game/scenes/splash_scene.h"
#include "game/scenes/top_scene.h"
#include "game/scenes/vr_top_scene.h"

#include <array>

namespace glowup::scene_router {
namespace {

using Factory = std::unique_ptr<engine::Scene> (*)(Game&);

struct Route {
    int sceneId;
    Factory make;
    engine::Transition transition;
};

const engine::Transition kBars = engine::Transition::fade(kBarsFadeSeconds);

// Scene id 3 has no screen: the loading screen runs under the splash's id.
const std::array<Route, 10> kRoutes{{
    {scene_id::kHome, &TopScene::createScene, kBars},
    {scene_id::kSplash, &SplashScene::createScene, engine::Transition::none()},
    {scene_id::kPrologue, &Prologue::createScene, engine::Transition::fade(1.5)},
    {scene_id::kCloset, &ClosetScene::createScene, kBars},
    {scene_id::kOuting, &OutsideScene::createScene, engine::Transition::fade(0.5)},
    {scene_id::kShop, &ShopScene::createScene, kBars},
    {scene_id::kGallery, &GalleryScene::createScene, kBars},
    {scene_id::kReplayHome, &VrTopScene::createScene, kBars},
    {scene_id::kReplayShop, &VrShopScene::createScene, kBars},
    {scene_id::kReplayCloset, &VrClosetScene::createScene, kBars},
}};

// The result points into the constant table, so it stays valid and the caller must not free it.
// Null means that the id has no row.
const Route* routeOf(int sceneId) {
    for (const Route& route : kRoutes) {
        if (route.sceneId == sceneId) {
            return &route;
        }
    }
    return nullptr;
}

}  // namespace

bool hasScreen(int sceneId) {
    return routeOf(sceneId) != nullptr;
}

std::unique_ptr<engine::Scene> build(Game& game, int sceneId) {
    const Route* route = routeOf(sceneId);
    if (route == nullptr) {
        engine::log::print("scene router: no screen for scene id {}; staying", sceneId);
        return nullptr;
    }
    game.manager().sceneId = sceneId;
    return route->make(game);
}

// build() runs before the director is touched, so for an id without a row the running scene simply
// stays.
bool open(Game& game, int sceneId, engine::Transition transition) {
    std::unique_ptr<engine::Scene> next = build(game, sceneId);
    if (!next) {
        return false;
    }
    game.engine().director().replaceScene(std::move(next), transition);
    return true;
}

bool open(Game& game, int sceneId) {
    const Route* route = routeOf(sceneId);
    // For an unknown id none() only fills the argument: the other overload fails in build(), which
    // logs the id once.
    return open(game, sceneId, route != nullptr ? route->transition : engine::Transition::none());
}

void openLoading(Game& game) {
    // Written by hand, since build() with this id would make the splash again instead of the
    // loading screen.
    game.manager().sceneId = scene_id::kSplash;
    game.engine().director().replaceScene(LoadingScene::createScene(game));
}

}  // namespace glowup::scene_router
