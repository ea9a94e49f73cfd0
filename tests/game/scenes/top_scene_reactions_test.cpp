/*
 * Tests how the heroine behaves on the home screen: the reactions she plays when tapped, her
 * balloon, her yawn when left alone, and the video button. The first tests call the plain rules
 * with numbers; the rest use a fixture that boots a game, fills the settings store and only then
 * opens the home, because the scene picks its entry from those values. The stored heroine_tap_time
 * is the state that taps and yawns share: both write it, and the idle minute is measured from it.
 */
#include "game/scenes/top_scene.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/core/clock.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/scene_router.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

namespace sid = glowup::scene_id;

// ---- the rules on their own ------------------------------------------------------

struct CountCase {
    int costume;
    int reactions;
};

// Costumes 10 and 11 are the two sides of the border: 12 reactions in the rows up to 10, 14 in
// those from 11 on.
TEST(HeroineReactions, TheEndingCostumesHaveTwoMore) {
    const CountCase cases[] = {{0, 12}, {1, 12}, {4, 12}, {10, 12}, {11, 14}, {12, 14}, {13, 14}};
    for (const CountCase& c : cases) {
        EXPECT_EQ(glowup::TopScene::reactionCount(c.costume), c.reactions) << "costume " << c.costume;
    }
}

struct DrawCase {
    const char* name;
    int frequency;
    int rateWhenZero;
    std::uint32_t draw;
    bool offered;
};

// The draw is taken modulo 100 and the video is offered when the result is below the rate, with
// rateWhenZero standing in for a frequency of 0. At rate 30 a draw of 129 becomes 29 and is
// offered, while 130 becomes 30 and is not. A frequency of -99 does not fall back to rateWhenZero:
// a draw of 0 would pass at 50, yet nothing is offered.
class VideoOfferDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(VideoOfferDraw, OffersBelowTheRate) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(glowup::videoOfferDrawn(c.frequency, c.rateWhenZero, c.draw), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, VideoOfferDraw,
    ::testing::Values(DrawCase{"ZeroMeansTheDefaultJustBelow", 0, 30, 129, true},
                      DrawCase{"ZeroMeansTheDefaultAtTheEdge", 0, 30, 130, false},
                      DrawCase{"AGivenRateWins", 80, 30, 79, true},
                      DrawCase{"NoAnswerYetNeverOffers", -99, 50, 0, false},
                      DrawCase{"AHundredAlwaysOffers", 100, 50, 0xffffffffu, true},
                      DrawCase{"TheWholeDrawRangeIsReducedModHundred", 5, 50, 4'000'000'004u, true}),
    [](const ::testing::TestParamInfo<DrawCase>& param) { return std::string(param.param.name); });

// ---- her reactions in the room ----------------------------------------------------------

struct HomeRoom : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // Puts the store and the manager into the state after the tutorial, then opens the home; the
    // order matters since the scene reads these values on entry. The show_story flag keeps the
    // chapter's story from starting, and a tap time of now starts the idle minute afresh. A test
    // that wants her idle has to overwrite heroine_tap_time after this call.
    glowup::TopScene& openHome(int costume) {
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", costume);
        store.setInt("current_costume", costume);
        store.setBool("show_story" + std::to_string(costume), true);
        store.setInt64("heroine_tap_time", now());
        game.manager().tutorialStep = -1;
        glowup::scene_router::open(*game.app().game(), glowup::scene_id::kHome, engine::Transition::none());
        game.harness().advanceFrames(2);
        // The cast is unchecked: it relies on the home being the first child of the running scene,
        // so the switch must have happened in the two frames above.
        return static_cast<glowup::TopScene&>(*game.harness().runningScene()->children().front());
    }
    std::int64_t now() { return game.harness().engine().clock().nowEpochSeconds(); }
    const engine::Value& settings() { return *game.app().game()->settings(); }
    // The line in her balloon, "" without one.
    static std::string balloonText(glowup::TopScene& home) {
        engine::Node* balloon = home.roomLayout()->childByTag(glowup::Common::kBalloonTag);
        if (balloon == nullptr) {
            return {};
        }
        for (engine::Node* child : balloon->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                return label->text();
            }
        }
        return {};
    }
    // Whether `line` is one of reaction `k`'s lines for `costume`.
    bool isLineOf(int costume, const std::string& k, const std::string& line) {
        for (const auto& [key, value] : settings()["heroine"][std::to_string(costume)][k].asMap()) {
            if (value.asString() == line) {
                return true;
            }
        }
        return false;
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

struct TapCase {
    const char* name;
    int costume;
};

class HeroineTap : public HomeRoom, public ::testing::WithParamInterface<TapCase> {};

// Taps thirty times and waits out each reaction before the next tap, because a tap that falls into
// a running reaction is not counted and the total would stay below 30. The reactions' movements
// are named by their number, which is why the name can be both parsed and used as the settings
// key.
TEST_P(HeroineTap, PlaysOneOfHerCostumesReactionsWithOneOfItsLines) {
    const TapCase& c = GetParam();
    glowup::TopScene& home = openHome(c.costume);
    engine::Armature* heroine = home.heroine();
    ASSERT_NE(heroine, nullptr);
    std::set<int> seen;
    for (int tap = 0; tap < 30; ++tap) {
        ASSERT_TRUE(game.harness().tapNode("heroineTapArea"));
        const std::string movement = heroine->animation().currentMovement();
        const int k = std::stoi(movement);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, glowup::TopScene::reactionCount(c.costume));
        seen.insert(k);
        const std::string line = balloonText(home);
        // A reaction may come without a balloon, so an empty line is let through.
        if (!line.empty()) {
            EXPECT_TRUE(isLineOf(c.costume, movement, line)) << line;
        }
        EXPECT_TRUE(home.isBusy());
        game.harness().advance(1.6);
    }
    EXPECT_EQ(game.store().getInt("heroine_tap_count", 0), 30);
    // The set is sorted, so its last element is the highest reaction seen; costume 12 has 14
    // reactions and must reach 13 or 14, while costume 4 skips this check.
    if (glowup::TopScene::reactionCount(c.costume) > 12) {
        EXPECT_GT(*seen.rbegin(), 12) << "the two extra reactions come up too";
    }
}

INSTANTIATE_TEST_SUITE_P(Costumes, HeroineTap,
                         ::testing::Values(TapCase{"Costume4", 4}, TapCase{"Costume12", 12}),
                         [](const ::testing::TestParamInfo<TapCase>& param) {
                             return std::string(param.param.name);
                         });

// Wherever she wanders in the room, her balloon stays on the screen, clear of
// the header bar and off her eyes (the corners of her walking area included).
TEST_F(HomeRoom, HerBalloonStaysOnTheScreenAndOffHerEyesWhereverSheStands) {
    for (const engine::Vec2 spot : {engine::Vec2{40, 200}, engine::Vec2{320, 450}, engine::Vec2{599, 200},
                                    engine::Vec2{599, 739}, engine::Vec2{40, 739}}) {
        glowup::TopScene& home = openHome(3);
        engine::Armature* she = home.heroine();
        ASSERT_NE(she, nullptr);
        // Her walk would carry her off the spot, so it is stopped first. After the position is set
        // by hand, applyDepth brings her size and draw order in line with it before the balloon is
        // placed.
        she->stopAllActions();
        she->setPosition(spot);
        glowup::TopScene::applyDepth(*she);
        home.yawnAction();
        const engine::Node* balloon = home.roomLayout()->childByTag(glowup::Common::kBalloonTag);
        ASSERT_NE(balloon, nullptr);
        ASSERT_NE(she->bone("eyes"), nullptr);
        const engine::Rect box = balloon->worldBoundingBox();
        const engine::Rect eyes = she->bone("eyes")->worldBoundingBox();
        const std::string where = "at " + std::to_string(spot.x) + ", " + std::to_string(spot.y);
        EXPECT_GE(box.minX(), 0) << where;
        EXPECT_LE(box.maxX(), 640) << where;
        EXPECT_GE(box.minY(), 0) << where;
        EXPECT_LE(box.maxY(), 1136) << where;
        // Boxes that only share an edge count as apart, because the comparisons include equality.
        const auto apart = [&box](const engine::Rect& other) {
            return box.maxX() <= other.minX() || other.maxX() <= box.minX() || box.maxY() <= other.minY() ||
                   other.maxY() <= box.minY();
        };
        EXPECT_TRUE(apart(eyes)) << where;
        // Nor under the header bar, which is drawn over the room.
        for (const engine::Node* part : home.hud().header().root()->children()) {
            if (part->isVisible()) {
                EXPECT_TRUE(apart(part->worldBoundingBox())) << where << ": under " << part->name();
            }
        }
        // Of the five spots only (599, 739) meets both conditions, so a single picture is taken.
        if (spot.x > 320 && spot.y > 700) {
            game.harness().advanceFrames(1);
            ASSERT_TRUE(
                game.harness().screenshot(testsupport::showcaseFile("top_scene_balloon_at_the_edge.png")));
        }
    }
}

TEST_F(HomeRoom, ATapWhileSheReactsIsIgnoredAndUncountedAndSheWandersOnAfterwards) {
    glowup::TopScene& home = openHome(4);
    engine::Armature* heroine = home.heroine();
    ASSERT_TRUE(game.harness().tapNode("heroineTapArea"));
    const std::string first = heroine->animation().currentMovement();
    const std::string line = balloonText(home);
    EXPECT_EQ(game.store().getInt("heroine_tap_count", 0), 1);
    EXPECT_EQ(game.store().getInt("heroine_tap_time", 0), static_cast<int>(now()));
    ASSERT_TRUE(game.harness().screenshot(testsupport::showcaseFile("top_scene_balloon.png")));

    game.harness().advance(0.5);
    ASSERT_TRUE(game.harness().tapNode("heroineTapArea"));
    EXPECT_EQ(heroine->animation().currentMovement(), first);
    EXPECT_EQ(balloonText(home), line);
    EXPECT_EQ(game.store().getInt("heroine_tap_count", 0), 1);

    // 1.1 s more makes 1.6 s since the first tap, enough for the reaction to end and the balloon
    // to go.
    game.harness().advance(1.1);
    EXPECT_FALSE(home.isBusy());
    EXPECT_EQ(home.roomLayout()->childByTag(glowup::Common::kBalloonTag), nullptr);
    EXPECT_EQ(heroine->animation().currentMovement(), "walk");
}

TEST_F(HomeRoom, TapTimesPast2038AreStoredWholeAndSheStaysAwake) {
    // 2040-01-01 00:00:00 UTC: beyond the int range.
    game.harness().setClock(2'208'988'800);
    // The clock is set before this because openHome stores now() as the last tap. 2208988800 is
    // above 2147483647, the largest 32-bit int; cut to 32 bits it would read as -2085978496.
    glowup::TopScene& home = openHome(4);
    ASSERT_TRUE(game.harness().tapNode("heroineTapArea"));
    EXPECT_EQ(game.store().getInt64("heroine_tap_time", 0), now());
    // A time that wrapped negative would look long past: no yawn after her walk.
    game.harness().advance(1.7);
    for (int step = 0; step < 100; ++step) {
        game.harness().advance(0.1);
        ASSERT_NE(home.heroine()->animation().currentMovement(), "yawn") << step;
    }
    // 1.7 s and a hundred steps of 0.1 s make 11.7 s, or 11 whole seconds, since the tap; a yawn
    // in between would have written a newer time.
    EXPECT_EQ(game.store().getInt64("heroine_tap_time", 0), now() - 11);
}

TEST_F(HomeRoom, AfterAnIdleMinuteSheYawnsAtTheEndOfHerWalkAndTheNextYawnNeedsAnotherMinute) {
    glowup::TopScene& home = openHome(4);
    engine::Armature* heroine = home.heroine();
    // 61 seconds back is just past the idle minute. It is written after openHome, which has stored
    // now() itself.
    game.store().setInt("heroine_tap_time", static_cast<int>(now() - 61));
    // Her first walk lasts at most 7.9 s.
    bool yawned = false;
    for (int step = 0; step < 100 && !yawned; ++step) {
        game.harness().advance(0.1);
        yawned = heroine->animation().currentMovement() == "yawn";
    }
    ASSERT_TRUE(yawned);
    EXPECT_TRUE(home.isBusy());
    // The yawn takes its line from reaction 0, outside the range that taps play, as those start at
    // 1.
    EXPECT_EQ(balloonText(home), settings()["heroine"]["4"]["0"]["1"].asString());
    // The yawn restarts the idle minute by storing the present time, so the 41.6 s that follow
    // stay below sixty and must pass without another.
    EXPECT_EQ(game.store().getInt("heroine_tap_time", 0), static_cast<int>(now()));

    // Walks and rests for the next forty seconds, no yawn among them.
    game.harness().advance(1.6);
    EXPECT_FALSE(home.isBusy());
    for (int step = 0; step < 400; ++step) {
        game.harness().advance(0.1);
        ASSERT_NE(heroine->animation().currentMovement(), "yawn") << "at " << step;
    }
}

TEST_F(HomeRoom, TheVideoButtonFadesInAndGoesAtTheFirstTouch) {
    glowup::TopScene& home = openHome(4);
    home.showMovieButton();
    engine::Node* button = home.roomLayout()->childByTag(glowup::TopScene::kMovieButtonTag);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->opacity(), 0);
    EXPECT_EQ(button->position(), (engine::Vec2{240, 1136 - 650}));
    // 1136 - 650 is 486, so the button's draw order is 1200 - 486 = 714. The heroine's depth
    // follows the same rule, so which of the two is in front depends on where she stands.
    EXPECT_EQ(button->zOrder(), 1200 - (1136 - 650));
    game.harness().advance(0.35);
    EXPECT_EQ(button->opacity(), 255);

    testsupport::LogLines log;
    game.audio().clear();
    ASSERT_TRUE(game.harness().tapNode(glowup::TopScene::kMovieButtonName));
    EXPECT_EQ(game.audio().effectPathsPlayed().size(), 1u) << "the button's sound";
    game.harness().advance(0.3);
    EXPECT_EQ(home.roomLayout()->childByTag(glowup::TopScene::kMovieButtonTag), nullptr);
    // No video is ready in the test host: no dialog is asked for.
    EXPECT_FALSE(log.any("movie dialog")) << log.text();
}

}  // namespace
