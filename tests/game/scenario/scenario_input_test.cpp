/*
 * These tests send taps to a home screen and check who gets them: the room, where the heroine
 * walks, an open dialog, or the tutorial. HomeTap builds a room with a heroine and a tab bar and
 * reports whether one tap made her walk. TutorialTap runs one tap for each row of a table of steps
 * and compares the resulting step, speech, scene and pointer arrow. Both turn on the screen's
 * touch handling themselves and let the clock run after a tap, because its effects take time.
 * Notification observers are keyed by the test object and removed before their counters go out of
 * scope.
 */
#include "engine/anim/armature.h"
#include "engine/event/notification_center.h"
#include "game/app/game_manager.h"
#include "game/scenario/tutorial.h"
#include "story_game.h"

#include <gtest/gtest.h>

namespace {

using storytest::StoryTest;
namespace scene_id = glowup::scene_id;

// The base SetUp comes first because it launches the game that open needs. The screen owns the
// heroine and the tab bar, so both pointers last only as long as that screen is running.
struct HomeTap : StoryTest {
    void SetUp() override {
        StoryTest::SetUp();
        screen = &static_cast<storytest::ProbeScreen&>(open(scene_id::kHome));
        heroine = storytest::addHeroine(*screen, {320, 478});
        auto tabBar = std::make_unique<engine::Node>();
        tabBar->setContentSize({640, 124});
        screen->addChild(std::move(tabBar), 10, glowup::Common::kTabBarTag);
        screen->addTouchEvent(0);
        game.harness().advanceFrames(1);
    }
    // A tap whose walking height (the tap's height less 30) is `walkY`.
    bool walksForTapAt(float walkY) {
        // Putting her back at x 320 makes calls independent: she can be at 200 afterwards only if
        // this tap moved her. The 1.3 s leave time for the walk to finish, since a walk still
        // under way would count as none.
        heroine->setPosition(320, 478);
        game.harness().tap({200, walkY + 30});
        game.harness().advance(1.3);
        return heroine->position().x == 200;
    }
    storytest::ProbeScreen* screen = nullptr;
    engine::Armature* heroine = nullptr;
};

// The lower limit is exact: 124 + 100 = 224 is walked to and 223 is refused. The upper limit is
// only bracketed, with 750 accepted and 760 refused. An accepted walk must also end in the "stand"
// movement.
TEST_F(HomeTap, TheHeroineWalksOnlyBetweenTheTabBarAndTheBackWall) {
    struct Case {
        float walkY;
        bool walks;
    };
    // The tab bar is 124 high: she keeps 100 above it.
    for (const Case c : {Case{760, false}, Case{750, true}, Case{224, true}, Case{223, false}}) {
        EXPECT_EQ(walksForTapAt(c.walkY), c.walks) << "walk height " << c.walkY;
        if (c.walks) {
            EXPECT_FLOAT_EQ(heroine->position().y, c.walkY);
            EXPECT_EQ(heroine->animation().currentMovement(), "stand");
        }
    }
}

// The swallow flag costs exactly one tap: the first does not move her but clears the flag, and the
// same tap then works. The busy flag is tried last, on a heroine already shown able to walk.
TEST_F(HomeTap, ASwallowedTapOnlyClearsTheFlagAndABusyHeroineStays) {
    screen->flags().swallow = true;
    EXPECT_FALSE(walksForTapAt(500));
    EXPECT_FALSE(screen->flags().swallow);
    EXPECT_TRUE(walksForTapAt(500));

    screen->flags().heroineBusy = true;
    EXPECT_FALSE(walksForTapAt(500));
}

TEST_F(HomeTap, StandingStillAfterAWalkAsksTheRoomForItsNextMove) {
    int asked = 0;
    game.harness().engine().notifications().addObserver(this, "call_move_animation",
                                                        [&asked](const engine::Value&) { ++asked; });
    ASSERT_TRUE(walksForTapAt(500));
    // Waiting past the longest possible pause makes the result independent of which length is
    // picked.
    game.harness().advance(7.0);  // the wait is 2.0 to 6.9 s
    // The observer holds a reference to the local counter, so it has to go before the test
    // returns.
    game.harness().engine().notifications().removeAllObservers(this);
    EXPECT_EQ(asked, 1);
}

TEST_F(HomeTap, DialogsComeBeforeTheRoomInTheTapOrder) {
    auto message = std::make_unique<engine::Node>();
    engine::Node* shown = screen->addChild(std::move(message), 15);
    // The tap is expected to destroy the dialog, so its end is checked through this weak handle
    // and not through the raw pointer, which would dangle.
    const std::weak_ptr<const void> alive = shown->lifetime();
    screen->flags().modalDialog = true;
    screen->flags().modalDialogNode.reset(shown);
    game.manager().tutorialStep = 5;
    screen->initArrow();
    EXPECT_FALSE(walksForTapAt(500));
    EXPECT_TRUE(alive.expired());
    ASSERT_NE(screen->tutorialArrow(), nullptr);
    EXPECT_FLOAT_EQ(screen->tutorialArrow()->position().x, 90);
    EXPECT_FLOAT_EQ(screen->tutorialArrow()->position().y, 150);
    EXPECT_FALSE(screen->flags().modalDialog);  // cleared 0.1 s later
}

// What a background tap does at each tutorial step.
struct StepCase {
    int step;
    // NextSpeech moves one step on and shows a speech; Closed removes the speech and leaves input
    // off; Scenario starts scenario 2; Home switches to the top screen; Nothing leaves step and
    // speech as they were; Ends stores the tutorial as finished and resets the step to 0.
    enum class Then { NextSpeech, Closed, Scenario, Home, Nothing, Ends } then;
    // The pointer arrow's position after the tap; y < 0 means no arrow.
    engine::Vec2 arrow;
};

class TutorialTap : public StoryTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TutorialTap, DoesWhatTheStepNeeds) {
    const StepCase& c = GetParam();
    glowup::Common& screen = open(scene_id::kHome);
    game.manager().isTutorialActive = true;
    // The stored step decides what the tap does, while the argument of createTutorialDialog picks
    // the speech, so the test keeps the two equal.
    game.manager().tutorialStep = c.step;
    screen.createTutorialDialog(c.step);
    screen.addTouchEvent(0);
    int enemies = 0;
    game.harness().engine().notifications().addObserver(this, "call_enemy",
                                                        [&enemies](const engine::Value&) { ++enemies; });
    game.harness().advance(0.2);
    tapBackground();
    game.harness().advance(0.2);
    game.harness().engine().notifications().removeAllObservers(this);

    using Then = StepCase::Then;
    // The speech is read after the tap because a step may have removed or replaced it.
    engine::Node* speech = screen.tutorial().dialog();
    switch (c.then) {
        case Then::NextSpeech:
            EXPECT_EQ(game.manager().tutorialStep, c.step + 1);
            ASSERT_NE(speech, nullptr);
            EXPECT_TRUE(screen.hasTouchEvent());
            break;
        case Then::Closed:
            EXPECT_EQ(speech, nullptr);
            EXPECT_FALSE(screen.hasTouchEvent());
            // Of the steps that close their speech, only 10 and 11 call the enemy, and just once;
            // for steps 2, 4, 5 and 14 the count must stay 0.
            EXPECT_EQ(enemies, c.step == 10 || c.step == 11 ? 1 : 0);
            break;
        case Then::Scenario:
            EXPECT_FALSE(game.manager().isTutorialActive);
            EXPECT_EQ(screen.scenario().scenarioId, 2u);
            EXPECT_EQ(game.store().getInt("play_bgm_id", 0), 2);
            break;
        case Then::Home:
            EXPECT_FALSE(game.manager().isTutorialActive);
            EXPECT_EQ(game.manager().sceneId, scene_id::kHome);
            game.harness().advance(1.0);
            EXPECT_EQ(game.screenType(), "glowup::TopScene");
            break;
        case Then::Nothing:
            EXPECT_EQ(game.manager().tutorialStep, c.step);
            EXPECT_NE(speech, nullptr);
            break;
        case Then::Ends:
            EXPECT_TRUE(game.store().getBool("tutorial_end", false));
            EXPECT_TRUE(game.store().getBool("costume_tutorial_end", false));
            EXPECT_EQ(game.manager().tutorialStep, 0);
            EXPECT_FALSE(game.manager().isTutorialActive);
            break;
    }
    // The switch to the top screen has replaced the probe, so the screen reference must not be
    // used for the arrow check below.
    if (c.then == Then::Home) {
        return;
    }
    engine::Armature* arrow = screen.tutorialArrow();
    if (c.arrow.y < 0) {
        EXPECT_EQ(arrow, nullptr);
    } else {
        ASSERT_NE(arrow, nullptr);
        EXPECT_FLOAT_EQ(arrow->position().x, c.arrow.x);
        EXPECT_FLOAT_EQ(arrow->position().y, c.arrow.y);
    }
}

using Then = StepCase::Then;
constexpr engine::Vec2 kNoArrow{0, -1};
// Arrow positions are in stage coordinates with y upwards, so 1136 - 50 = 1086 lies near the top
// and 150 near the bottom. A new step needs a row here, and a new kind of outcome also needs a
// case in the switch above.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialTap,
    ::testing::Values(StepCase{1, Then::NextSpeech, kNoArrow}, StepCase{2, Then::Closed, {400, 150}},
                      StepCase{3, Then::NextSpeech, kNoArrow}, StepCase{4, Then::Closed, {170, 1136 - 50}},
                      StepCase{5, Then::Closed, {620, 250}}, StepCase{6, Then::Scenario, kNoArrow},
                      StepCase{7, Then::Nothing, kNoArrow}, StepCase{8, Then::Nothing, kNoArrow},
                      StepCase{9, Then::NextSpeech, kNoArrow}, StepCase{10, Then::Closed, kNoArrow},
                      StepCase{11, Then::Closed, kNoArrow}, StepCase{12, Then::NextSpeech, kNoArrow},
                      StepCase{13, Then::Home, kNoArrow}, StepCase{14, Then::Closed, {170, 1136 - 50}},
                      StepCase{15, Then::NextSpeech, kNoArrow}, StepCase{16, Then::Ends, kNoArrow}),
    [](const ::testing::TestParamInfo<StepCase>& param) {
        return "Step" + std::to_string(param.param.step);
    });

// The current step is 3 while the speech asked for is 6, so a function that took its text from the
// current step, or stored its argument as the step, would fail here.
TEST_F(StoryTest, TheSpeechOfAStepIsShownWithoutMovingTheStep) {
    glowup::Common& screen = open(scene_id::kHome);
    game.manager().tutorialStep = 3;
    screen.createTutorialDialog(6);
    engine::Node* speech = screen.tutorial().dialog();
    ASSERT_NE(speech, nullptr);
    auto* text = dynamic_cast<engine::Label*>(speech->findByTag(glowup::Tutorial::kTextTag));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "説明6");
    EXPECT_EQ(game.manager().tutorialStep, 3);
    EXPECT_EQ(speech->zOrder(), 25);
}

}  // namespace
