// The launch as a player sees it, on the built asset tree: the splash shows
// its own picture at once while the shared sheets decode in the background;
// the loading screen and the screens after it upload the sheets they draw
// from; and the review prompt waits for the first screen after the two that
// replace themselves.

#include "engine/app/engine.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "game/app/shared_sheets.h"
#include "game/scenario/prologue.h"
#include "game/scenes/common.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/splash_scene.h"
#include "game/scenes/top_scene.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

namespace {

using gametest::BootedGame;

// Steps half seconds until `Screen` is on show and no fade runs; false after
// `seconds`.
template <typename Screen>
bool advanceTo(BootedGame& game, double seconds) {
    for (double spent = 0; spent < seconds; spent += 0.5) {
        if (game.screen<Screen>() != nullptr && !game.harness().engine().director().isInTransition()) {
            return true;
        }
        game.harness().advance(0.5);
    }
    return false;
}

TEST(LaunchScreens, TheSplashWaitsForNoSheetAndTheLoadingScreenUploadsItsOwn) {
    BootedGame game{{GLOWUP_TEST_ASSETS}};
    ASSERT_TRUE(game.launch());
    ASSERT_NE(game.screen<glowup::SplashScene>(), nullptr) << game.screenType();
    engine::SpriteFrameCache& frames = game.harness().engine().spriteFrames();
    ASSERT_NE(game.screen<glowup::SplashScene>()->childByName("splash"), nullptr);
    for (const char* sheet : glowup::kSharedSheets) {
        EXPECT_TRUE(frames.hasSheet(sheet)) << sheet;
        EXPECT_FALSE(frames.isSheetResident(sheet)) << sheet << " is uploaded under the splash";
    }

    game.harness().advance(glowup::SplashScene::kShowSeconds);
    ASSERT_TRUE(advanceTo<glowup::LoadingScene>(game, 1.0)) << game.screenType();
    EXPECT_TRUE(frames.isSheetResident("panels/loading.plist"));
    EXPECT_FALSE(frames.isSheetResident("panels/shop.plist")) << "no screen has drawn from it yet";
    // Every plist was read once, at the splash.
    const int sheetsRead = frames.sheetFilesRead();
    ASSERT_TRUE(advanceTo<glowup::Prologue>(game, 10.0)) << game.screenType();
    EXPECT_EQ(frames.sheetFilesRead(), sheetsRead);
}

TEST(LaunchScreens, TheReviewPromptWaitsForTheFirstScreenAfterTheSplashAndTheLoadingScreen) {
    BootedGame game{{GLOWUP_TEST_ASSETS}};
    game.store().setBool("show_opening", true);
    game.store().setBool("show_opening_talk", true);
    game.store().setBool("tutorial_end", true);
    game.store().setInt("current_story_no", 7);
    ASSERT_TRUE(game.launch());
    const auto promptOnShow = [&game] {
        engine::Node* screen = game.screenNode();
        return screen != nullptr && screen->findByName("dialogReview") != nullptr;
    };

    ASSERT_NE(game.screen<glowup::SplashScene>(), nullptr);
    game.harness().advance(1.0);
    EXPECT_FALSE(promptOnShow()) << "the splash moves on by itself; a prompt there could not be answered";
    EXPECT_FALSE(game.store().getBool("show_review_dialog", false));

    game.harness().advance(glowup::SplashScene::kShowSeconds);
    ASSERT_TRUE(advanceTo<glowup::LoadingScene>(game, 1.0)) << game.screenType();
    EXPECT_FALSE(promptOnShow());
    EXPECT_FALSE(game.store().getBool("show_review_dialog", false));

    ASSERT_TRUE(advanceTo<glowup::TopScene>(game, 10.0)) << game.screenType();
    EXPECT_TRUE(promptOnShow());
    EXPECT_TRUE(game.store().getBool("show_review_dialog", false));
}

}  // namespace
