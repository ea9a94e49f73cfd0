/*
 * Follows the heart animations step by step by advancing the clock to chosen moments. Every test
 * stores a heart count and opens the home through the scene router; three then start an animation
 * by a tap or a direct call, and the last looks at the frame on the tab bar. Frames, opacity,
 * scale and sound are compared with what the store holds at that moment, because spending writes
 * the count late and refilling writes it at once.
 */
#include "game/scenes/hud/hearts.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/core/plist.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/panel.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/scene_router.h"
#include "game/scenes/top_scene.h"
#include "support/booted_game.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using glowup::Hearts;
namespace sid = glowup::scene_id;

// The file the built sound table gives an effect id.
std::string soundFile(int id) {
    // Read once and kept for later calls. GLOWUP_TEST_ASSETS has to be a string literal for the
    // two parts of the path to join.
    static const engine::Value table = engine::readPlistFile(GLOWUP_TEST_ASSETS "/sounds.plist").value;
    return table[std::to_string(id)].asString();
}

struct HeartAnimations : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // The store is filled before the router opens the home. The reference belongs to the running
    // scene and is not to be kept past a change of scene.
    glowup::TopScene& openHome(int hearts) {
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", 3);
        store.setInt("current_costume", 3);
        store.setBool("show_story3", true);
        store.setInt("life_count", hearts);
        store.setInt("life_countdown_sec", 40);
        game.manager().tutorialStep = -1;
        glowup::scene_router::open(*game.app().game(), glowup::scene_id::kHome, engine::Transition::none());
        game.harness().advanceFrames(2);
        return static_cast<glowup::TopScene&>(*game.harness().runningScene()->children().front());
    }
    bool played(int id) {
        for (const std::string& path : game.audio().effectPathsPlayed()) {
            if (path.find(soundFile(id)) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The full hearts (tags 1..5) of a frame over the heroine.
    static std::vector<engine::Node*> fullHearts(const engine::Node& frame) {
        std::vector<engine::Node*> hearts;
        // Asks tag by tag, so the result is in slot order whatever the order of the children, and
        // a gap is left out rather than returned as null.
        for (int tag = 1; tag <= 5; ++tag) {
            if (engine::Node* heart = frame.childByTag(tag)) {
                hearts.push_back(heart);
            }
        }
        return hearts;
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

TEST_F(HeartAnimations, TheOutingButtonSpendsTheLastHeartOverHerHeadAndClosesTheIrisIntoTheOuting) {
    glowup::TopScene& home = openHome(3);
    engine::Armature* heroine = home.heroine();
    ASSERT_NE(heroine, nullptr);
    ASSERT_TRUE(game.harness().tapNode("btnOuting"));
    // She walks to the middle first (0.8 s).
    game.harness().advance(0.85);
    engine::Node* frame = home.roomLayout()->childByName(Hearts::kSpendFrameName);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(heroine->animation().currentMovement(), "outing");
    EXPECT_EQ(frame->zOrder(), Hearts::kHeroineFrameZ);
    // The frame is placed at her own x, 55 below the top of her content height.
    EXPECT_EQ(frame->position(), (engine::Vec2{heroine->position().x,
                                               heroine->position().y + heroine->contentSize().height - 55}));
    EXPECT_EQ(frame->childCount(), 5u + 3u) << "five slots and three hearts";
    ASSERT_EQ(fullHearts(*frame).size(), 3u);
    // Hearts stand 39 apart from x 35, so the third, index 2, is at 113.
    EXPECT_EQ(fullHearts(*frame).back()->position(), (engine::Vec2{39 * 2 + 35, 60}));

    game.audio().clear();
    game.harness().advance(0.8);
    EXPECT_TRUE(played(28));
    EXPECT_EQ(game.store().getInt("life_count", -1), 3) << "spent once the heart has gone";
    // Taken now, while the heart is still in the frame: with three hearts stored, tag 3 is the one
    // to go.
    engine::Node* going = frame->childByTag(3);
    game.harness().advance(0.45);
    // It swells as it fades, and the count in the store has dropped by the check 0.3 s later.
    EXPECT_LT(going->opacity(), 40);
    EXPECT_GT(going->scaleX(), 1.7f);
    game.harness().advance(0.3);
    EXPECT_EQ(game.store().getInt("life_count", -1), 2);

    // The iris takes every touch while it closes.
    auto* iris = dynamic_cast<engine::ui::Panel*>(home.childByName(Hearts::kIrisName));
    ASSERT_NE(iris, nullptr);
    EXPECT_TRUE(iris->isTouchEnabled());
    EXPECT_EQ(iris->zOrder(), Hearts::kIrisZ);
    // Closed on the room, just before its bounce.
    game.harness().advance(0.7);
    ASSERT_TRUE(game.harness().screenshot(testsupport::showcaseFile("hearts_iris.png")));
    game.harness().advance(0.1 + 0.5);
    EXPECT_EQ(game.manager().sceneId, sid::kOuting);
    EXPECT_EQ(game.screenType(), "glowup::OutsideScene");
}

TEST_F(HeartAnimations, AReplayThatEvolvedShowsFiveHeartsAndSpendsNone) {
    glowup::TopScene& home = openHome(1);
    // Set once the home is open and just before the animation, which then draws five hearts
    // although only one is stored.
    game.manager().replayEvolved = 4;
    home.hearts().lifeAnimation();
    game.harness().advanceFrames(1);
    engine::Node* frame = home.roomLayout()->childByName(Hearts::kSpendFrameName);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(fullHearts(*frame).size(), 5u);
    game.harness().advance(1.6);
    EXPECT_EQ(game.store().getInt("life_count", -1), 1);
    // The iris still closes; only the spending is left out.
    EXPECT_NE(home.childByName(Hearts::kIrisName), nullptr);
}

TEST_F(HeartAnimations, TheRefillStoresFiveAtOnceAndOnlyShowsTheMissingOnesFillingUp) {
    glowup::TopScene& home = openHome(2);
    game.store().setBool("not_life_show_movie", true);
    const bool ticking = home.hearts().isCountingDown();
    home.hearts().lifeCureAnimation();
    // No frame has run since the call, so the new count is stored by the call itself and does not
    // wait for the animation.
    EXPECT_EQ(game.store().getInt("life_count", -1), 5);
    EXPECT_FALSE(game.store().getBool("not_life_show_movie", true));
    EXPECT_EQ(home.hearts().isCountingDown(), ticking) << "the item stops the countdown itself";

    engine::Node* frame = home.childByName(Hearts::kCureFrameName);
    ASSERT_NE(frame, nullptr);
    const std::vector<engine::Node*> hearts = fullHearts(*frame);
    ASSERT_EQ(hearts.size(), 5u);
    EXPECT_EQ(frame->position(),
              (engine::Vec2{home.heroine()->position().x, home.heroine()->position().y + 260}));
    EXPECT_EQ(hearts[0]->opacity(), 255);
    EXPECT_EQ(hearts[1]->opacity(), 255);
    // Index j is tag j + 1. The two hearts already owned are opaque from the start; the other
    // three wait at 0.
    for (int j = 2; j < 5; ++j) {
        EXPECT_EQ(hearts[j]->opacity(), 0) << "heart " << j + 1;
    }
    // Heart 3 starts at 0.2 s, heart 5 at 0.4 s, each large and fading in.
    game.harness().advance(0.3);
    EXPECT_GT(hearts[2]->opacity(), 0);
    EXPECT_GT(hearts[2]->scaleX(), 1.0f);
    EXPECT_EQ(hearts[4]->opacity(), 0);
    game.harness().advance(0.5);
    for (engine::Node* heart : hearts) {
        EXPECT_EQ(heart->opacity(), 255);
        EXPECT_FLOAT_EQ(heart->scaleX(), 1.0f);
    }
    ASSERT_TRUE(game.harness().screenshot(testsupport::showcaseFile("hearts_refill.png")));
    game.harness().advance(0.9);
    // 1.7 s after the refill the frame is still up; 0.3 s later it has to be gone.
    EXPECT_NE(home.childByName(Hearts::kCureFrameName), nullptr);
    game.harness().advance(0.3);
    EXPECT_EQ(home.childByName(Hearts::kCureFrameName), nullptr) << "gone a second after the fifth";
}

TEST_F(HeartAnimations, TheTabBarFrameSitsOnTheTabBarWithItsHeartsAndCountdown) {
    glowup::TopScene& home = openHome(3);
    // Long enough for the first tick, half a second in, which puts up the countdown text.
    game.harness().advance(0.6);
    engine::Node* frame = home.hearts().frame();
    ASSERT_NE(frame, nullptr);
    engine::Node* bar = home.childByTag(glowup::Common::kTabBarTag);
    EXPECT_EQ(frame->parent(), bar);
    // With the anchor at the middle of its lower edge, the frame stands on top of the bar at this
    // height.
    EXPECT_EQ(frame->position(), (engine::Vec2{245, bar->contentSize().height}));
    EXPECT_EQ(frame->anchor(), (engine::Vec2{0.5f, 0}));
    for (int i = 0; i < 3; ++i) {
        engine::Node* heart = frame->childByTag(i + 1);
        ASSERT_NE(heart, nullptr);
        EXPECT_EQ(heart->position(), (engine::Vec2{33.0f * i + 28, 53}));
        EXPECT_FLOAT_EQ(heart->scaleX(), 0.82832f);
    }
    ASSERT_TRUE(game.harness().screenshot(testsupport::showcaseFile("hearts_tab_bar.png")));
}

}  // namespace
