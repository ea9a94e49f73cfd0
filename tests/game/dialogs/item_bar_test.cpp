/*
 * Drives the home screen's item bar from the tap on an item to what its use changes: stock,
 * counters, experience, hearts, the heroine's reaction and, at a threshold, her evolution. The
 * usual path fills the store, opens the home, slides the bar out, taps an item, waits for the
 * dialog and confirms. Stock and counters change at once on confirming, while experience is added
 * bit by bit by a drain, so the tests step the clock to see it. The replay test opens another home
 * and sets the shared `items` pointer itself.
 */
#include "game/dialogs/item_bar.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/media/label.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/dialogs/evolution_dialog.h"
#include "game/dialogs/evolution_flash.h"
#include "game/dialogs/item_reaction.h"
#include "game/dialogs/item_use_dialog.h"
#include "game/scenes/common.h"
#include "game/scenes/scene_router.h"
#include "game/scenes/top_scene.h"
#include "game/scenes/vr_top_scene.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using glowup::ItemBar;

// Searches the whole tree under `node`, depth first, for a label with exactly this text. A null
// node holds nothing, so a dialog that did not open simply gives false.
bool holdsText(const engine::Node* node, const std::string& text) {
    if (node == nullptr) {
        return false;
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(node);
        label != nullptr && label->text() == text) {
        return true;
    }
    for (const engine::Node* child : node->children()) {
        if (holdsText(child, text)) {
            return true;
        }
    }
    return false;
}

// The home screen with its own item bar and evolution.
struct ItemTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // Writes the state of a player past the tutorial in `chapter`. It must run before openHome,
    // and a test that wants another value, such as costume 0, must store it after this call.
    void finishTutorial(int chapter) {
        engine::SettingsStore& store = game.store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", chapter);
        store.setInt("current_costume", chapter);
        store.setBool("show_story" + std::to_string(chapter), true);
        game.manager().tutorialStep = -1;
    }

    // Fills `home` and `items`, which the tests and some helpers rely on. The clock runs for 0.6 s
    // to let the screen settle, then the sounds of the entrance are dropped.
    glowup::TopScene& openHome() {
        glowup::scene_router::open(*game.app().game(), glowup::scene_id::kHome, engine::Transition::none());
        game.harness().advanceFrames(2);
        home = game.screen<glowup::TopScene>();
        items = &home->itemBar();
        game.harness().advance(0.6);
        game.audio().clear();
        return *home;
    }

    // Returns the effects played since the record was last cleared and then clears it. Tests also
    // call it just to drop what was played so far.
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const std::string& path : game.audio().effectPathsPlayed()) {
            names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        game.audio().clear();
        return names;
    }
    void openBar() {
        ASSERT_TRUE(game.harness().tapNode("btnSwitch"));
        game.harness().advance(0.3);
    }
    engine::Node* useDialog() { return game.harness().find("dialogItemUse"); }
    // False for a node that is not there as well as for a hidden one.
    bool visible(const std::string& path) {
        engine::Node* node = game.harness().find(path);
        return node != nullptr && node->isVisible();
    }
    std::string shownCount(int item) {
        auto* label = dynamic_cast<engine::Label*>(items->itemButton(item)->childByTag(ItemBar::kCountTag));
        return label != nullptr ? label->text() : "<none>";
    }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
    glowup::TopScene* home = nullptr;
    ItemBar* items = nullptr;
};

TEST_F(ItemTest, TheSwitchSlidesTheBarOutAndBackExceptWhileExperienceDrains) {
    finishTutorial(2);
    openHome();
    ASSERT_NE(items->bar(), nullptr);
    EXPECT_FLOAT_EQ(items->bar()->position().x, ItemBar::kClosedX);
    openBar();
    EXPECT_FLOAT_EQ(items->bar()->position().x, 0);
    EXPECT_EQ(effects(), std::vector<std::string>{"se_page.wav"});

    // Starting the drain directly gives the state after a use, with experience still being added,
    // and needs no item.
    home->hud().drain().start(50);
    ASSERT_TRUE(game.harness().tapNode("btnSwitch"));
    game.harness().advance(0.3);
    EXPECT_FLOAT_EQ(items->bar()->position().x, 0) << "the switch waits for the drain";
    EXPECT_TRUE(effects().empty());
}

TEST_F(ItemTest, ThreeSweetsAreChosenOneByOneAndUsedTogether) {
    finishTutorial(2);
    game.store().setInt("item_count1", 3);
    openHome();
    openBar();
    effects();
    ASSERT_TRUE(game.harness().tapNode("btnItem01"));
    ASSERT_NE(useDialog(), nullptr);
    EXPECT_FALSE(home->hasTouchEvent());
    game.harness().advance(0.5);
    effects();

    // The dialog starts at one. With three held, the first two taps raise it to 2 and 3; the third
    // is refused with the wrong sound and leaves it at 3.
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(game.harness().tapNode("btnUp"));
        game.harness().advance(0.25);
    }
    EXPECT_EQ(items->useDialog().quantity(), 3);
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_blip.wav", "se_blip.wav", "se_wrong.wav"}));

    const int perItem = home->settings()["item"]["1"]["1"]["exp"].asInt();
    ASSERT_TRUE(game.harness().tapNode("btnYes"));
    // One confirmation takes all three from the stock and counts them; exp_real gains 5 for each,
    // 15 in all. The experience itself still waits in the drain.
    EXPECT_EQ(game.store().getInt("item_count1", -1), 0);
    EXPECT_EQ(game.store().getInt("sweets_for_count", 0), 3);
    EXPECT_EQ(game.store().getInt("exp_real", 0), 15);
    EXPECT_TRUE(home->hud().drain().isRunning());
    EXPECT_EQ(home->hud().drain().pending(), 3 * perItem) << "nothing is added before the first 0.1 s";
    EXPECT_EQ(shownCount(1), "0");
    EXPECT_TRUE(items->itemUseMark());
    EXPECT_TRUE(home->flags().heroineBusy);
}

TEST_F(ItemTest, AfterAUseTheItemsWaitForTheDrainToFinish) {
    finishTutorial(2);
    game.store().setInt("item_count0", 5);
    openHome();
    openBar();
    ASSERT_TRUE(game.harness().tapNode("btnItem00"));
    game.harness().advance(0.5);
    ASSERT_TRUE(game.harness().tapNode("btnYes"));
    game.harness().advance(0.3);
    ASSERT_EQ(useDialog(), nullptr);

    // The same tap as before, with 4 of the 5 still held, so it is the running drain that holds
    // the dialog back.
    ASSERT_TRUE(game.harness().tapNode("btnItem00"));
    EXPECT_EQ(useDialog(), nullptr) << "the first use is still draining";
    game.harness().advance(4);
    ASSERT_FALSE(home->hud().drain().isRunning());
    EXPECT_FALSE(items->itemUseMark());
    EXPECT_FALSE(home->flags().heroineBusy);
    ASSERT_TRUE(game.harness().tapNode("btnItem00"));
    EXPECT_NE(useDialog(), nullptr);
}

// A second tap on "use" while the dialog fades out finds no dialog.
TEST_F(ItemTest, ASecondTapOnUseWhileTheDialogFadesUsesNothingMore) {
    finishTutorial(2);
    game.store().setInt("item_count0", 3);
    openHome();
    openBar();
    ASSERT_TRUE(game.harness().tapNode("btnItem00"));
    game.harness().advance(0.5);
    engine::Node* yes = game.harness().find("dialogItemUse/btnYes");
    ASSERT_NE(yes, nullptr);
    // The button's place is taken before the first tap, so the second lands on the same spot
    // whatever the first did to the dialog.
    const engine::Rect box = yes->worldBoundingBox();
    game.harness().tap({box.midX(), box.midY()});
    game.harness().tap({box.midX(), box.midY()});
    game.harness().advance(0.3);
    // One use only: 3 held becomes 2, the counter 1 and exp_mojo 5. A second use would leave 1, 2
    // and 10.
    EXPECT_EQ(game.store().getInt("item_count0", -1), 2);
    EXPECT_EQ(game.store().getInt("game_for_count", 0), 1);
    EXPECT_EQ(game.store().getInt("exp_mojo", 0), 5);
}

struct RefusalCase {
    const char* name;
    int item;
    int held;
    int hearts;
    const char* dialogKey;
};

class ItemRefusal : public ItemTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ItemRefusal, OpensNoDialogAndSaysWhy) {
    const RefusalCase& c = GetParam();
    finishTutorial(2);
    game.store().setInt("item_count" + std::to_string(c.item), c.held);
    game.store().setInt("life_count", c.hearts);
    openHome();
    openBar();
    effects();
    ASSERT_TRUE(game.harness().tapNode("btnItem0" + std::to_string(c.item)));
    EXPECT_EQ(useDialog(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"se_wrong.wav"});
    ASSERT_TRUE(home->flags().modalDialog);
    // The explanation is looked up by the same key that the case names, so the wording in the
    // settings may change without breaking the test.
    EXPECT_TRUE(holdsText(home->flags().modalDialogNode.get(), home->dialogText(c.dialogKey))) << c.dialogKey;
    EXPECT_EQ(game.store().getInt("item_count" + std::to_string(c.item), -1), c.held);
}

// Each sukiyaki case leaves a single reason to refuse: with none held there are only 2 hearts, and
// with all 5 hearts there are 4 held.
INSTANTIATE_TEST_SUITE_P(Cases, ItemRefusal,
                         ::testing::Values(RefusalCase{"NoGamesHeld", 0, 0, 5, "not_item"},
                                           RefusalCase{"NoSukiyakiHeld", 3, 0, 2, "not_item"},
                                           RefusalCase{"SukiyakiWithFullHearts", 3, 4, 5, "life_max"}),
                         [](const ::testing::TestParamInfo<RefusalCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(ItemTest, TheSukiyakiRefillsEveryHeartInOneGo) {
    finishTutorial(2);
    game.store().setInt("item_count3", 1);
    game.store().setInt("life_count", 2);
    openHome();
    openBar();
    ASSERT_TRUE(game.harness().tapNode("btnItem03"));
    game.harness().advance(0.5);
    // One item fills the hearts from 2 to the full 5, so there is no amount to choose. The check
    // on btnClose shows that the dialog is really there, since visible() is false for a missing
    // node too.
    EXPECT_FALSE(visible("btnUp"));
    EXPECT_FALSE(visible("btnDown"));
    EXPECT_TRUE(visible("btnClose"));
    ASSERT_TRUE(game.harness().tapNode("btnYes"));
    EXPECT_EQ(game.store().getInt("life_count", 0), 5);
    EXPECT_EQ(game.store().getInt("sukiyaki_eat_count", 0), 1);
    EXPECT_EQ(game.store().getInt("item_count3", -1), 0);
    EXPECT_FALSE(home->hud().drain().isRunning());
}

class ItemReactionOfAPlainHeroine : public ItemTest, public ::testing::WithParamInterface<int> {};

TEST_P(ItemReactionOfAPlainHeroine, AlwaysPlaysTheFirstVariant) {
    const int item = GetParam();
    finishTutorial(2);
    game.store().setInt("current_costume", 0);
    game.store().setInt("item_count" + std::to_string(item), 1);
    openHome();
    openBar();
    ASSERT_TRUE(game.harness().tapNode("btnItem0" + std::to_string(item)));
    game.harness().advance(0.5);
    ASSERT_TRUE(game.harness().tapNode("btnYes"));
    ASSERT_NE(home->heroine(), nullptr);
    // Movement names count items from 1, so item 2 plays item03_1; the last digit is the variant.
    EXPECT_EQ(home->heroine()->animation().currentMovement(), "item0" + std::to_string(item + 1) + "_1");
    EXPECT_NE(home->roomLayout()->childByTag(glowup::Common::kBalloonTag), nullptr);
    game.harness().advance(3.1);
    EXPECT_EQ(home->roomLayout()->childByTag(glowup::Common::kBalloonTag), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemReactionOfAPlainHeroine, ::testing::Values(0, 1, 2));

TEST_F(ItemTest, AnEmptyLineShowsNoBalloon) {
    const engine::Value& settings = *game.app().game()->settings();
    // Only the last argument differs between the first two calls: one picks a line that the
    // configuration leaves empty, the next a line with words.
    EXPECT_EQ(glowup::ItemReaction::chooseLine(settings, 2, 2, 0), "");
    EXPECT_NE(glowup::ItemReaction::chooseLine(settings, 2, 2, 1), "");
    EXPECT_EQ(glowup::ItemReaction::chooseLine(settings, 7, 0, 0), "") << "an item without lines is logged";
}

TEST_F(ItemTest, QuantityStaysBetweenOneAndTheHeldCount) {
    EXPECT_EQ(glowup::steppedQuantity(1, 3, true), 2);
    EXPECT_EQ(glowup::steppedQuantity(3, 3, true), 3);
    EXPECT_EQ(glowup::steppedQuantity(1, 3, false), 1);
    EXPECT_EQ(glowup::steppedQuantity(2, 3, false), 1);
    // With none held the lower bound wins over the upper one, so the amount stays at 1.
    EXPECT_EQ(glowup::steppedQuantity(1, 0, true), 1);
}

// The tutorial replayed from the gallery reaches the item step in the replay
// home, which lends one game and replays the first evolution.
TEST_F(ItemTest, AReplayLendsOneGameAndEndsInTheFirstEvolution) {
    // The state of a tutorial replayed from the gallery, set by hand at the item step. It must
    // stand before the scene opens, and finishTutorial is not called because it would mark the
    // tutorial as over.
    game.manager().isReplay = true;
    game.manager().isTutorialActive = true;
    game.manager().tutorialStep = 6;
    game.manager().previousSceneId = glowup::scene_id::kGallery;
    game.store().setInt("current_costume", 0);
    game.store().setBool("show_opening_talk", true);
    game.store().setBool("show_story1", true);
    glowup::scene_router::open(*game.app().game(), glowup::scene_id::kReplayHome, engine::Transition::none());
    game.harness().advanceFrames(2);
    auto* replayHome = game.screen<glowup::VrTopScene>();
    ASSERT_NE(replayHome, nullptr);
    // openHome is not used here, so `items` is pointed at the replay home's bar for shownCount and
    // the last check; `home` stays null.
    items = &replayHome->itemBar();
    game.harness().advance(0.6);
    const int chapterBefore = game.store().getInt("current_story_no", 0);
    // The bar shows the lent game while the store holds none, and using it changes neither the
    // stock nor exp_mojo.
    EXPECT_EQ(shownCount(0), "1");
    ASSERT_TRUE(game.harness().tapNode("btnSwitch"));
    game.harness().advance(0.3);
    ASSERT_TRUE(game.harness().tapNode("btnItem00"));
    ASSERT_NE(useDialog(), nullptr);
    game.harness().advance(0.5);
    // Close, up and down are not shown in this step, which leaves the player btnYes.
    EXPECT_FALSE(visible("btnClose"));
    EXPECT_FALSE(visible("btnUp"));
    EXPECT_FALSE(visible("btnDown"));
    ASSERT_TRUE(game.harness().tapNode("btnYes"));
    EXPECT_EQ(game.store().getInt("item_count0", -1), 0) << "nothing is taken (and nothing was held)";
    EXPECT_EQ(game.store().getInt("exp_mojo", 0), 0);
    EXPECT_FALSE(replayHome->hud().drain().isRunning());

    game.harness().advance(3.1);
    EXPECT_NE(replayHome->childByTag(glowup::evolution_flash::kTag), nullptr);
    EXPECT_EQ(game.manager().replayEvolved, 1);
    EXPECT_EQ(game.store().getInt("current_story_no", 0), chapterBefore) << "a replay writes no progress";
    game.harness().advance(2);
    EXPECT_TRUE(replayHome->flags().evolutionDialog);
    ASSERT_NE(replayHome->heroine(), nullptr);
    EXPECT_EQ(replayHome->heroine()->armatureName(), "Chara01") << "rebuilt in her first costume";
    game.harness().advance(1.1);
    EXPECT_EQ(replayHome->childByTag(glowup::evolution_flash::kTag), nullptr);
    EXPECT_FALSE(items->itemUseMark());
}

// Chapter 2's story reopens the tutorial for the dressing room on the home
// screen whose item bar was built with the tutorial over; an item used there
// is a plain use, never the tutorial's first evolution again.
TEST_F(ItemTest, AnItemUsedInTheDressingRoomTutorialKeepsTheChapter) {
    finishTutorial(2);
    // Marking the story as not shown, after finishTutorial has marked it as shown, makes the home
    // play it.
    game.store().setBool("show_story2", false);
    game.store().setBool("get_costume1", true);
    game.store().setBool("get_costume2", true);
    game.store().setInt("item_count0", 1);
    openHome();
    // Taps through the story until its stage is gone. The limit of 300 taps keeps a story that
    // does not end from hanging the test.
    for (int tap = 0; tap < 300 && home->findByTag(glowup::Common::kScenarioStageTag) != nullptr; ++tap) {
        game.harness().tap({320, 500});
        game.harness().advance(0.3);
    }
    game.harness().advance(1);
    ASSERT_FALSE(game.store().getBool("tutorial_end", true));
    ASSERT_EQ(game.manager().tutorialStep, 14);
    openBar();
    ASSERT_TRUE(game.harness().tapNode("btnItem00"));
    game.harness().advance(0.5);
    ASSERT_TRUE(game.harness().tapNode("dialogItemUse/btnYes"));
    // Long enough for a replayed evolution to show: in the replay test above the flash is up
    // within 3.1 s of the use.
    game.harness().advance(6);
    EXPECT_EQ(game.store().getInt("item_count0", -1), 0);
    EXPECT_EQ(game.store().getInt("current_story_no", 0), 2);
    EXPECT_EQ(game.store().getInt("current_costume", 0), 2);
    EXPECT_EQ(home->childByTag(glowup::evolution_flash::kTag), nullptr);
    EXPECT_EQ(game.manager().tutorialStep, 14);
}

// Items that fill the heart past the threshold: the drain stops there, drops
// the rest, and 0.3 s later the heroine evolves behind the white flash.
TEST_F(ItemTest, ADrainThatReachesTheThresholdEvolvesHer) {
    finishTutorial(2);
    const int threshold = game.app().game()->settings()->operator[]("exp")["2"].asInt();
    ASSERT_GT(threshold, 1);
    // One point short, so the home does not evolve her on entry and the first point of the drain
    // is enough.
    game.store().setInt("exp", threshold - 1);
    game.store().setInt("item_count0", 1);
    openHome();
    openBar();
    ASSERT_TRUE(game.harness().tapNode("btnItem00"));
    game.harness().advance(0.5);
    ASSERT_TRUE(game.harness().tapNode("btnYes"));
    // The first point comes after 0.1 s and makes her ready.
    game.harness().advance(0.15);
    EXPECT_FALSE(home->hud().drain().isRunning());
    EXPECT_EQ(game.store().getInt("exp", 0), threshold) << "the rest of the item's experience is dropped";
    EXPECT_EQ(game.store().getInt("current_story_no", 0), 2);
    EXPECT_EQ(home->childByTag(glowup::evolution_flash::kTag), nullptr);
    // She is ready at about 0.1 s, and the wait of 0.3 s ends at about 0.4 s. This step puts the
    // clock at 0.45 s, just past it, while the checks above at 0.15 s still fall before it.
    game.harness().advance(0.3);
    EXPECT_EQ(game.store().getInt("current_story_no", 0), 3);
    EXPECT_EQ(game.store().getInt("exp", -1), 0);
    EXPECT_NE(home->childByTag(glowup::evolution_flash::kTag), nullptr);
    game.harness().advance(3.1);
    EXPECT_TRUE(home->flags().evolutionDialog);
    EXPECT_TRUE(game.store().getBool("get_costume3", false));
    // The drain was cut short here, yet the use mark must be cleared as well.
    EXPECT_FALSE(items->itemUseMark());
}

}  // namespace
