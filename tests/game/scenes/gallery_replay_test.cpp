/*
 * Checks how a story replay starts from the gallery and what it leaves alone. A table test hands
 * GameManager values straight to chooseReplayEntry, while the fixture boots the game, seeds the
 * store and the manager, puts a gallery scene in place and taps a card, so the replay begins
 * through the gallery's own handler. The tests then read the running screen for the replay's look,
 * and the store and manager for what must survive it.
 */
#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/scenario/scenario_state.h"
#include "game/scenes/gallery_scene.h"
#include "game/scenes/top_scene.h"
#include "game/scenes/vr_top_scene.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using glowup::ReplayEntry;
using glowup::VrTopScene;
namespace scene_id = glowup::scene_id;

TEST(ReplayEntryTest, TheReplayPicksItsStoryFromTheGallerysValues) {
    struct Case {
        const char* name;
        bool opening;
        int tutorialStep;
        ReplayEntry entry;
    };
    // The opening row carries step 1 as well, which alone gives TutorialSpeech, so it proves that
    // isOpeningReplay outweighs the step. Steps 9 and 13 have talks of their own, and step 0 falls
    // to the chapter's story.
    const Case cases[] = {
        {"opening", true, 1, ReplayEntry::OpeningTalk},
        {"tutorial start", false, 1, ReplayEntry::TutorialSpeech},
        {"tutorial step 5", false, 5, ReplayEntry::TutorialSpeech},
        {"chapter 1", false, 9, ReplayEntry::TalkAfterFirstEvolution},
        {"before the closet", false, 13, ReplayEntry::TalkBeforeCloset},
        {"a chapter", false, 0, ReplayEntry::ChapterStory},
    };
    for (const Case& c : cases) {
        glowup::GameManager manager;
        manager.isOpeningReplay = c.opening;
        manager.tutorialStep = c.tutorialStep;
        EXPECT_EQ(glowup::chooseReplayEntry(manager), c.entry) << c.name;
    }
}

// A chapter replayed from the gallery, through the gallery's own entry.
struct ReplayHomeTest : ::testing::Test {
    ReplayHomeTest() : game({GLOWUP_TEST_ASSETS}) {}
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // Returns null when the tap did not lead to a VrTopScene, so check the result before using it.
    // The argument only builds the show_story key; page and slot below are fixed, so it has to be
    // 5.
    VrTopScene* replayChapter(int chapter) {
        game.store().setBool("tutorial_end", true);
        // A chapter that does not ask for a store review on entry.
        game.store().setInt("current_story_no", 6);
        game.store().setInt("current_costume", 6);
        game.store().setBool("show_story" + std::to_string(chapter), true);
        game.manager().sceneId = scene_id::kGallery;
        game.manager().galleryTab = glowup::gallery::kStoryTab;
        game.manager().galleryPage = 2;
        game.harness().engine().director().replaceScene(
            glowup::GalleryScene::createScene(*game.app().game()));
        game.harness().advanceFrames(1);
        // Chapter 5 is slot 2 of page 2.
        EXPECT_TRUE(game.harness().tapNode("btnItem02"));
        game.harness().advance(1.5);
        if (game.screenType() != "glowup::VrTopScene") {
            return nullptr;
        }
        // The check of the screen type above is what allows this unchecked cast.
        return static_cast<VrTopScene*>(game.harness().runningScene()->children().front());
    }

    gametest::BootedGame game;
};

TEST_F(ReplayHomeTest, TheHeroineWearsTheReplayedChaptersCostumeAndTheStoryStarts) {
    VrTopScene* replay = replayChapter(5);
    ASSERT_NE(replay, nullptr);
    VrTopScene& screen = *replay;
    ASSERT_NE(screen.heroine(), nullptr);
    EXPECT_EQ(screen.heroine()->armatureName(), "Chara05");
    EXPECT_EQ(screen.childByTag(glowup::TopScene::kSecretSpotTag), nullptr);
    EXPECT_NE(screen.childByName("btnReplaySkip"), nullptr);
    EXPECT_EQ(screen.scenario().scenarioId, 9u);
    // She stands where she was put: a replay has no wandering.
    const engine::Vec2 start = screen.heroine()->position();
    game.harness().advance(5);
    EXPECT_EQ(screen.heroine()->position(), start);
    // Nothing of the player's own progress moved.
    EXPECT_EQ(game.store().getInt("current_costume", 0), 6);
    // Both values were seeded as 6 while chapter 5 was replayed, so a replay that saved its own
    // chapter would show up here.
    EXPECT_EQ(game.store().getInt("current_story_no", 0), 6);
}

TEST_F(ReplayHomeTest, TheSkipButtonLeadsBackToTheGallery) {
    ASSERT_NE(replayChapter(5), nullptr);
    ASSERT_TRUE(game.harness().tapNode("btnReplaySkip"));
    game.harness().advance(1.0);
    EXPECT_EQ(game.screenType(), "glowup::GalleryScene");
    EXPECT_FALSE(game.manager().isReplay);
    EXPECT_EQ(game.manager().galleryPage, 2);
}

}  // namespace
