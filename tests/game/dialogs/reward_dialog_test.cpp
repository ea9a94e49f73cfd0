#include "game/dialogs/reward_dialog.h"

#include "dialog_game.h"
#include "engine/media/label.h"
#include "engine/store/settings_store.h"
#include "engine/ui/edit_box.h"
#include "game/app/counter_store.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/modal_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using dialogtest::DialogTest;
namespace scene_id = glowup::scene_id;

// The keyword dialog open on a home screen, as the hidden spot opens it.
struct RewardTest : DialogTest {
    void SetUp() override {
        DialogTest::SetUp();
        screen = &open(scene_id::kHome);
        reward.emplace(*screen);
        reward->create();
        game.harness().advance(0.7);
    }
    void TearDown() override {
        // The dialog answers its box; it goes before the screen does.
        screen->removeAllChildren();
    }

    engine::Node* keywordDialog() const { return screen->childByName("dialogNameInput"); }
    engine::Node* wrongDialog() const { return screen->childByName("dialogNotReward"); }
    engine::ui::Button* confirm() { return button("dialogNameInput/btnYes"); }

    // Types `text` into the field and closes the keyboard with Done.
    void enter(const std::string& text) {
        press("dialogNameInput/reward");
        ASSERT_TRUE(game.harness().typeText(text));
        ASSERT_TRUE(game.harness().pressReturn());
    }
    // Enters `text` and presses OK once it can be pressed.
    void confirmWith(const std::string& text) {
        enter(text);
        game.harness().advance(1.1);
        game.audio().clear();
        press("dialogNameInput/btnYes");
    }
    // The keyword the build installs, so these tests follow its settings file.
    std::string installed() { return reward->keyword().keyword; }
    // The same digits in their full-width forms (U+FF10 .. U+FF19); other letters stay.
    static std::string fullWidth(const std::string& digits) {
        std::string wide;
        for (const char d : digits) {
            if (d < '0' || d > '9') {
                wide += d;
                continue;
            }
            wide += "\xEF\xBC";
            wide += static_cast<char>(0x90 + (d - '0'));
        }
        return wide;
    }
    int item(int i) { return game.store().getInt("item_count" + std::to_string(i), 0); }
    int coins() { return services().counters().getItemCount(glowup::CounterStore::kCoins); }

    glowup::Common* screen = nullptr;
    std::optional<glowup::RewardDialog> reward;
};

TEST_F(RewardTest, OpensAsASmallDialogWithAnEmptyField) {
    engine::Node* dialog = keywordDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->zOrder(), glowup::dialog_layer::kSmallZ);
    EXPECT_EQ(dialog->tag(), glowup::dialog_layer::kSmallTag);
    EXPECT_FALSE(dialog->findByName("btnClose")->isVisible());
    auto* box = dynamic_cast<engine::ui::EditBox*>(dialog->findByName("reward"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->showsPlaceholder());
    EXPECT_EQ(box->placeholder(), "あいことば");
    EXPECT_EQ(box->maxLength(), 10);
    EXPECT_EQ(box->returnKey(), engine::ui::ReturnKey::Done);
    for (const char* key : {"reward_top", "reward_bottom"}) {
        auto* text = dynamic_cast<engine::Label*>(dialog->findByName(key));
        ASSERT_NE(text, nullptr) << key;
        EXPECT_EQ(text->text(), screen->dialogText(key)) << key;
    }
}

TEST_F(RewardTest, OkCannotBePressedWhileTypingNorForASecondAfter) {
    press("dialogNameInput/reward");
    EXPECT_FALSE(confirm()->isEnabled());
    ASSERT_TRUE(game.harness().typeText(installed()));
    ASSERT_TRUE(game.harness().pressReturn());
    EXPECT_EQ(reward->enteredKeyword(), installed());
    game.harness().advance(0.9);
    EXPECT_FALSE(confirm()->isEnabled());
    press("dialogNameInput/btnYes");
    EXPECT_FALSE(game.store().getBool("get_reward_coin", false));
    game.harness().advance(0.15);
    EXPECT_TRUE(confirm()->isEnabled());
}

TEST_F(RewardTest, TheKeywordGivesCoinsAndThreeItemsOnce) {
    game.store().setInt("item_count1", 4);
    confirmWith(installed());
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_get.wav"}));
    EXPECT_EQ((std::vector<int>{item(0), item(1), item(2), item(3)}), (std::vector<int>{1, 5, 1, 0}));
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(game.store().getBool("get_reward_coin", false));
    engine::Node* message = screen->modalDialog().node();
    ASSERT_NE(message, nullptr);
    auto* text = dynamic_cast<engine::Label*>(message->findByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), screen->dialogText("reward_res"));
    game.harness().advance(0.2);
    EXPECT_EQ(keywordDialog(), nullptr);
}

TEST_F(RewardTest, AnyOtherWordOpensTheWrongKeywordDialogAndGivesNothing) {
    const std::string key = installed();
    ASSERT_FALSE(key.empty());
    for (const std::string& word :
         {key + " ", fullWidth(key), key.substr(0, key.size() - 1), key + "0", std::string()}) {
        if (!word.empty()) {
            confirmWith(word);
        } else {
            game.audio().clear();
            press("dialogNameInput/btnYes");
        }
        EXPECT_EQ(effects(), (std::vector<std::string>{"se_wrong.wav"})) << "'" << word << "'";
        ASSERT_NE(wrongDialog(), nullptr) << "'" << word << "'";
        EXPECT_EQ(wrongDialog()->zOrder(), glowup::dialog_layer::kSmallZ);
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(item(0), 0);
        EXPECT_FALSE(game.store().getBool("get_reward_coin", false));
        // Yes: another try on the dialog underneath.
        press("dialogNotReward/btnYes");
        game.harness().advance(0.2);
        EXPECT_EQ(wrongDialog(), nullptr);
        ASSERT_NE(keywordDialog(), nullptr);
        // The next word replaces this one in the field.
        auto* box = dynamic_cast<engine::ui::EditBox*>(keywordDialog()->findByName("reward"));
        box->setText("");
    }
}

TEST_F(RewardTest, NoOnTheWrongKeywordDialogClosesBoth) {
    confirmWith("1234");
    ASSERT_NE(wrongDialog(), nullptr);
    game.audio().clear();
    press("dialogNotReward/btnNo");
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_close.wav"}));
    game.harness().advance(0.2);
    EXPECT_EQ(wrongDialog(), nullptr);
    EXPECT_EQ(keywordDialog(), nullptr);
}

TEST_F(RewardTest, OkOfAClosingDialogDoesNothing) {
    enter("1234");
    game.harness().advance(1.1);
    press("dialogNameInput/btnNo");
    // The dialog fades out under the finger; its OK is still there to hit.
    press("dialogNameInput/btnYes");
    EXPECT_EQ(wrongDialog(), nullptr) << "no answer over a dialog on its way out";
    game.harness().advance(0.5);
    EXPECT_EQ(keywordDialog(), nullptr);
    EXPECT_EQ(wrongDialog(), nullptr);
}

TEST_F(RewardTest, NoClosesTheDialog) {
    press("dialogNameInput/btnNo");
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_close.wav"}));
    game.harness().advance(0.2);
    EXPECT_EQ(keywordDialog(), nullptr);
}

TEST_F(RewardTest, ReturnKeepsTheFirstTenLetters) {
    auto* box = dynamic_cast<engine::ui::EditBox*>(keywordDialog()->findByName("reward"));
    ASSERT_NE(box, nullptr);
    // Text put in by the host's keyboard at once is not held to the box's limit.
    box->setMaxLength(0);
    box->setText("あいことばあいことばあい");
    reward->returned(*box);
    EXPECT_EQ(box->text(), "あいことばあいことば");
    EXPECT_EQ(reward->enteredKeyword(), "あいことばあいことば");
}

}  // namespace
