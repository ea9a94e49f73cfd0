/*
 * Checks what the shared screen base does when a screen is built, such as choosing music, stopping
 * effects and deciding on the review prompt, and what its helpers do when called directly. The
 * tests set stored values first, then build a probe screen through enter and read the audio
 * record, the store and the game manager. The scenes from enter are not handed to the director, so
 * those effects come from building the screen alone. The restart test is the one that lets frames
 * run, to watch the real switch.
 */
#include "game/scenes/common.h"

#include "engine/app/engine.h"
#include "engine/media/sprite_frame_cache.h"
#include "game/app/game.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/probe_screen.h"

#include <gtest/gtest.h>

namespace {

using gametest::BootedGame;
using Kind = engine::AudioEvent::Kind;

using gametest::ProbeScreen;

// Launches a game for each test and builds probe screens in it.
struct CommonTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        // Drops the sounds recorded during launch, so the event counts in the tests start from
        // zero.
        game.audio().clear();
    }
    glowup::Game& services() { return *game.app().game(); }
    // Builds a screen as a scene switch would, with `sceneId` already stored.
    std::unique_ptr<engine::Scene> enter(int sceneId) {
        game.manager().sceneId = sceneId;
        return glowup::Common::createSceneWith<ProbeScreen>(services());
    }
    // The cast is unchecked, so pass only scenes made by enter, whose first child is the probe.
    // The screen lives as long as its scene: the caller must keep the pointer that enter returned.
    ProbeScreen& screenOf(engine::Scene& scene) {
        return static_cast<ProbeScreen&>(*scene.children().front());
    }
    std::string musicPlaying() { return game.audio().isMusicPlaying() ? game.audio().musicPath() : ""; }

    BootedGame game;
};

TEST_F(CommonTest, EachScreenPlaysItsMusicAndTheSameMusicIsNotRestarted) {
    struct Case {
        int sceneId;
        const char* file;  // "" : silence
    };
    // Without this flag the home stays silent, as the next test shows, and the home cases below
    // would fail.
    game.store().setBool("show_opening_talk", true);
    // The order matters: screens that share a file stand side by side. Another file between them
    // would add a start and break the count of five.
    for (const Case c :
         {Case{5, "outing.wav"}, Case{6, "shop.wav"}, Case{7, "shop.wav"}, Case{4, "closet.wav"},
          Case{2, "prologue.wav"}, Case{0, "home.wav"}, Case{8, "home.wav"}, Case{1, "home.wav"}}) {
        auto scene = enter(c.sceneId);
        EXPECT_NE(musicPlaying().find(c.file), std::string::npos) << "scene id " << c.sceneId;
    }
    // The shop music goes on into the gallery, the home music through the
    // replay home and the splash: five starts in all.
    EXPECT_EQ(game.audio().eventsOf(Kind::PlayMusic).size(), 5u);
}

TEST_F(CommonTest, HomeHasNoMusicBeforeTheOpeningTalk) {
    // The player is stopped and the record cleared, so the lack of a start cannot be put down to
    // home music that was already running.
    game.store().setInt("play_bgm_id", 0);
    game.audio().stopMusic();
    game.audio().clear();
    auto scene = enter(0);
    EXPECT_TRUE(game.audio().eventsOf(Kind::PlayMusic).empty());
}

// The count of sheet files read must not move when a screen is entered: the shared sheets were
// already read by then, and registering them again costs no file access.
TEST_F(CommonTest, EveryScreenStopsTheEffectsAndRegistersTheSharedSheetsForFree) {
    const int readBefore = game.harness().engine().spriteFrames().sheetFilesRead();
    auto scene = enter(5);
    EXPECT_EQ(game.audio().eventsOf(Kind::StopAllEffects).size(), 1u);
    EXPECT_EQ(game.harness().engine().spriteFrames().sheetFilesRead(), readBefore);
}

TEST_F(CommonTest, TheReviewPromptIsDueAtChaptersSevenNineElevenAndThirteen) {
    game.store().setBool("tutorial_end", true);
    for (const int chapter : {7, 8, 9}) {
        // Entering a screen can leave the flag set, so it is cleared each round; otherwise chapter
        // 7's prompt would make chapter 8 look due.
        game.store().setBool("show_review_dialog", false);
        game.store().setInt("current_story_no", chapter);
        auto scene = enter(0);
        EXPECT_EQ(game.store().getBool("show_review_dialog", false), chapter != 8) << "chapter " << chapter;
    }
    // Not once the player has reviewed, nor while she is ready to evolve.
    game.store().setBool("show_review_dialog", false);
    // Chapter 9 has just proved to be due, so it is the full experience alone that holds the
    // prompt back. The configuration test below reads 100 as the value for 9.
    game.store().setInt("current_story_no", 9);
    game.store().setInt("exp", 100);
    auto ready = enter(0);
    EXPECT_FALSE(game.store().getBool("show_review_dialog", false));
    // Experience goes back to 0, which leaves the clear dialog as the one thing in the way of the
    // next check.
    game.store().setInt("exp", 0);
    // Nor under the clear dialog that the home shows after an ending, where
    // it could not be answered.
    game.store().setInt("current_story_no", 11);
    game.store().setBool("show_clear_dialog", true);
    auto cleared = enter(0);
    EXPECT_FALSE(game.store().getBool("show_review_dialog", false));
    // The clear dialog is taken out of the way again, so that the last check rests on is_review.
    game.store().setBool("show_clear_dialog", false);
    game.store().setBool("is_review", true);
    auto reviewed = enter(0);
    EXPECT_FALSE(game.store().getBool("show_review_dialog", false));
}

TEST_F(CommonTest, AReplayShowsTheSkipButtonEverywhereButThePrologueAndNeverTheReviewPrompt) {
    game.manager().isReplay = true;
    game.store().setBool("tutorial_end", true);
    // Chapter 9 with the tutorial over would bring up the prompt outside a replay, so its absence
    // below is down to the replay.
    game.store().setInt("current_story_no", 9);
    auto home = enter(0);
    auto prologue = enter(2);
    EXPECT_NE(screenOf(*home).childByName("btnReplaySkip"), nullptr);
    EXPECT_EQ(screenOf(*prologue).childByName("btnReplaySkip"), nullptr);
    EXPECT_FALSE(game.store().getBool("show_review_dialog", false));
}

TEST_F(CommonTest, IllustrationNineNeedsThirtyOilRichTaps) {
    auto scene = enter(0);
    ProbeScreen& screen = screenOf(*scene);
    // Costume 1 comes with a fresh start; its illustration was seen already.
    game.store().setBool("get_illust1", true);
    // With illustration 1 marked as seen, illustration 9 is what can raise the gallery badge in
    // this test.
    game.store().setBool("show_illust_dialog1", true);
    game.store().setBool("get_costume9", true);
    game.store().setInt("rich_tap_count", 50);
    // One tap short of the limit, with the other conditions met: 29 must not unlock and 30 must.
    game.store().setInt("oil_tap_count", 29);
    screen.checkReleaseIllust();
    EXPECT_FALSE(game.store().getBool("get_illust9", false));
    EXPECT_FALSE(screen.isGalleryBatch());

    game.store().setInt("oil_tap_count", 30);
    // checkReleaseIllust is not called again here. isGalleryBatch does the unlocking itself, which
    // is why get_illust9 is set on the next line.
    EXPECT_TRUE(screen.isGalleryBatch());
    EXPECT_TRUE(game.store().getBool("get_illust9", false));
    game.store().setBool("show_illust_dialog9", true);
    EXPECT_FALSE(screen.isGalleryBatch());
}

// One call has to unlock both a costume illustration and an ending one. Number 12 follows
// show_story12, while 11 stays locked because its own chapter was not marked as shown.
TEST_F(CommonTest, SeveralIllustrationsUnlockInOneWalkAndEndingsFollowTheirChapters) {
    auto scene = enter(0);
    ProbeScreen& screen = screenOf(*scene);
    game.store().setBool("get_costume1", true);
    game.store().setBool("show_story12", true);
    screen.checkReleaseIllust();
    EXPECT_TRUE(game.store().getBool("get_illust1", false));
    EXPECT_TRUE(game.store().getBool("get_illust12", false));
    EXPECT_FALSE(game.store().getBool("get_illust11", false));
}

TEST_F(CommonTest, TheClosetBadgeIsAnOwnedCostumeNotYetIntroduced) {
    auto scene = enter(0);
    ProbeScreen& screen = screenOf(*scene);
    game.store().setBool("show_costume_dialog1", true);  // costume 1 is owned at a fresh start
    EXPECT_FALSE(screen.isClosetBatch());
    // The badge check must reach beyond number 13, the last costume on the closet's pages.
    game.store().setBool("get_costume17", true);
    EXPECT_TRUE(screen.isClosetBatch());
}

// The replay values start away from zero, so that each reset shows.
TEST_F(CommonTest, InitVrLeavesTheReplayForTheGallery) {
    auto scene = enter(8);
    game.manager().isReplay = true;
    game.manager().replayEvolved = 4;
    game.manager().tutorialStep = 12;
    screenOf(*scene).initVr();
    EXPECT_FALSE(game.manager().isReplay);
    EXPECT_EQ(game.manager().replayEvolved, 0);
    EXPECT_EQ(game.manager().tutorialStep, 0);
    EXPECT_EQ(game.manager().sceneId, 7);
}

TEST_F(CommonTest, TheSharedConfigurationIsReadOnceAndFullScreenLayoutsHangFromTheTop) {
    auto first = enter(0);
    auto second = enter(5);
    // The addresses are compared, not the contents: two screens must share one object, and an
    // equal copy would fail.
    EXPECT_EQ(&screenOf(*first).settings(), &screenOf(*second).settings());
    EXPECT_EQ(screenOf(*first).settings()["exp"]["9"].asInt(), 100);

    engine::Node layout;
    screenOf(*first).positionFillDefference(layout);
    // With anchor y at 1 the position names the layout's top edge, so that edge sits at 1136 and
    // the layout reaches down from it.
    EXPECT_FLOAT_EQ(layout.anchor().y, 1.0f);
    EXPECT_FLOAT_EQ(layout.position().y, 1136.0f);
}

TEST_F(CommonTest, RestartGameOpensThePrologueThroughBlack) {
    auto scene = enter(0);
    game.store().setBool("tutorial_end", true);
    screenOf(*scene).restartGame();
    // The scene id and the loop count must be right as soon as restartGame returns. The switch
    // itself needs frames: it is under way after two, and the prologue is running once another 1.5
    // s have passed.
    EXPECT_EQ(game.manager().sceneId, 2);
    EXPECT_EQ(game.store().getInt("game_loop_count", 0), 1);
    game.harness().advanceFrames(2);
    EXPECT_TRUE(game.harness().engine().director().isInTransition());
    game.harness().advance(1.5);
    EXPECT_EQ(game.screenType(), "glowup::Prologue");
}

}  // namespace
