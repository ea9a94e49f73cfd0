/*
 * Tests what the home screen does on entry and how it goes on from there. The table test feeds
 * HomeFacts to chooseHomeEntry and chooseHomeOffer, which pick the next step and the one offer
 * without a scene. The booted tests put their state into the settings store and the game manager,
 * open the home through the router, and check the scene, the store and the host's records. State
 * has to come first and openHome second, as the entry runs within the two frames that openHome
 * steps; later effects need time advanced by hand.
 */
#include "game/scenes/top_scene.h"
#include "game/dialogs/evolution_flash.h"

#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenario/scenario_state.h"
#include "game/scenes/scene_router.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/showcase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using glowup::HomeEntry;
using glowup::HomeFacts;
using glowup::HomeOffer;

// ---- the entry rules on their own --------------------------------------------

struct EntryCase {
    const char* name;
    HomeFacts facts;
    HomeEntry entry;
    HomeOffer offer;
};

// The state with the tutorial, the opening talk and the chapter's story all behind her. Rows start
// from it and change only the facts they are about, whereas a default HomeFacts stands for a fresh
// game.
HomeFacts afterTutorial() {
    HomeFacts f;
    f.tutorialOver = true;
    f.tutorialStep = -1;
    f.openingTalkPlayed = true;
    f.chapterStoryPlayed = true;
    return f;
}

template <typename Edit>
HomeFacts with(HomeFacts f, Edit edit) {
    // f is the function's own copy, so a row can change it within one expression and no other row
    // sees the change.
    edit(f);
    return f;
}

class HomeEntryRule : public ::testing::TestWithParam<EntryCase> {};

TEST_P(HomeEntryRule, ChoosesOneOfferAndOneNextStep) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(glowup::chooseHomeEntry(c.facts), c.entry);
    EXPECT_EQ(glowup::chooseHomeOffer(c.facts), c.offer);
}

// The rows pin down the precedence. Evolution beats the tutorial and the offers, and the clear
// dialog beats the video after an outing. Step 5 gives its speech only while the tutorial is
// active, but step 9 resumes without that flag. A chapter story still to play does not rule out an
// offer: ChapterStory comes with VideoButtonChance.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomeEntryRule,
    ::testing::Values(EntryCase{"FreshHomePlaysTheOpeningTalk", HomeFacts{}, HomeEntry::OpeningTalk,
                                HomeOffer::None},
                      EntryCase{"TutorialStepFiveShowsItsSpeech",
                                with(HomeFacts{},
                                     [](HomeFacts& f) {
                                         f.tutorialActive = true;
                                         f.tutorialStep = 5;
                                         f.openingTalkPlayed = true;
                                     }),
                                HomeEntry::TutorialSpeech, HomeOffer::None},
                      EntryCase{"StepFiveWithTheTutorialOffIsNoSpeech",
                                with(afterTutorial(), [](HomeFacts& f) { f.tutorialStep = 5; }),
                                HomeEntry::TapsOnly, HomeOffer::VideoButtonChance},
                      EntryCase{"StepNineResumesAfterARestartWithoutTheTutorialMode",
                                with(HomeFacts{}, [](HomeFacts& f) { f.tutorialStep = 9; }),
                                HomeEntry::TalkAfterFirstEvolution, HomeOffer::None},
                      EntryCase{"StepThirteenTalksBeforeTheCloset",
                                with(HomeFacts{},
                                     [](HomeFacts& f) {
                                         f.tutorialActive = true;
                                         f.tutorialStep = 13;
                                         f.openingTalkPlayed = true;
                                     }),
                                HomeEntry::TalkBeforeCloset, HomeOffer::None},
                      EntryCase{"ReadyToEvolveBeatsTheTutorialAndTheVideos",
                                with(afterTutorial(),
                                     [](HomeFacts& f) {
                                         // The outing and the active step 5 are set too, so the
                                         // row passes only if readiness to evolve wins over both.
                                         f.readyToEvolve = true;
                                         f.backFromOuting = true;
                                         f.tutorialActive = true;
                                         f.tutorialStep = 5;
                                     }),
                                HomeEntry::Evolution, HomeOffer::None},
                      EntryCase{"ChapterNotPlayedYetPlaysItsStory",
                                with(afterTutorial(), [](HomeFacts& f) { f.chapterStoryPlayed = false; }),
                                HomeEntry::ChapterStory, HomeOffer::VideoButtonChance},
                      EntryCase{"TheClearDialogLeavesNoRoomForAVideo",
                                with(afterTutorial(),
                                     [](HomeFacts& f) {
                                         f.clearDialogDue = true;
                                         f.backFromOuting = true;
                                     }),
                                HomeEntry::TapsOnly, HomeOffer::ClearDialog},
                      EntryCase{"BackFromAnOutingMayOfferAVideo",
                                with(afterTutorial(), [](HomeFacts& f) { f.backFromOuting = true; }),
                                HomeEntry::TapsOnly, HomeOffer::ReturnVideoChance}),
    [](const ::testing::TestParamInfo<EntryCase>& param) { return std::string(param.param.name); });

// ---- the screen in the booted game -----------------------------------------------

struct TopSceneTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    glowup::Game& services() { return *game.app().game(); }
    // Opens the home as a scene switch does, and steps until its entry ran.
    glowup::TopScene& openHome() {
        // The reference returned below is to the scene running now; a test that opens the home
        // twice must go on with the second one.
        glowup::scene_router::open(services(), glowup::scene_id::kHome, engine::Transition::none());
        game.harness().advanceFrames(2);
        return static_cast<glowup::TopScene&>(*game.harness().runningScene()->children().front());
    }
    // Has to run before openHome, since the entry reads these values. Story and costume get the
    // same chapter number, and the chapter's story is marked as played; a test that wants the
    // story to start must clear show_story again.
    void finishTutorial(int chapter) {
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", chapter);
        store.setInt("current_costume", chapter);
        store.setBool("show_story" + std::to_string(chapter), true);
        game.manager().tutorialStep = -1;
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

TEST_F(TopSceneTest, AFreshHomeStartsTheOpeningTalkWithThePlainHeroineStandingStill) {
    glowup::TopScene& home = openHome();
    EXPECT_EQ(home.scenario().scenarioId, 1u);
    ASSERT_NE(home.roomLayout(), nullptr);
    EXPECT_EQ(home.roomLayout()->name(), "home");
    EXPECT_FLOAT_EQ(home.roomLayout()->position().y, 1136.0f);

    engine::Armature* heroine = home.heroine();
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->armatureName(), "Chara00");
    EXPECT_EQ(heroine->position(), (engine::Vec2{320, 478}));
    // Nearer the front the lower she stands.
    EXPECT_EQ(heroine->zOrder(), 1200 - 478);
    // 478 / 5400 is about 0.089, so she is drawn at about 0.911 of her full height; the higher up
    // the floor she stands, the smaller she gets.
    EXPECT_FLOAT_EQ(heroine->scaleY(), 1 - 478.0f / 5400);
    game.harness().advance(3);
    EXPECT_EQ(heroine->position(), (engine::Vec2{320, 478})) << "she does not wander in the tutorial";
}

struct TutorialEntryCase {
    const char* name;
    int step;
    bool active;
    unsigned scenario;  // 0: none
    bool speech;
};

class TopSceneTutorialEntry : public TopSceneTest, public ::testing::WithParamInterface<TutorialEntryCase> {};

// tutorial_end is not set here, so the tutorial still counts as unfinished. Step 9 comes with the
// active flag off, as after a restart, and must still start scenario 3.
TEST_P(TopSceneTutorialEntry, PicksUpTheTutorialWhereItStands) {
    const TutorialEntryCase& c = GetParam();
    game.store().setBool("show_opening_talk", true);
    game.store().setInt("current_costume", 1);
    game.manager().tutorialStep = c.step;
    game.manager().isTutorialActive = c.active;
    glowup::TopScene& home = openHome();
    EXPECT_EQ(home.scenario().scenarioId, c.scenario);
    EXPECT_EQ(home.childByName("tutorialDialog") != nullptr, c.speech);
    if (c.speech) {
        // Taps come back a second after the speech appears.
        EXPECT_FALSE(home.hasTouchEvent());
        game.harness().advance(1.1);
        EXPECT_TRUE(home.hasTouchEvent());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, TopSceneTutorialEntry,
                         ::testing::Values(TutorialEntryCase{"StepFive", 5, true, 0, true},
                                           TutorialEntryCase{"StepNine", 9, false, 3, false},
                                           TutorialEntryCase{"StepThirteen", 13, true, 5, false}),
                         [](const ::testing::TestParamInfo<TutorialEntryCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(TopSceneTest, AChapterNotYetPlayedStartsItsStoryAndOnePlayedOnlyListensForTaps) {
    finishTutorial(3);
    // finishTutorial has just marked chapter 3 as played; this takes it back so that its story,
    // scenario 7, is due.
    game.store().setBool("show_story3", false);
    EXPECT_EQ(openHome().scenario().scenarioId, 7u);

    game.store().setBool("show_story3", true);
    glowup::TopScene& again = openHome();
    EXPECT_EQ(again.scenario().scenarioId, 0u);
    game.harness().advance(0.6);
    EXPECT_TRUE(again.hasTouchEvent());
}

TEST_F(TopSceneTest, AfterTheTutorialSheWandersOverTheFloorInHerCostume) {
    finishTutorial(4);
    glowup::TopScene& home = openHome();
    engine::Armature* heroine = home.heroine();
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->armatureName(), "Chara04");
    game.harness().advance(0.5);
    EXPECT_EQ(heroine->animation().currentMovement(), "walk");
    // Several walks and rests: she always stays on the floor, and her depth
    // follows her.
    for (int i = 0; i < 40; ++i) {
        // Forty steps of half a second cover twenty seconds, sampled along the way so that a walk
        // leaving the floor is caught in progress.
        game.harness().advance(0.5);
        const engine::Vec2 at = heroine->position();
        ASSERT_GE(at.x, 40.0f);
        ASSERT_LE(at.x, 599.0f);
        ASSERT_GE(at.y, 200.0f);
        ASSERT_LE(at.y, 739.0f);
        // Her y can be fractional on the way, so the depth may be off by a rounding: at y 300.6
        // the exact value is 899.4, and both 899 and 900 pass.
        ASSERT_NEAR(heroine->zOrder(), 1200 - at.y, 1.0);
    }
    // Standing still would meet all the bounds above, so this makes sure she really went
    // somewhere.
    EXPECT_NE(heroine->position(), (engine::Vec2{320, 478}));
}

// Ready on entry: the bookkeeping at once, the flash hides her change, the
// evolution dialog opens behind it, and a tap on it starts the new chapter.
TEST_F(TopSceneTest, ReadyToEvolveSheEvolvesOnEntryAndTheNewChapterFollows) {
    finishTutorial(2);
    // 60 points are enough for chapter 2 to be ready to evolve, and they have to be stored before
    // the home opens.
    game.store().setInt("exp", 60);
    glowup::TopScene& home = openHome();
    // Halfway through the flash: chapter, costume and exp are already stored, but the new story
    // must not have started behind it.
    game.harness().advance(1.5);
    EXPECT_EQ(home.heroine()->position(), (engine::Vec2{320, 478})) << "she does not wander off";
    EXPECT_EQ(game.store().getInt("current_story_no", 0), 3);
    EXPECT_EQ(game.store().getInt("current_costume", 0), 3);
    EXPECT_EQ(game.store().getInt("exp", -1), 0);
    EXPECT_NE(home.childByTag(glowup::evolution_flash::kTag), nullptr);
    EXPECT_EQ(home.scenario().scenarioId, 0u);

    // Now 4 s in, past the end of the flash, with the dialog open and costume 3 marked as
    // received. The tap further down closes the dialog, and the story starts after that.
    game.harness().advance(2.5);
    EXPECT_EQ(home.childByTag(glowup::evolution_flash::kTag), nullptr) << "the flash is over after 3 s";
    EXPECT_NE(game.harness().find("dialogEvolution"), nullptr);
    EXPECT_TRUE(game.store().getBool("get_costume3", false));
    EXPECT_TRUE(home.flags().evolutionDialog);

    game.harness().tap({320, 1000});
    game.harness().advance(0.5);
    EXPECT_EQ(game.harness().find("dialogEvolution"), nullptr);
    EXPECT_EQ(home.scenario().scenarioId, 7u) << "chapter 3's story is scenario 7";
}

TEST_F(TopSceneTest, ComingHomeFromAnOutingIsOfferedOnce) {
    finishTutorial(2);
    // Stands for a return from the outing. The entry sets it back to 0, so opening the home again
    // does not count as another return.
    game.manager().previousSceneId = glowup::scene_id::kOuting;
    openHome();
    EXPECT_EQ(game.manager().previousSceneId, 0);
}

TEST_F(TopSceneTest, TheSecretSpotCountsTenTapsAndIsGoneOnceTheKeywordWasRedeemed) {
    finishTutorial(2);
    openHome();
    ASSERT_NE(game.harness().findByTag(glowup::TopScene::kSecretSpotTag), nullptr);
    // Nine taps first, to show that the dialog does not open early; the tenth is then the one that
    // opens it. The spot is tapped at y 1136 - 155 = 981.
    for (int tap = 1; tap <= 9; ++tap) {
        game.harness().tap({570, 1136 - 155});
    }
    EXPECT_EQ(game.harness().find("dialogNameInput"), nullptr);
    game.harness().tap({570, 1136 - 155});
    EXPECT_NE(game.harness().find("dialogNameInput"), nullptr);

    // The home is opened again after the flag is set, because the spot is left out when the room
    // is built on entry.
    game.store().setBool("get_reward_coin", true);
    openHome();
    EXPECT_EQ(game.harness().findByTag(glowup::TopScene::kSecretSpotTag), nullptr);
}

TEST_F(TopSceneTest, EntryReportsTheChapterAsAScreenView) {
    finishTutorial(3);
    openHome();
    const auto views = game.host().callsOf("trackView");
    ASSERT_FALSE(views.empty());
    // Only the last view is compared, as earlier screens may have reported theirs. The chapter is
    // written with two digits, so 3 becomes 03.
    EXPECT_EQ(views.back().args, std::vector<std::string>{"第03章"});
}

TEST_F(TopSceneTest, AMissingCostumeLeavesTheRoomEmptyWithALogLine) {
    finishTutorial(2);
    game.store().setInt("current_costume", 42);
    testsupport::LogLines log;
    glowup::TopScene& home = openHome();
    EXPECT_EQ(home.heroine(), nullptr);
    EXPECT_TRUE(log.any({"current_costume", "42"}));
    // A second without a heroine: the home must keep running when there is no one to walk or yawn.
    game.harness().advance(1);
}

TEST_F(TopSceneTest, TheBarsFrameTheRoomFromTheBottomAndTheTopEdges) {
    finishTutorial(7);
    game.store().setInt("exp", 70);
    glowup::TopScene& home = openHome();
    game.harness().advance(0.5);
    const engine::Rect tabs = home.hud().tabBar().root()->worldBoundingBox();
    const engine::Rect header = home.hud().header().root()->worldBoundingBox();
    // World y runs upwards: the tab bar starts at 0, the bottom edge, and the header ends at 1136,
    // the top.
    EXPECT_FLOAT_EQ(tabs.minY(), 0.0f);
    EXPECT_FLOAT_EQ(header.maxY(), 1136.0f);
    EXPECT_FLOAT_EQ(header.minX(), 0.0f);
    // Both above the room and the heroine.
    EXPECT_GT(home.hud().tabBar().root()->zOrder(), home.roomLayout()->zOrder());
    EXPECT_GT(home.hud().header().root()->zOrder(), home.roomLayout()->zOrder());
    // The picture, for a look by eye.
    ASSERT_TRUE(game.harness().screenshot(testsupport::showcaseFile("top_scene_home.png")));
}

}  // namespace
