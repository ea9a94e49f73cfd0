/*
 * Turns each request for a screen into a call to the static createScene of the class behind it,
 * and hands the new scene to the caller, who owns it through the base type. The functions share no
 * state and do not call one another.
 */
#include "game/scenes/scene_directory.h"

#include "engine/scene/scene.h"
#include "game/scenario/prologue.h"
#include "game/scenes/closet_scene.h"
#include "game/scenes/gallery_scene.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/outside_scene.h"
#include "game/scenes/shop_scene.h"
#include "game/scenes/splash_scene.h"
#include "game/scenes/top_scene.h"
#include "game/scenes/vr_top_scene.h"

namespace glowup::scenes {

std::unique_ptr<engine::Scene> makeSplash(Game& game) {
    return SplashScene::createScene(game);
}
std::unique_ptr<engine::Scene> makeLoading(Game& game) {
    return LoadingScene::createScene(game);
}
std::unique_ptr<engine::Scene> makePrologue(Game& game) {
    return Prologue::createScene(game);
}
std::unique_ptr<engine::Scene> makeHome(Game& game) {
    return TopScene::createScene(game);
}
std::unique_ptr<engine::Scene> makeGallery(Game& game) {
    return GalleryScene::createScene(game);
}

std::unique_ptr<engine::Scene> makeOuting(Game& game) {
    return OutsideScene::createScene(game);
}

// Home, shop and closet have separate classes for a replay; the outing has a single class that
// checks for a replay itself.
std::unique_ptr<engine::Scene> makeReplayHome(Game& game) {
    return VrTopScene::createScene(game);
}
std::unique_ptr<engine::Scene> makeShop(Game& game) {
    return ShopScene::createScene(game);
}
// No include above is named after this class, so its declaration arrives through one of the
// others.
std::unique_ptr<engine::Scene> makeReplayShop(Game& game) {
    return VrShopScene::createScene(game);
}
std::unique_ptr<engine::Scene> makeCloset(Game& game) {
    return ClosetScene::createScene(game);
}
std::unique_ptr<engine::Scene> makeReplayCloset(Game& game) {
    return VrClosetScene::createScene(game);
}

}  // namespace glowup::scenes
