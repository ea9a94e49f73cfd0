/*
 * Reads screens of a booted game and compares the view with what the scene shows. The saved values
 * describe a game past its tutorial, in chapter 3, and are set before a scene is opened. The home
 * is checked for its buttons and its copy of the state, the street for its passers-by, and a tap
 * made from the view's own coordinates must have its effect in the game.
 */
#include "game/autoplay/screen_view.h"

#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/autoplay/bot_action.h"
#include "game/scenes/scene_router.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

namespace {

using glowup::autoplay::readScreen;
namespace sid = glowup::scene_id;

struct ScreenViewTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        game.store().setBool("tutorial_end", true);
        game.store().setBool("show_opening", true);
        game.store().setBool("show_opening_talk", true);
        game.store().setInt("current_story_no", 3);
        game.store().setInt("current_costume", 3);
        game.store().setBool("show_story3", true);
        game.manager().tutorialStep = -1;
    }
    void open(int id) {
        ASSERT_TRUE(glowup::scene_router::open(*game.app().game(), id, engine::Transition::none()));
        // Lets the scene come up before it is read.
        game.harness().advance(1.0);
    }
    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

TEST_F(ScreenViewTest, TheHomeShowsItsButtonsAndTheState) {
    open(sid::kHome);
    const auto view = readScreen(game.harness(), game.app());
    EXPECT_EQ(view.screen, "TopScene");
    EXPECT_FALSE(view.inTransition);
    EXPECT_FALSE(view.storyOnScreen);
    ASSERT_NE(view.find("btnOuting"), nullptr);
    EXPECT_EQ(view.find("btnHome"), nullptr) << "the home button of the home is dimmed and disabled";
    EXPECT_EQ(view.storeInt("current_story_no", 0), 3);
    EXPECT_EQ(view.stateInt("sceneId"), sid::kHome);
    const glowup::autoplay::Touchable* outing = view.find("btnOuting");
    // Compares pointers: both look-ups lead to the same entry of the view, so nothing else lies on
    // top of the button's centre.
    EXPECT_EQ(view.at(outing->centre()), outing);
}

TEST_F(ScreenViewTest, TheStreetShowsItsPassersByWithTheirKinds) {
    open(sid::kOuting);
    // Time for walkers to come out.
    game.harness().advance(6);
    const auto view = readScreen(game.harness(), game.app());
    EXPECT_EQ(view.screen, "OutsideScene");
    // Fatal on purpose: front() below may not be called on an empty list.
    ASSERT_FALSE(view.passersby.empty());
    for (const auto& p : view.passersby) {
        EXPECT_GE(p.kind, 1);
        EXPECT_LE(p.kind, 5);
        EXPECT_GT(p.tag, 4000);
    }
    // A tap on one talks to it.
    const int exp = game.store().getInt("exp", 0);
    const int coins = game.store().getInt("counter.game_money", 0);
    // The view is a snapshot, so the tap is made without letting time pass after the reading;
    // walkers would move away from the stored centre.
    glowup::autoplay::perform(game.harness(),
                              glowup::autoplay::BotAction::tap(view.passersby.front().centre(), "talk"));
    game.harness().advance(2);
    // A talk may raise either number, so one of the two is enough. Both were read before the tap.
    EXPECT_TRUE(game.store().getInt("exp", 0) > exp || game.store().getInt("counter.game_money", 0) > coins);
}

}  // namespace
