#include "game/platform/autoplay_host.h"

#include "engine/scene/node.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/game_manager.h"
#include "game/autoplay/autoplay_game.h"
#include "game/scenes/scene_router.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoplayHostTest, TheStandInVideoTakesEveryTouchThenPaysAfterItsLengthInGameTime) {
    testsupport::LogLines quiet;
    glowup::autoplay::AutoplayGame::Options on;
    on.assetDirs = {GLOWUP_TEST_ASSETS};
    glowup::autoplay::AutoplayGame game(on);
    ASSERT_TRUE(game.launch());
    engine::Harness& harness = game.harness();
    engine::SettingsStore& store = harness.store();
    store.setBool("tutorial_end", true);
    store.setBool("show_opening", true);
    store.setBool("show_opening_talk", true);
    store.setInt("current_story_no", 3);
    store.setInt("current_costume", 3);
    store.setBool("show_story3", true);
    glowup::GameManager::getInstance().tutorialStep = -1;
    glowup::Game& running = *game.app().game();
    ASSERT_TRUE(glowup::scene_router::open(running, glowup::scene_id::kHome, engine::Transition::none()));
    harness.advance(1);

    glowup::Host& host = running.host();
    ASSERT_TRUE(host.canShowVideo());
    const int coins = store.getInt("counter.game_money", 0);
    host.showVideo();
    harness.advance(1);
    const engine::Node* outing = harness.findShown("btnOuting");
    ASSERT_NE(outing, nullptr);
    const engine::Rect box = outing->worldBoundingBox();
    harness.tap({box.midX(), box.midY()});
    harness.advance(glowup::AutoplayHost::kVideoSeconds - 2);
    EXPECT_EQ(glowup::GameManager::getInstance().sceneId, glowup::scene_id::kHome)
        << "the video took the tap on the outing button";
    EXPECT_EQ(store.getInt("movie_show_count", 0), 0);

    harness.advance(2);
    EXPECT_EQ(store.getInt("movie_show_count", 0), 1);
    EXPECT_EQ(store.getInt("counter.game_money", 0), coins + 50);
}

}  // namespace
