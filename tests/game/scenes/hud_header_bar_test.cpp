/*
 * Shows the HUD on a bare probe screen and reads back what the header draws from the player's
 * progress: heart, level number, buttons, badges, outing frame and coins. A test first writes its
 * state to the settings store, the counters or the manager, then opens the probe, then looks at
 * the nodes. Tests that change this state afterwards call the matching update method before they
 * look again. The last two tests instead start the experience drain and let game time run, with
 * hooks in place to note how it ends.
 */
#include "game/scenes/hud/header_bar.h"

#include "engine/app/engine.h"
#include "engine/media/label.h"
#include "engine/media/progress_bar.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/probe_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A screen with both bars and nothing else, so what they show is theirs.
using gametest::HudProbe;

// googletest builds a new fixture object, and with it a new BootedGame, for each test and each
// parameter. If the launch fails, the fatal assertion in SetUp keeps the test body from running,
// so the helpers can rely on a launched game.
struct HeaderBarTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        // A plain game after the tutorial, nothing new to show.
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setBool("show_costume_dialog1", true);
        store.setBool("show_illust_dialog1", true);
        game.manager().tutorialStep = -1;
    }
    glowup::Game& services() { return *game.app().game(); }
    // Runs a probe screen standing for scene `sceneId`.
    HudProbe& open(int sceneId) { return gametest::showProbe<HudProbe>(game, sceneId, 2); }
    // Reads the threshold from the same settings table the game holds, keyed by the chapter number
    // as text, so the tests follow the asset data instead of repeating its numbers.
    int threshold(int chapter) {
        return services().settings()->operator[]("exp")[std::to_string(chapter)].asInt();
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

// ---- the experience heart ----------------------------------------------------------

struct GaugeCase {
    int chapter;
    // Experience as a share of the chapter's threshold (chapters 1..10).
    double share;
    float percent;
};

class ExpHeart : public HeaderBarTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(ExpHeart, FillsWithTheChaptersExperienceAndStaysFullAfterChapterTen) {
    const GaugeCase& c = GetParam();
    game.store().setInt("current_story_no", c.chapter);
    // Chapters after 10 have no share to apply, so they store a fixed 7 points and still expect a
    // full heart. Chapter 10 with a share of 2.0 stores twice its threshold and expects 100, which
    // pins the upper limit of the gauge.
    const int points = c.chapter <= 10 ? static_cast<int>(threshold(c.chapter) * c.share) : 7;
    game.store().setInt("exp", points);
    HudProbe& probe = open(glowup::scene_id::kHome);
    ASSERT_NE(probe.hud().header().expHeart(), nullptr);
    // The stored points are cut to a whole number, so the fill can fall slightly short of the
    // share. With a threshold of 250, say, a quarter is stored as 62 points, which is 24.8 percent
    // and within the tolerance of 1.
    EXPECT_NEAR(probe.hud().header().expHeart()->percentage(), c.percent, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Chapters, ExpHeart,
                         ::testing::Values(GaugeCase{1, 0.0, 0}, GaugeCase{1, 0.5, 50},
                                           GaugeCase{2, 0.25, 25}, GaugeCase{3, 0.5, 50},
                                           GaugeCase{4, 0.75, 75}, GaugeCase{5, 0.5, 50},
                                           GaugeCase{6, 0.25, 25}, GaugeCase{7, 0.5, 50},
                                           GaugeCase{8, 1.0, 100}, GaugeCase{9, 0.5, 50},
                                           GaugeCase{10, 2.0, 100}, GaugeCase{11, 0, 100},
                                           GaugeCase{12, 0, 100}, GaugeCase{13, 0, 100}),
                         [](const ::testing::TestParamInfo<GaugeCase>& param) {
                             // googletest needs unique names made of letters, digits and
                             // underscores. Chapter 1 appears twice, so the share is part of the
                             // name: 0.5 gives "Chapter1At50Percent". For chapters 11 to 13 the
                             // name says 0 although the heart is expected at 100.
                             return "Chapter" + std::to_string(param.param.chapter) + "At" +
                                    std::to_string(static_cast<int>(param.param.share * 100)) + "Percent";
                         });

TEST_F(HeaderBarTest, AChapterWithoutThresholdLeavesTheHeartEmptyAndSaysWhichKey) {
    game.store().setInt("current_story_no", 0);
    game.store().setInt("exp", 30);
    // Capturing starts just before the probe opens, so the line about the missing key has to come
    // from building the screen. The heart must read 0 although 30 points are stored.
    testsupport::LogLines log;
    HudProbe& probe = open(glowup::scene_id::kHome);
    EXPECT_FLOAT_EQ(probe.hud().header().expHeart()->percentage(), 0.0f);
    EXPECT_TRUE(log.any({"settings.plist", "exp/\"0\""}));
}

// ---- the level number -------------------------------------------------------------

struct LevelCase {
    const char* name;
    int chapter;
    // When this is not 0 it becomes the manager's replayStoryNo and the probe stands for the
    // replay home instead of the home.
    int replayedChapter;         // 0: no replay
    std::vector<float> digitsX;  // right to left; empty: no number at all
};

class LevelNumber : public HeaderBarTest, public ::testing::WithParamInterface<LevelCase> {};

// The first child is the last digit at x = 100, and the next digit sits 18 to its left, so chapter
// 10 gives {100, 82}. The replay case stores chapter 3 but replays chapter 12. It expects two
// digits, so the replayed chapter wins over the stored one.
TEST_P(LevelNumber, DrawsOneDigitPicturePerDigitFromTheRight) {
    const LevelCase& c = GetParam();
    game.store().setInt("current_story_no", c.chapter);
    game.manager().isReplay = c.replayedChapter != 0;
    game.manager().replayStoryNo = c.replayedChapter;
    HudProbe& probe = open(c.replayedChapter != 0 ? glowup::scene_id::kReplayHome : glowup::scene_id::kHome);
    engine::Node* number = probe.hud().header().levelNumber();
    if (c.digitsX.empty()) {
        // A screen opened in chapter 11 has no number node at all, so code that uses levelNumber()
        // must allow for null.
        EXPECT_EQ(number, nullptr);
        // Redrawing leaves chapter 11 without a number too.
        probe.hud().header().updateExpLabel();
        EXPECT_EQ(probe.hud().header().levelNumber(), nullptr);
        return;
    }
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->tag(), glowup::HeaderBar::kHudLabelTag);
    std::vector<float> xs;
    for (engine::Node* digit : number->children()) {
        xs.push_back(digit->position().x);
    }
    EXPECT_EQ(xs, c.digitsX);
    // A redraw replaces the digits rather than adding to them.
    probe.hud().header().updateExpLabel();
    game.harness().advanceFrames(1);
    // For chapter 10 the count must still be 2 here. Digits added on top of the old ones would
    // make it 4.
    EXPECT_EQ(number->childCount(), c.digitsX.size());
}

// The evolution from chapter 10 into an ending redraws the level in place:
// the "10" goes, and chapter 11 shows no number.
TEST_F(HeaderBarTest, AnEvolutionIntoChapterElevenClearsTheNumber) {
    game.store().setInt("current_story_no", 10);
    HudProbe& probe = open(glowup::scene_id::kHome);
    engine::Node* number = probe.hud().header().levelNumber();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->childCount(), 2u);
    game.store().setInt("current_story_no", 11);
    probe.hud().header().updateExpLabel();
    game.harness().advanceFrames(1);
    // The same node is looked at before and after the redraw: it stays in place and loses its
    // digits. This differs from a screen opened in chapter 11, where levelNumber() is null from
    // the start.
    EXPECT_EQ(number->childCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNumber,
                         ::testing::Values(LevelCase{"ChapterSeven", 7, 0, {100}},
                                           LevelCase{"ChapterTen", 10, 0, {100, 82}},
                                           LevelCase{"ChapterElevenHasNone", 11, 0, {}},
                                           LevelCase{"ReplayOfChapterTwelve", 3, 12, {100, 82}}),
                         [](const ::testing::TestParamInfo<LevelCase>& param) {
                             return std::string(param.param.name);
                         });

// ---- what the header shows where ----------------------------------------------------

struct ShowCase {
    const char* name;
    // Runs after SetUp and before the probe opens, so a case lists just what differs from the
    // plain game after the tutorial.
    std::function<void(gametest::BootedGame&)> prepare;
    int sceneId;
    bool dressUp;
    bool closetBadge;
    bool galleryBadge;
    // One expectation for two buttons, as settings and help are shown and hidden together in these
    // cases.
    bool settingsAndHelp;
};

class HeaderShows : public HeaderBarTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(HeaderShows, ButtonsAndBadgesFollowTheProgress) {
    const ShowCase& c = GetParam();
    c.prepare(game);
    HudProbe& probe = open(c.sceneId);
    glowup::HeaderBar& header = probe.hud().header();
    // The dress-up button has to exist even in the cases that hide it, because its badge is looked
    // up as a child of it.
    ASSERT_NE(header.dressedButton(), nullptr);
    EXPECT_EQ(header.dressedButton()->isVisible(), c.dressUp);
    EXPECT_EQ(header.dressedButton()->findByName("imgBatch")->isVisible(), c.closetBadge);
    EXPECT_EQ(probe.hud().tabBar().galleryButton()->findByName("imgBatch")->isVisible(), c.galleryBadge);
    EXPECT_EQ(header.settingButton()->isVisible(), c.settingsAndHelp);
    EXPECT_EQ(header.helpButton()->isVisible(), c.settingsAndHelp);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, HeaderShows,
    ::testing::Values(ShowCase{"ChapterOneHidesTheClosetInTheFirstPlayThrough",
                               [](gametest::BootedGame& g) { g.store().setInt("current_story_no", 1); }, 0,
                               false, false, false, true},
                      ShowCase{"ChapterTwoShowsIt",
                               [](gametest::BootedGame& g) { g.store().setInt("current_story_no", 2); }, 0,
                               true, false, false, true},
                      ShowCase{"ASecondPlayThroughShowsItFromChapterOne",
                               [](gametest::BootedGame& g) {
                                   g.store().setInt("current_story_no", 1);
                                   // With one finished loop the closet button shows in chapter 1,
                                   // where the first case, without a loop, hides it.
                                   g.store().setInt("game_loop_count", 1);
                               },
                               0, true, false, false, true},
                      ShowCase{"ACostumeNotYetIntroducedWearsTheBadge",
                               [](gametest::BootedGame& g) {
                                   g.store().setInt("current_story_no", 3);
                                   // The costume is owned but its flag show_costume_dialog3 is not
                                   // set. SetUp sets that flag for number 1 only, and the
                                   // difference is what lights the badge.
                                   g.store().setBool("get_costume3", true);
                               },
                               0, true, true, false, true},
                      ShowCase{"AnIllustrationJustUnlockedWearsTheGalleryBadge",
                               [](gametest::BootedGame& g) {
                                   g.store().setInt("current_story_no", 8);
                                   g.store().setBool("get_costume7", true);
                                   // Costume 7 counts as introduced, so the closet badge stays off
                                   // and the case isolates the gallery badge.
                                   g.store().setBool("show_costume_dialog7", true);
                                   g.store().setInt("heroine_tap_count", 50);
                               },
                               0, true, false, true, true},
                      ShowCase{"AReplayHidesSettingsHelpAndInTheFirstPlayThroughTheCloset",
                               [](gametest::BootedGame& g) {
                                   // Chapter 5 in normal play would show the closet button. It is
                                   // hidden here because this is a replay and game_loop_count has
                                   // not been raised.
                                   g.store().setInt("current_story_no", 5);
                                   g.manager().isReplay = true;
                                   g.manager().replayEvolved = 4;
                                   g.manager().replayStoryNo = 4;
                               },
                               glowup::scene_id::kReplayHome, false, false, false, false},
                      ShowCase{"TheOutingShowsItsFrameInstead",
                               [](gametest::BootedGame& g) { g.store().setInt("current_story_no", 4); },
                               glowup::scene_id::kOuting, false, false, false, false}),
    [](const ::testing::TestParamInfo<ShowCase>& param) { return std::string(param.param.name); });

TEST_F(HeaderBarTest, TheOutingFrameCountsPassersByLeftAndShowsTheCoins) {
    services().counters().setItemCount("game_money", 1250);
    HudProbe& probe = open(glowup::scene_id::kOuting);
    glowup::HeaderBar& header = probe.hud().header();
    ASSERT_TRUE(header.framePanel()->isVisible());
    ASSERT_NE(header.outingBar(), nullptr);
    EXPECT_FLOAT_EQ(header.outingBar()->percentage(), 100.0f);
    header.setOutingCount(3);
    header.updateLifeGauge();
    // The full bar stands for 9 passers-by. After 3 of them 6 are left, and 6 / 9 of 100 is about
    // 66.67.
    EXPECT_NEAR(header.outingBar()->percentage(), 600.0f / 9, 0.01f);
    header.setOutingCount(12);
    header.updateLifeGauge();
    // A count of 12 is past the 9 the bar holds and would work out below zero, so the bar has to
    // stop at 0.
    EXPECT_FLOAT_EQ(header.outingBar()->percentage(), 0.0f);

    ASSERT_NE(header.coinLabel(), nullptr);
    EXPECT_EQ(header.coinLabel()->text(), "1250");
    services().counters().addItemCount("game_money", 50);
    // The label follows the counter when updateCoin() is called: 1250 plus 50 gives 1300.
    header.updateCoin();
    EXPECT_EQ(header.coinLabel()->text(), "1300");
}

TEST_F(HeaderBarTest, AtHomeThereIsNoOutingFrame) {
    HudProbe& probe = open(glowup::scene_id::kHome);
    // The panel exists on every screen opened here and is merely hidden at home, while the bar and
    // the coin label are null. Code that reaches for those two has to check them first.
    EXPECT_FALSE(probe.hud().header().framePanel()->isVisible());
    EXPECT_EQ(probe.hud().header().outingBar(), nullptr);
    EXPECT_EQ(probe.hud().header().coinLabel(), nullptr);
}

// ---- the experience drain ------------------------------------------------------------

TEST_F(HeaderBarTest, TheDrainAddsUpToTheThresholdDropsTheRestAndThenEvolves) {
    game.store().setInt("current_story_no", 3);
    const int needed = threshold(3);
    // The heart starts 10 points short and the drain gets 30, so 10 go in and the other 20 are
    // dropped. That is why pending() must end at 0 with the experience exactly at the threshold.
    game.store().setInt("exp", needed - 10);
    HudProbe& probe = open(glowup::scene_id::kHome);
    int evolutions = 0;
    probe.hud().hooks().evolve = [&evolutions] { ++evolutions; };
    probe.hud().drain().start(30);
    ASSERT_TRUE(probe.hud().drain().isRunning());

    // While it runs, no tab or header button answers.
    game.audio().clear();
    ASSERT_TRUE(game.harness().tapNode("btnShop"));
    ASSERT_TRUE(game.harness().tapNode("btnSetting"));
    // No effect of any kind may be recorded, so this rules out a refusal sound as well as the
    // normal press sound.
    EXPECT_TRUE(game.audio().eventsOf(engine::AudioEvent::Kind::PlayEffect).empty());

    game.harness().advance(0.4);
    EXPECT_EQ(game.store().getInt("exp", 0), needed);
    EXPECT_FALSE(probe.hud().drain().isRunning());
    EXPECT_EQ(probe.hud().drain().pending(), 0);
    EXPECT_FLOAT_EQ(probe.hud().header().expHeart()->percentage(), 100.0f);
    // The drain has stopped and the heart is full, yet the evolution is still to come: none after
    // 0.4 s, one after 0.7 s. A stopped drain therefore does not mean that the evolve hook has
    // run.
    EXPECT_EQ(evolutions, 0);
    game.harness().advance(0.3);
    EXPECT_EQ(evolutions, 1);
    EXPECT_NE(dynamic_cast<HudProbe*>(&*game.harness().runningScene()->children().front()), nullptr)
        << "the probe is still on show";
}

TEST_F(HeaderBarTest, ADrainThatIsNotEnoughEndsQuietlyAndReleasesTheItemBar) {
    game.store().setInt("current_story_no", 3);
    game.store().setInt("exp", 0);
    HudProbe& probe = open(glowup::scene_id::kHome);
    bool released = false;
    bool evolved = false;
    probe.hud().hooks().itemUseFinished = [&released] { released = true; };
    probe.hud().hooks().evolve = [&evolved] { evolved = true; };
    // All 5 points fit below the chapter's threshold, so this drain ends through itemUseFinished
    // and must not call evolve.
    probe.hud().drain().start(5);
    game.harness().advance(1);
    EXPECT_EQ(game.store().getInt("exp", 0), 5);
    EXPECT_TRUE(released);
    EXPECT_FALSE(evolved);
    EXPECT_FALSE(probe.hud().drain().isRunning());
}

}  // namespace
