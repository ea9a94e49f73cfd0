/*
 * Plays the heroine's evolution on the real home screen: progress is stored first, a white flash
 * covers the screen, the dialog with the new costume opens behind it, and a tap on the background
 * closes it and starts the next story. The fixture fills the settings store before it opens the
 * home, because the home evolves her by itself on entry when the experience is enough. The last
 * test opens no home and feeds hand-made settings to the share text functions.
 */
#include "game/dialogs/evolution_dialog.h"

#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/dialogs/evolution_flash.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenario/scenario_state.h"
#include "game/scenes/scene_router.h"
#include "game/scenes/top_scene.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using glowup::EvolutionDialog;

// The home of a player past the tutorial in `chapter`, and its evolution.
struct EvolutionTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // Opens the home for a player in `chapter` and returns once it has settled. The flags mark the
    // tutorial, the opening talk and this chapter's story as done, so none of them gets in the
    // way. Experience is left to the caller, who must store it before this call to get an
    // evolution on entry.
    glowup::TopScene& openHome(int chapter) {
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", chapter);
        store.setInt("current_costume", chapter);
        store.setBool("show_story" + std::to_string(chapter), true);
        game.manager().tutorialStep = -1;
        glowup::scene_router::open(*game.app().game(), glowup::scene_id::kHome, engine::Transition::none());
        game.harness().advanceFrames(2);
        auto& home = *game.screen<glowup::TopScene>();
        evolution = &home.evolution();
        game.harness().advance(0.6);
        game.audio().clear();
        game.host().calls.clear();
        return home;
    }

    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const std::string& path : game.audio().effectPathsPlayed()) {
            names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        return names;
    }
    engine::Node* dialog() { return game.harness().find("dialogEvolution"); }
    // Counts the stars that show the filled picture, told apart by the name of their sprite frame.
    // A star that is missing records a failure and is left out of the count.
    int filledStars() {
        int filled = 0;
        for (int i = 0; i < EvolutionDialog::kStars; ++i) {
            auto* star = dynamic_cast<engine::Sprite*>(game.harness().find("star" + std::to_string(i)));
            EXPECT_NE(star, nullptr) << i;
            if (star != nullptr && star->spriteFrame() != nullptr &&
                star->spriteFrame()->name == "star_01.png") {
                ++filled;
            }
        }
        return filled;
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
    EvolutionDialog* evolution = nullptr;
};

struct ChapterCase {
    const char* name;
    int chapter;
    int mojo, real, geek;
    int next;
    const char* image;
};

class EvolutionOfAChapter : public EvolutionTest, public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(EvolutionOfAChapter, MovesUpBehindTheFlashAndShowsTheNewCostume) {
    const ChapterCase& c = GetParam();
    game.store().setInt("exp_mojo", c.mojo);
    game.store().setInt("exp_real", c.real);
    game.store().setInt("exp_geek", c.geek);
    game.store().setInt("exp", 999);
    // Ready on entry: the home evolves her by itself.
    glowup::TopScene& home = openHome(c.chapter);
    // Chapter, costume and experience are already stored while the flash covers the screen, before
    // the dialog exists.
    EXPECT_EQ(game.store().getInt("current_story_no", 0), c.next);
    EXPECT_EQ(game.store().getInt("current_costume", 0), c.next);
    EXPECT_EQ(game.store().getInt("exp", -1), 0);
    EXPECT_FALSE(game.audio().isMusicPlaying());
    engine::Node* flash = home.childByTag(glowup::evolution_flash::kTag);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->zOrder(), glowup::evolution_flash::kZOrder);
    EXPECT_EQ(dialog(), nullptr) << "the dialog waits until the screen is white";

    game.harness().advance(1.5);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(home.flags().evolutionDialog);
    EXPECT_TRUE(game.store().getBool("get_costume" + std::to_string(c.next), false));
    EXPECT_EQ(effects(), std::vector<std::string>{"se_evolve.wav"});
    const auto* heroine =
        dynamic_cast<engine::Armature*>(game.harness().find("dialogEvolution/imgDialog/heroine"));
    ASSERT_NE(heroine, nullptr);
    // Armature names carry two digits: costume 4 is Chara04 and costume 13 is Chara13.
    EXPECT_EQ(heroine->armatureName(),
              "Chara" + std::string(c.next < 10 ? "0" : "") + std::to_string(c.next));
    EXPECT_EQ(filledStars(), glowup::costumeRarity(home.settings(), c.next));
    ASSERT_NE(home.heroine(), nullptr) << "the room has her again, rebuilt in her new costume";
    EXPECT_EQ(home.heroine()->armatureName(), heroine->armatureName());

    game.harness().advance(1.1);
    EXPECT_EQ(home.childByTag(glowup::evolution_flash::kTag), nullptr);

    // Sharing leaves the dialog up; the next tap on the background closes it
    // and the new chapter's story begins.
    ASSERT_TRUE(game.harness().tapNode("btnTwitter"));
    const auto shares = game.host().callsOf("showShareDialog");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].args[2], c.image);
    EXPECT_NE(dialog(), nullptr);
    // A completed share takes no extra tap: the first one on the background closes the dialog,
    // unlike after the cancelled touch tested below.
    game.harness().tap({320, 1000});
    game.harness().advanceFrames(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(home.flags().evolutionDialog);
    EXPECT_EQ(home.scenario().scenarioId,
              static_cast<unsigned>(glowup::scenario_id::scenarioOfChapter(c.next)));
}

// From chapter 10 the largest counter picks the next chapter, and a tie goes to the one listed
// first: 5, 5, 2 gives mojo's 13 and 1, 7, 7 gives real's 12. Geek gets 11 by a strict lead, here
// 3 over 2. Chapter 3 just steps on to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvolutionOfAChapter,
    ::testing::Values(ChapterCase{"ChapterThreeBecomesFour", 3, 0, 0, 0, 4, "share/shareimg_04.jpg"},
                      ChapterCase{"MojoAndRealTiedGoToThirteen", 10, 5, 5, 2, 13, "share/shareimg_ed3.jpg"},
                      ChapterCase{"RealAndGeekTiedGoToTwelve", 10, 1, 7, 7, 12, "share/shareimg_ed2.jpg"},
                      ChapterCase{"AStrictGeekLeadGoesToEleven", 10, 1, 2, 3, 11, "share/shareimg_ed1.jpg"}),
    [](const ::testing::TestParamInfo<ChapterCase>& param) { return std::string(param.param.name); });

TEST_F(EvolutionTest, TheReviewPromptComesBackOnlyForPlayersWhoHaveNotReviewed) {
    // Both rounds run in one game. The first evolution leaves chapter 3 and no experience behind,
    // so experience is stored again and openHome puts the chapter back to 2.
    for (const bool reviewed : {false, true}) {
        game.store().setBool("is_review", reviewed);
        game.store().setBool("show_review_dialog", true);
        game.store().setInt("exp", 999);
        openHome(2);
        EXPECT_EQ(game.store().getInt("current_story_no", 0), 3);
        // Without a review the stored true turns to false, so that the prompt can show again;
        // after a review it stays true.
        EXPECT_EQ(game.store().getBool("show_review_dialog", false), reviewed) << "reviewed " << reviewed;
    }
}

TEST_F(EvolutionTest, ACancelledShareTouchLetsOnlyTheSecondBackgroundTapClose) {
    game.store().setInt("exp", 999);
    glowup::TopScene& home = openHome(3);
    game.harness().advance(3.0);
    ASSERT_NE(dialog(), nullptr);
    engine::Node* line = game.harness().find("btnLine");
    ASSERT_NE(line, nullptr);
    const engine::Vec2 at =
        line->toWorldSpace({line->contentSize().width / 2, line->contentSize().height / 2});
    game.harness().touchDown(at);
    // Released 300 units above where it went down, the touch leaves the button and counts as
    // cancelled: nothing is shared, but `swallow` is set and uses up the next background tap.
    game.harness().touchUp({at.x, at.y + 300});
    game.harness().advanceFrames(1);
    EXPECT_TRUE(game.host().callsOf("showShareDialog").empty());
    EXPECT_TRUE(home.flags().swallow);

    game.harness().tap({320, 1000});
    EXPECT_NE(dialog(), nullptr) << "the first tap only uses up the cancelled touch";
    game.harness().tap({320, 1000});
    game.harness().advanceFrames(1);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(EvolutionTest, ShareTextsAreFilledFromTheClosetAndCutBetweenLetters) {
    EXPECT_EQ(glowup::shareImagePath(4), "share/shareimg_04.jpg");
    EXPECT_EQ(glowup::shareImagePath(12), "share/shareimg_ed2.jpg");
    // The places fit four slots to a page, with pages counted from 1 and slots from 0: costume 4
    // is page 1, slot 3, costume 12 is page 3, slot 3, and costume 5 begins page 2 at slot 0.
    EXPECT_EQ(glowup::closetPlace(12).page, 3);
    EXPECT_EQ(glowup::closetPlace(12).slot, 3);
    EXPECT_EQ(glowup::closetPlace(4).slot, 3);

    engine::ValueMap slot;
    slot["rare"] = engine::Value(4);
    // Each of the two letters at the end takes three bytes in UTF-8, so the text is 503 bytes
    // before the link is added. A plain cut at 499 would keep two bytes of the first letter; going
    // back to where it starts leaves 497.
    slot["share"] = engine::Value(std::string(497, 'a') + "あい");
    engine::ValueMap page;
    page["3"] = engine::Value(slot);
    engine::ValueMap closet;
    closet["1"] = engine::Value(page);
    engine::ValueMap root;
    root["closet"] = engine::Value(closet);
    root["share_closet_android"] = engine::Value(std::string("%s%s"));
    const engine::Value settings(root);

    EXPECT_EQ(glowup::costumeRarity(settings, 4), 4);
    EXPECT_EQ(glowup::costumeShareText(settings, 4, "L").substr(0, 3), "aaa");
    // The limit of 499 bytes falls inside "あ", which goes whole.
    const std::string cut = glowup::costumeShareText(settings, 4, "link");
    EXPECT_EQ(cut, std::string(497, 'a'));

    std::vector<std::string> lines;
    {
        engine::log::ScopedCapture capture([&](std::string_view l) { lines.emplace_back(l); });
        EXPECT_EQ(glowup::costumeRarity(settings, 5), 0);
        // A template with %d gives an empty text and a log line, just as a missing template does.
        root["share_closet_android"] = engine::Value(std::string("%d %s"));
        EXPECT_EQ(glowup::costumeShareText(engine::Value(root), 4, "L"), "");
        root.erase("share_closet_android");
        EXPECT_EQ(glowup::costumeShareText(engine::Value(root), 4, "L"), "");
    }
    // One line for each of the three failures, in the order they were made.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("closet/2/0/rare"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("share_closet_android"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("share_closet_android"), std::string::npos) << lines[2];
}

}  // namespace
