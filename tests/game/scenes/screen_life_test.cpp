// What every screen of the game shares, tried on the real screens: the heart
// countdown from construction, the outing confirmation of the tab bar away
// from home, a rewarded video watched while one screen fades into the next,
// and the host's word that its share sheet closed.

#include "engine/event/notification_center.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "game/app/counter_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/dialogs/dialog_frame.h"
#include "game/platform/host_events.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hearts.h"
#include "game/scenes/scene_router.h"
#include "support/booted_game.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace sid = glowup::scene_id;

struct ScreenLifeTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", 3);
        store.setInt("current_costume", 3);
        store.setBool("show_story3", true);
        game.manager().tutorialStep = -1;
    }
    glowup::Game& services() { return *game.app().game(); }
    glowup::Common& open(int sceneId) {
        EXPECT_TRUE(glowup::scene_router::open(services(), sceneId, engine::Transition::none()));
        game.harness().advanceFrames(2);
        return *game.screen<glowup::Common>();
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

// Hearts come back on whatever screen the player is on, one second a second:
// each screen schedules the countdown once.
TEST_F(ScreenLifeTest, EveryScreenCountsHeartsBackOnce) {
    for (const int id : {sid::kHome, sid::kOuting, sid::kShop, sid::kCloset, sid::kGallery, sid::kPrologue}) {
        game.store().setInt("life_count", 3);
        game.store().setInt("life_countdown_sec", 30);
        glowup::Common& screen = open(id);
        EXPECT_TRUE(screen.hearts().isCountingDown()) << id;
        // First tick after 0.5 s, then one a second.
        game.harness().advance(10.4);
        EXPECT_EQ(game.store().getInt("life_countdown_sec", 0), 20) << "scene " << id;
        EXPECT_EQ(game.store().getInt("life_count", 0), 3) << "scene " << id;
    }
}

// Away from home the outing button asks first; yes spends a heart and goes
// out, on every screen whose tab bar has the button.
TEST_F(ScreenLifeTest, AwayFromHomeTheOutingIsConfirmedThenSpendsAHeart) {
    for (const int id : {sid::kShop, sid::kCloset, sid::kGallery}) {
        game.store().setInt("life_count", 4);
        glowup::Common& screen = open(id);
        ASSERT_TRUE(game.harness().tapNode("btnOuting")) << id;
        game.harness().advance(0.5);
        ASSERT_NE(screen.childByTag(glowup::dialog_layer::kSmallTag), nullptr)
            << "the question is up in " << id;
        EXPECT_EQ(game.store().getInt("life_count", 0), 4) << "nothing is spent before the answer";
        ASSERT_TRUE(game.harness().tapNode("btnYes")) << id;
        game.harness().advance(1.0);
        EXPECT_EQ(game.screenType(), "glowup::OutsideScene") << "from scene " << id;
        EXPECT_EQ(game.store().getInt("life_count", 0), 3) << id;
    }
}

// During a fade the screen going away is still the running one and the new
// one is not yet: a video watched then is paid once, not by both.
TEST_F(ScreenLifeTest, AVideoWatchedDuringAFadeIsPaidOnce) {
    open(sid::kHome);
    const int coins = services().counters().getItemCount(glowup::CounterStore::kCoins);
    ASSERT_TRUE(glowup::scene_router::open(services(), sid::kShop, engine::Transition::fade(1.0)));
    game.harness().advance(0.2);
    services().hostEvents().movieAdsCallBack();
    game.harness().advance(1.5);
    EXPECT_EQ(game.screenType(), "glowup::ShopScene");
    EXPECT_EQ(services().counters().getItemCount(glowup::CounterStore::kCoins), coins + 50);
}

TEST_F(ScreenLifeTest, TheShareSheetClosingIsHeardByTheEvolution) {
    open(sid::kHome);
    testsupport::LogLines log;
    services().hostEvents().postShareNotification();
    EXPECT_TRUE(log.any("share callback")) << log.text();
}

}  // namespace
