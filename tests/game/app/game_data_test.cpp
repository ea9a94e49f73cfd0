/*
 * Checks how the saved keys and the manager are prepared at launch and on a restart of the story.
 * initGameData chooses between a fresh start, a replay of chapter two, a resumed tutorial and a
 * finished one by looking at what the store already holds. restartGameData resets the progress of
 * one run and keeps what was earned. Each test therefore sets the keys first, makes the call, and
 * checks both what changed and what stayed.
 */
#include "game/app/game_data.h"

#include "engine/store/settings_store.h"
#include "game/app/game_manager.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

namespace {

using glowup::GameManager;

struct StoreFixture : ::testing::Test {
    void SetUp() override {
        store.open(dir.file("store.plist"));
        // The manager is one object for the whole process, so values from an earlier test would
        // leak in. Assigning over it keeps the reference below valid.
        GameManager::getInstance() = GameManager{};
    }
    testsupport::TempDir dir;
    engine::SettingsStore store;
    GameManager& manager = GameManager::getInstance();
};

using GameDataTest = StoreFixture;

TEST_F(GameDataTest, AFreshInstallStartsAtChapterOneWithCostumeOneOwned) {
    glowup::initGameData(store, manager);
    // The fallback differs from the expected value, here and below, so a key that was never
    // written cannot pass for a correct 0 or false.
    EXPECT_EQ(store.getInt("current_story_no", -1), 1);
    EXPECT_EQ(store.getInt("current_costume", -1), 0);
    EXPECT_TRUE(store.getBool("get_costume1", false));
    EXPECT_EQ(store.getInt("item_count0", -1), 0);
    EXPECT_EQ(store.getInt("exp", -1), 0);
    EXPECT_FALSE(store.getBool("show_opening_talk", true));
    EXPECT_EQ(store.getInt("play_bgm_id", -1), 0);
    // Hearts are left unwritten on a fresh start; the heart rules read a missing life_count as
    // five.
    EXPECT_FALSE(store.contains("life_count"));
    EXPECT_EQ(manager.tutorialStep, 1);
}

TEST_F(GameDataTest, ChapterTwoSeenWithTheTutorialOpenPlaysChapterTwoAgainAndNothingElse) {
    store.setBool("show_story2", true);
    store.setInt("current_costume", 2);
    store.setInt("exp", 40);
    glowup::initGameData(store, manager);
    // The seen mark is cleared so that the chapter plays again, while the exp of 40 and costume 2
    // stay.
    EXPECT_FALSE(store.getBool("show_story2", true));
    EXPECT_EQ(store.getInt("exp", 0), 40);
    EXPECT_EQ(store.getInt("current_costume", 0), 2);
    EXPECT_EQ(manager.tutorialStep, 1);
}

TEST_F(GameDataTest, AnInterruptedFirstTutorialResumesAtTheOutingStep) {
    store.setInt("current_costume", 3);
    store.setInt("exp", 12);
    glowup::initGameData(store, manager);
    EXPECT_EQ(manager.tutorialStep, 9);
    EXPECT_EQ(store.getInt("exp", 0), 12);
    EXPECT_EQ(store.getInt("current_costume", 0), 3);
    // The fresh start would have written this key, so its absence shows that the reset was not run
    // over the interrupted game.
    EXPECT_FALSE(store.contains("get_costume1"));
}

TEST_F(GameDataTest, AFinishedTutorialOnlyResetsTheMusicAndOwnsCostumeThirteenAfterTheLastChapter) {
    store.setBool("tutorial_end", true);
    store.setInt("play_bgm_id", 6);
    store.setInt("exp", 30);
    store.setBool("show_story13", true);
    glowup::initGameData(store, manager);
    EXPECT_EQ(store.getInt("play_bgm_id", -1), 0);
    EXPECT_EQ(store.getInt("exp", 0), 30);
    EXPECT_TRUE(store.getBool("get_costume13", false));
    // A finished tutorial must not go through the fresh start, which would set the story back to
    // chapter 1.
    EXPECT_FALSE(store.contains("current_story_no"));
}

TEST_F(GameDataTest, RestartingTwiceKeepsEverythingEarnedAndRefillsTheHearts) {
    store.setInt("counter.game_money", 120);
    store.setInt("item_count2", 3);
    store.setBool("get_costume7", true);
    store.setBool("get_illust4", true);
    store.setBool("tutorial_end", true);
    store.setInt("life_count", 1);
    store.setInt("exp_geek", 9);
    manager.previousSceneId = 5;

    glowup::restartGameData(store, manager);
    // The second call runs on data that was just reset. The loop count must still rise to 2, and
    // the things earned must survive again.
    glowup::restartGameData(store, manager);

    EXPECT_EQ(store.getInt("game_loop_count", 0), 2);
    EXPECT_EQ(store.getInt("life_count", 0), 5);
    EXPECT_EQ(store.getInt("life_countdown_sec", 0), 60);
    EXPECT_EQ(store.getInt("exp_geek", -1), 0);
    // A restart puts on costume 1, whereas a fresh install begins with 0.
    EXPECT_EQ(store.getInt("current_costume", 0), 1);
    EXPECT_EQ(store.getInt("current_story_no", 0), 1);
    EXPECT_EQ(manager.previousSceneId, 0);
    EXPECT_EQ(store.getInt("counter.game_money", 0), 120);
    EXPECT_EQ(store.getInt("item_count2", 0), 3);
    EXPECT_TRUE(store.getBool("get_costume7", false));
    EXPECT_TRUE(store.getBool("get_illust4", false));
    EXPECT_TRUE(store.getBool("tutorial_end", false));

    // Written to the file, not only in memory.
    engine::SettingsStore reopened;
    reopened.open(dir.file("store.plist"));
    EXPECT_EQ(reopened.getInt("game_loop_count", 0), 2);
}

}  // namespace
