/*
 * Plays the shop screen through taps on named widgets and checks what reaches the counters, the
 * settings store, the labels and the sound log. A test first puts the game into a finished
 * tutorial or a given tutorial step, then opens the screen, then taps its way from a slot to the
 * item dialog and on to the confirmation. That order matters, because the state is meant to be in
 * place when the page is built. Opening also empties the sound log, so later sound checks cover
 * only what the test did itself.
 */
#include "game/scenes/shop_scene.h"

#include "engine/app/engine.h"
#include "engine/audio/recording_audio_engine.h"
#include "engine/core/plist.h"
#include "engine/event/notification_center.h"
#include "engine/media/label.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "game/app/counter_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "support/booted_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using glowup::ShopScene;

std::string soundFile(int id) {
    // Read once and kept for the whole run; the keys are the ids written as decimal text.
    static const engine::Value table = engine::readPlistFile(GLOWUP_TEST_ASSETS "/sounds.plist").value;
    return table[std::to_string(id)].asString();
}

// Turns the name field into the test suffix. GoogleTest needs these to be unique and made of
// letters, digits and underscores.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// GoogleTest builds a new fixture for each test, so every test gets its own booted game.
struct ShopSceneTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    glowup::Game& services() { return *game.app().game(); }
    glowup::GameManager& manager() { return game.manager(); }

    // Call before open(), since it only sets state and does not refresh a page already on show.
    void tutorialOver(int coins) {
        game.store().setBool("tutorial_end", true);
        game.store().setBool("show_opening_talk", true);
        manager().tutorialStep = -1;
        services().counters().setItemCount(glowup::CounterStore::kCoins, coins);
    }
    void tutorialAt(int step) {
        game.store().setBool("tutorial_end", false);
        manager().isTutorialActive = true;
        manager().tutorialStep = step;
    }

    // Replaces the scene directly instead of going through the router, so the manager's scene id
    // has to be set by hand first. The screen is taken as the first child of the running scene; if
    // it is of another class, the reference cast throws and the test fails.
    template <typename Screen = ShopScene>
    Screen& open(int sceneId = glowup::scene_id::kShop) {
        manager().sceneId = sceneId;
        game.harness().engine().director().replaceScene(Screen::createScene(services()));
        game.harness().advanceFrames(2);
        game.audio().clear();
        return dynamic_cast<Screen&>(*game.harness().runningScene()->children().front());
    }

    // A tap on the widget at `path`, then time for what it opened to pop up.
    void press(const std::string& path) {
        // A failed ASSERT here leaves only press(); the calling test carries on with its next
        // line.
        ASSERT_TRUE(game.harness().tapNode(path)) << path;
        game.harness().advance(0.5);
    }
    // The zero is part of the text, so only the single-digit indexes 0 to 9 give a name of this
    // form.
    void pressSlot(int index) { press("shopPage01/btnItem0" + std::to_string(index)); }
    // Through the item dialog with `ups` presses of up, to the question and
    // its yes.
    void buy(int index, int ups) {
        pressSlot(index);
        for (int i = 0; i < ups; ++i) {
            press("itemDialog/btnUp");
        }
        press("itemDialog/btnYes");
        press("confirmDialog/btnYes");
    }

    // Looks for the sound's file name anywhere in the paths played since the log was last cleared.
    bool played(int id) {
        for (const std::string& path : game.audio().effectPathsPlayed()) {
            if (path.find(soundFile(id)) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Gives empty text when no modal dialog is up or it has no "text" label.
    std::string messageShown(ShopScene& shop) {
        engine::Node* message = shop.flags().modalDialogNode.get();
        auto* text = message != nullptr ? dynamic_cast<engine::Label*>(message->findByName("text")) : nullptr;
        return text != nullptr ? text->text() : std::string();
    }
    std::string label(engine::Node* node, const std::string& name) {
        auto* found = node != nullptr ? dynamic_cast<engine::Label*>(node->findByName(name)) : nullptr;
        // The marker keeps a missing label apart from one that is there but empty.
        return found != nullptr ? found->text() : "<none>";
    }
    engine::Node* slot(ShopScene& shop, int index) {
        return shop.page()->findByName("btnItem0" + std::to_string(index));
    }
    int coins() { return services().counters().getItemCount(glowup::CounterStore::kCoins); }

    gametest::BootedGame game{{GLOWUP_TEST_ASSETS}};
};

TEST_F(ShopSceneTest, PageShowsBalanceCountsAndPricesThatSitLowerAfterARebuild) {
    tutorialOver(1234);
    game.store().setInt("item_count2", 7);
    ShopScene& shop = open();
    ASSERT_NE(shop.page(), nullptr);
    EXPECT_EQ(shop.page()->tag(), 26);
    EXPECT_EQ(shop.page()->parent(), shop.layout());
    EXPECT_EQ(shop.coinLabel()->text(), "1234");
    EXPECT_EQ(label(slot(shop, 2), "count"), "7");
    EXPECT_EQ(label(slot(shop, 0), "count"), "0");
    // Slot 3 costs 60: the last digit at 100, the next 23 to its left.
    engine::Node* price = slot(shop, 3)->findByName("price");
    ASSERT_EQ(price->childCount(), 2u);
    EXPECT_FLOAT_EQ(price->children()[0]->position().x, 100);
    EXPECT_FLOAT_EQ(price->children()[1]->position().x, 77);
    EXPECT_FLOAT_EQ(price->position().y, 50);
    EXPECT_FLOAT_EQ(slot(shop, 3)->findByName("coinIcon")->position().y, 50);

    // Written behind the shop's back; the notification below is what makes the page show the new
    // values.
    services().counters().setItemCount(glowup::CounterStore::kCoins, 5);
    game.store().setInt("item_count2", 8);
    services().engine().notifications().post(ShopScene::kUpdateNotification);
    game.harness().advanceFrames(1);
    EXPECT_EQ(shop.coinLabel()->text(), "5");
    EXPECT_EQ(label(slot(shop, 2), "count"), "8");
    EXPECT_FLOAT_EQ(slot(shop, 3)->findByName("price")->position().y, 40);
    EXPECT_FLOAT_EQ(slot(shop, 3)->findByName("coinIcon")->position().y, 40);
}

// The dialog starts at a quantity of 1, so a case buys ups + 1 items.
struct SaleCase {
    const char* name;
    int coins;
    int slot;
    int ups;
    bool sold;
    int coinsAfter;
};

class ShopSale : public ShopSceneTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(ShopSale, CoinsPayForTheQuantityOrTheSaleIsRefused) {
    const SaleCase& c = GetParam();
    tutorialOver(c.coins);
    // Starting from 2 rather than 0 shows that a sale adds to the stock: with ups = 1 it ends at 2
    // + 2 = 4, which is 3 + ups.
    game.store().setInt("item_count" + std::to_string(c.slot), 2);
    ShopScene& shop = open();
    buy(c.slot, c.ups);

    EXPECT_EQ(coins(), c.coinsAfter);
    EXPECT_EQ(game.store().getInt("item_count" + std::to_string(c.slot), 0), c.sold ? 3 + c.ups : 2);
    EXPECT_EQ(played(29), c.sold);
    EXPECT_EQ(played(27), !c.sold);
    if (c.sold) {
        const std::string bought = shop.item(1, c.slot).name + "を買ったよ！";
        // rfind with position 0 tests for a prefix, so the message may go on after this sentence.
        EXPECT_EQ(messageShown(shop).rfind(bought, 0), 0u) << messageShown(shop);
    } else {
        EXPECT_EQ(messageShown(shop), shop.dialogText("not_coin"));
    }
    // A refusal keeps both dialogs to try again; a sale closes them and
    // shows the new count and balance.
    EXPECT_EQ(shop.itemDialog() != nullptr, !c.sold);
    EXPECT_EQ(shop.confirmDialog() != nullptr, !c.sold);
    EXPECT_EQ(shop.coinLabel()->text(), std::to_string(c.coinsAfter));
    EXPECT_EQ(label(slot(shop, c.slot), "count"), std::to_string(c.sold ? 3 + c.ups : 2));
}

// Two of slot 0 take all 60 coins, one of slot 3 takes 60 of 100 and leaves 40, and three of slot
// 1 need 90, one more than the 89 at hand.
INSTANTIATE_TEST_SUITE_P(Coins, ShopSale,
                         ::testing::Values(SaleCase{"ExactlyEnoughLeavesNothing", 60, 0, 1, true, 0},
                                           SaleCase{"MoreThanEnough", 100, 3, 0, true, 40},
                                           SaleCase{"OneCoinShort", 89, 1, 2, false, 89}),
                         caseName<SaleCase>);

TEST_F(ShopSceneTest, SaleTextsNameTheItemAndTheQuantity) {
    tutorialOver(1000);
    ShopScene& shop = open();
    pressSlot(1);
    press("itemDialog/btnUp");
    press("itemDialog/btnYes");
    const std::string name = shop.item(1, 1).name;
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(label(shop.confirmDialog(), "text"), name + "を\n2個買いますか？");
    press("confirmDialog/btnYes");
    EXPECT_EQ(messageShown(shop).rfind(name + "を買ったよ！", 0), 0u) << messageShown(shop);
}

TEST_F(ShopSceneTest, QuantityStopsAt99AndAt0AndYesRefusesZero) {
    tutorialOver(10000);
    ShopScene& shop = open();
    pressSlot(0);
    // Taps directly, without the half second press() waits; 98 steps up from 1 reach 99.
    for (int i = 0; i < 98; ++i) {
        ASSERT_TRUE(game.harness().tapNode("itemDialog/btnUp"));
    }
    EXPECT_EQ(shop.quantity(), 99);
    EXPECT_EQ(label(shop.itemDialog(), "quantity"), "99");
    // Drops the sounds of the accepted taps, so the checks below hear only the refused one.
    game.audio().clear();
    press("itemDialog/btnUp");
    EXPECT_EQ(shop.quantity(), 99);
    EXPECT_TRUE(played(27));
    EXPECT_FALSE(played(25));

    for (int i = 0; i < 99; ++i) {
        ASSERT_TRUE(game.harness().tapNode("itemDialog/btnDown"));
    }
    EXPECT_EQ(shop.quantity(), 0);
    game.audio().clear();
    press("itemDialog/btnDown");
    EXPECT_EQ(shop.quantity(), 0);
    EXPECT_TRUE(played(27));

    // Yes at quantity 0 must stop at a message, with the item dialog still open behind it.
    press("itemDialog/btnYes");
    EXPECT_EQ(shop.confirmDialog(), nullptr);
    EXPECT_NE(shop.itemDialog(), nullptr);
    EXPECT_EQ(messageShown(shop), shop.dialogText("no_item_count"));
}

TEST_F(ShopSceneTest, NoAndCloseLeaveTheQuestionOrBothDialogs) {
    tutorialOver(1000);
    ShopScene& shop = open();
    pressSlot(0);
    press("itemDialog/btnYes");
    // No takes away the question alone, while the close button further down takes the item dialog
    // with it.
    press("confirmDialog/btnNo");
    EXPECT_EQ(shop.confirmDialog(), nullptr);
    EXPECT_NE(shop.itemDialog(), nullptr);
    press("itemDialog/btnYes");
    press("confirmDialog/btnClose");
    EXPECT_EQ(shop.confirmDialog(), nullptr);
    EXPECT_EQ(shop.itemDialog(), nullptr);
    EXPECT_EQ(game.harness().find("itemDialog"), nullptr) << "faded out and removed";
    EXPECT_EQ(coins(), 1000);
    EXPECT_TRUE(played(26));
}

TEST_F(ShopSceneTest, EntryAtTheShopsTutorialStepOpensItsSpeech) {
    tutorialAt(2);
    ShopScene& shop = open();
    // Opening the screen at step 2 moves the tutorial on to 3 by itself.
    EXPECT_EQ(manager().tutorialStep, 3);
    EXPECT_NE(shop.childByName("tutorialDialog"), nullptr);
    game.harness().advance(1.5);
    EXPECT_TRUE(shop.hasTouchEvent());
}

TEST_F(ShopSceneTest, TutorialGivesTheFirstItemAndThenNoSlotReacts) {
    // The speech has been read: the tutorial points at the first slot.
    tutorialAt(3);
    // With no coins at all, the purchase below can only succeed if the tutorial charges nothing.
    services().counters().setItemCount(glowup::CounterStore::kCoins, 0);
    ShopScene& shop = open();
    EXPECT_EQ(manager().tutorialStep, 3);

    pressSlot(1);
    EXPECT_EQ(shop.itemDialog(), nullptr) << "only slot 0 reacts";
    pressSlot(0);
    ASSERT_NE(shop.itemDialog(), nullptr);
    EXPECT_FALSE(shop.itemDialog()->findByName("btnClose")->isVisible());
    press("itemDialog/btnUp");
    // The press on up had no effect: the quantity is fixed at 1 here.
    EXPECT_EQ(shop.quantity(), 1);
    press("itemDialog/btnYes");
    press("confirmDialog/btnYes");

    EXPECT_EQ(game.store().getInt("item_count0", 0), 1);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(manager().tutorialStep, 4);
    EXPECT_EQ(label(slot(shop, 0), "count"), "1");
    // Let the message go, then the rebuilt page answers nothing.
    game.harness().tap({40, 900});
    game.harness().advance(0.5);
    // The message must be gone first, or it could be the reason the next tap does nothing.
    ASSERT_EQ(shop.flags().modalDialogNode.get(), nullptr);
    pressSlot(0);
    EXPECT_EQ(shop.itemDialog(), nullptr);
}

TEST_F(ShopSceneTest, ReplayCopyShowsXxxAndStoresNothing) {
    tutorialOver(500);
    game.store().setInt("item_count0", 4);
    manager().isReplay = true;
    // Set after tutorialOver(), which would put the step back to -1.
    manager().tutorialStep = 2;
    auto& shop = open<glowup::VrShopScene>(glowup::scene_id::kReplayShop);
    EXPECT_EQ(shop.coinLabel()->text(), "xxx");
    EXPECT_EQ(label(slot(shop, 0), "count"), "0");
    engine::Node* price = slot(shop, 3)->findByName("price");
    // 100 - 21 = 79, against 77 in the ordinary shop.
    EXPECT_FLOAT_EQ(price->children()[1]->position().x, 79) << "digits 21 apart";

    pressSlot(2);
    EXPECT_EQ(shop.itemDialog(), nullptr);
    buy(0, 0);
    EXPECT_TRUE(played(29));
    EXPECT_EQ(manager().tutorialStep, 3);
    // The stored 4 and the 500 coins stay as they were, although the page goes from 0 to 1 for
    // slot 0.
    EXPECT_EQ(game.store().getInt("item_count0", 0), 4);
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(shop.coinLabel()->text(), "xxx");
    EXPECT_EQ(label(slot(shop, 0), "count"), "1");
    EXPECT_EQ(label(slot(shop, 1), "count"), "0");
    // The price keeps its height after the purchase, where the ordinary page drops to 40 once
    // updated.
    EXPECT_FLOAT_EQ(slot(shop, 0)->findByName("price")->position().y, 50);
}

}  // namespace
