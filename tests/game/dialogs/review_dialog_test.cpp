#include "game/dialogs/review_dialog.h"

#include "dialog_game.h"
#include "engine/anim/armature.h"
#include "engine/store/settings_store.h"
#include "game/dialogs/dialog_frame.h"

#include <gtest/gtest.h>

namespace {

using dialogtest::DialogTest;
namespace scene_id = glowup::scene_id;

// The prompt as a screen's entry offers it: tutorial over, at a chapter that asks.
struct ReviewTest : DialogTest {
    glowup::Common& enterAtChapter(int chapter) {
        game.store().setBool("tutorial_end", true);
        game.store().setInt("current_story_no", chapter);
        glowup::Common& screen = open(scene_id::kHome);
        game.harness().advance(0.7);
        return screen;
    }
    static engine::Node* prompt(glowup::Common& screen) { return screen.findByName("dialogReview"); }
};

TEST_F(ReviewTest, ShowsOncePerChapterUntilReviewed) {
    struct Case {
        int chapter;
        bool shown;
    };
    for (const Case c :
         {Case{6, false}, Case{7, true}, Case{8, false}, Case{9, true}, Case{11, true}, Case{13, true}}) {
        game.store().setBool("show_review_dialog", false);
        glowup::Common& screen = enterAtChapter(c.chapter);
        EXPECT_EQ(prompt(screen) != nullptr, c.shown) << "chapter " << c.chapter;
        EXPECT_EQ(game.store().getBool("show_review_dialog", false), c.shown) << "chapter " << c.chapter;
    }
    // Asked already in this chapter: not again.
    EXPECT_EQ(prompt(enterAtChapter(13)), nullptr);
}

TEST_F(ReviewTest, YesOpensTheStorePageAndEndsTheAsking) {
    glowup::Common& screen = enterAtChapter(7);
    engine::Node* shown = prompt(screen);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->zOrder(), glowup::dialog_layer::kLargeZ);
    EXPECT_NE(shown->findByName("kira"), nullptr);
    press("dialogReview/btnYes");
    EXPECT_EQ(hostCalls("showOpenUrl"),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=jp.glowup.heroine"}));
    EXPECT_TRUE(game.store().getBool("is_review", false));
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav"}));
    game.harness().advance(0.15);
    EXPECT_EQ(prompt(screen), nullptr);

    game.store().setBool("show_review_dialog", false);  // as the next evolution does
    EXPECT_EQ(prompt(enterAtChapter(9)), nullptr);
}

TEST_F(ReviewTest, NoLeavesTheGameUnreviewedSoThePromptComesBack) {
    glowup::Common& screen = enterAtChapter(7);
    press("dialogReview/btnNo");
    EXPECT_TRUE(hostCalls("showOpenUrl").empty());
    EXPECT_FALSE(game.store().getBool("is_review", false));
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_close.wav"}));
    game.harness().advance(0.15);
    EXPECT_EQ(prompt(screen), nullptr);

    game.store().setBool("show_review_dialog", false);
    EXPECT_NE(prompt(enterAtChapter(9)), nullptr);
}

}  // namespace
