/*
 * Checks that time spent away refills the hearts from the clock alone, without a frame being
 * stepped.
 */
#include "game/autoplay/bot_action.h"

#include "engine/scene/director.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/scene_router.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

namespace {

using glowup::autoplay::BotAction;

TEST(BotAction, ComingBackLaterIsTimeAwayTheGameCreditsToTheHearts) {
    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
    ASSERT_TRUE(game.launch());
    engine::SettingsStore& s = game.store();
    s.setBool("tutorial_end", true);
    s.setBool("show_opening", true);
    s.setBool("show_opening_talk", true);
    s.setBool("show_story1", true);
    s.setInt("life_count", 0);
    // Of the 170 seconds away, the first 50 finish the heart already running, and the other 120
    // must give two more: 0 + 1 + 2 = 3.
    s.setInt("life_countdown_sec", 50);
    game.manager().tutorialStep = -1;
    ASSERT_TRUE(
        glowup::scene_router::open(*game.app().game(), glowup::scene_id::kHome, engine::Transition::none()));
    game.harness().advance(1.0);
    // Holds seconds, not a number of frames; it is compared after the absence to show that the
    // harness stepped nothing.
    const double frames = game.harness().elapsedSeconds();

    // Two and a half minutes away: the running heart and two more.
    glowup::autoplay::perform(game.harness(), BotAction::comeBackLater(170, "away"));
    EXPECT_EQ(game.harness().elapsedSeconds(), frames) << "no frames step while away";
    EXPECT_FALSE(game.harness().inBackground());
    EXPECT_EQ(s.getInt("life_count", -1), 3);
}

}  // namespace
