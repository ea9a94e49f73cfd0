/*
 * Opens screens through the router on a booted game and checks three things: what it returns, the
 * id left in the manager and the class of the screen that ends up running. The first test walks a
 * table of ids and class names with a fresh game per row. The second offers ids that must be
 * refused while the shop is open, and expects a log line and the shop still in place.
 */
#include "game/scenes/scene_router.h"

#include "engine/scene/director.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "support/booted_game.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace sid = glowup::scene_id;

struct RouteCase {
    int sceneId;
    const char* screen;
};

// Every scene id opens the one screen class it stands for, and the id is
// stored before the screen is built (the replay home reads it to look like
// the replay copy, the bars to dim their button).
TEST(SceneRouterTest, EachSceneIdOpensItsOwnScreen) {
    for (const RouteCase c : {
             RouteCase{sid::kHome, "glowup::TopScene"},
             RouteCase{sid::kPrologue, "glowup::Prologue"},
             RouteCase{sid::kCloset, "glowup::ClosetScene"},
             RouteCase{sid::kOuting, "glowup::OutsideScene"},
             RouteCase{sid::kShop, "glowup::ShopScene"},
             RouteCase{sid::kGallery, "glowup::GalleryScene"},
             RouteCase{sid::kReplayHome, "glowup::VrTopScene"},
             RouteCase{sid::kReplayShop, "glowup::VrShopScene"},
             RouteCase{sid::kReplayCloset, "glowup::VrClosetScene"},
         }) {
        // A new game per row keeps the replay flags set below from reaching the next one.
        gametest::BootedGame game({GLOWUP_TEST_ASSETS});
        ASSERT_TRUE(game.launch());
        // Counts kReplayHome and every id above it as replay, so an ordinary screen numbered above
        // it would be opened with the replay flags on.
        if (c.sceneId >= sid::kReplayHome) {
            game.manager().isReplay = true;
            game.manager().replayEvolved = 1;
        }
        ASSERT_TRUE(glowup::scene_router::open(*game.app().game(), c.sceneId, engine::Transition::none()));
        // Checked before any frame runs, so the id has to be stored by open() itself.
        EXPECT_EQ(game.manager().sceneId, c.sceneId);
        game.harness().advanceFrames(2);
        EXPECT_EQ(game.screenType(), c.screen) << c.sceneId;
    }
}

TEST(SceneRouterTest, AnIdWithoutAScreenIsLoggedAndChangesNothing) {
    gametest::BootedGame game({GLOWUP_TEST_ASSETS});
    ASSERT_TRUE(game.launch());
    // Starting from the shop rather than the launch screen makes "nothing changed" a visible
    // result.
    ASSERT_TRUE(glowup::scene_router::open(*game.app().game(), sid::kShop, engine::Transition::none()));
    game.harness().advanceFrames(2);
    testsupport::LogLines log;
    for (const int id : {3, -1, 11}) {
        EXPECT_FALSE(glowup::scene_router::open(*game.app().game(), id));
        EXPECT_TRUE(log.any("scene id " + std::to_string(id))) << id;
    }
    // Gives a wrongly scheduled screen change time to show before the final checks.
    game.harness().advanceFrames(2);
    EXPECT_EQ(game.manager().sceneId, sid::kShop);
    EXPECT_EQ(game.screenType(), "glowup::ShopScene");
}

}  // namespace
