/*
 * Checks the end of a play-through on the home screen: the clear dialog, the retry question that
 * follows it, and the notice or new game that comes of the answer. ClearingHome joins the first
 * two, since closing the clear dialog calls createRetryDialog on the screen, which hands over to
 * RetryDialogs. The question can also come from the settings, and then No gives no notice. Yes
 * resets the story in the store at once and changes the screen later.
 */
#include "game/dialogs/rest_retry_dialogs.h"

#include "dialog_game.h"
#include "engine/anim/armature.h"
#include "engine/store/settings_store.h"
#include "game/dialogs/dialog_frame.h"

#include <gtest/gtest.h>

namespace {

using dialogtest::DialogTest;
namespace scene_id = glowup::scene_id;

constexpr engine::Vec2 kBackground{320, 1050};

// The home screen as the game wires it: its tap dispatcher asks the screen
// for the retry dialog, and the screen hands it to the component.
class ClearingHome final : public glowup::Common {
public:
    // The Common base is complete before `*this` is handed on, and the member is destroyed before
    // that base is.
    explicit ClearingHome(glowup::Game& game) : Common(game), retry(*this) {}
    const char* kind() const override { return "ClearingHome"; }
    void createRetryDialog(bool fromSettings) override { retry.createRetry(fromSettings); }
    glowup::RetryDialogs retry;
};

struct RetryTest : DialogTest {
    ClearingHome& home() {
        ClearingHome& screen = gametest::showProbe<ClearingHome>(game, scene_id::kHome);
        game.audio().clear();
        return screen;
    }
    // The notice shown after No can go by the same name, so the node held as the modal dialog is
    // not counted as the question.
    engine::Node* retryDialog(glowup::Common& screen) {
        engine::Node* found = screen.findByName("dialogRetry");
        return found != nullptr && found != screen.flags().modalDialogNode.get() ? found : nullptr;
    }
};

TEST_F(RetryTest, TheClearDialogIsMarkedShownBeforeItIsBuilt) {
    game.store().setBool("show_clear_dialog", true);
    // Picks the heroine's armature: costume 3 gives "Chara03".
    game.store().setInt("current_costume", 3);
    ClearingHome& screen = home();
    engine::ui::Widget* dialog = screen.retry.createClear();
    // Read back from the flushed file too: a crash now must not show it again.
    EXPECT_FALSE(game.store().getBool("show_clear_dialog", true));
    EXPECT_TRUE(screen.flags().clearDialog);
    EXPECT_EQ(screen.flags().clearDialogNode.get(), dialog);
    EXPECT_EQ(dialog->zOrder(), glowup::dialog_layer::kLargeZ);

    engine::Armature* heroine = screen.retry.dialogArmature();
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->armatureName(), "Chara03");
    EXPECT_EQ(heroine->animation().currentMovement(), "outing");
    EXPECT_NE(dialog->findByName("kira"), nullptr);
    // 0.75 s and 0.85 s bracket the moment the heart is added.
    game.harness().advance(0.75);
    EXPECT_EQ(dialog->findByName("heart"), nullptr);
    game.harness().advance(0.1);
    EXPECT_NE(dialog->findByName("heart"), nullptr);
}

TEST_F(RetryTest, AnEarlyTapClosesTheClearDialogAndAsksForARetry) {
    ClearingHome& screen = home();
    const std::weak_ptr<const void> clear = screen.retry.createClear()->lifetime();
    // One frame is enough: unlike a plain message, this dialog takes a tap with no waiting time.
    game.harness().advanceFrames(1);  // still popping in
    game.harness().tap(kBackground);
    EXPECT_TRUE(clear.expired());
    EXPECT_FALSE(screen.flags().clearDialog);
    EXPECT_EQ(screen.retry.dialogArmature(), nullptr);
    engine::Node* retry = retryDialog(screen);
    ASSERT_NE(retry, nullptr);
    // The visible text means the question was asked with fromSettings false.
    EXPECT_TRUE(retry->findByName("imgText")->isVisible());
    // The heart due later finds no dialog to join.
    game.harness().advance(1.0);
    EXPECT_EQ(screen.findByName("heart"), nullptr);
}

struct NoCase {
    const char* name;
    bool fromSettings;
    // True when No leads to a notice, which is the case only after the clear dialog.
    bool notice;
};

class RetryNo : public RetryTest, public ::testing::WithParamInterface<NoCase> {};

TEST_P(RetryNo, ClosesAtOnceAndTellsThePlayerOnlyAfterTheClearDialog) {
    const NoCase& c = GetParam();
    ClearingHome& screen = home();
    screen.addTouchEvent(0);
    const std::weak_ptr<const void> alive = screen.retry.createRetry(c.fromSettings)->lifetime();
    game.harness().advanceFrames(1);
    EXPECT_EQ(retryDialog(screen)->findByName("imgText")->isVisible(), !c.fromSettings);
    press("dialogRetry/btnNo");
    // Checked with no added wait, unlike the leave question, which gets 0.15 s to close.
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_close.wav"}));
    EXPECT_EQ(screen.flags().modalDialog, c.notice);
    if (!c.notice) {
        return;
    }
    engine::Node* notice = screen.flags().modalDialogNode.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->zOrder(), glowup::dialog_layer::kModalZ);
    // Both buttons exist in the notice but are hidden; a tap closes it instead.
    EXPECT_FALSE(notice->findByName("btnYes")->isVisible());
    EXPECT_FALSE(notice->findByName("btnNo")->isVisible());
    EXPECT_NE(notice->findByName("head"), nullptr);
    // The finger that pressed "No" cannot close it; a tap after 0.5 s does.
    game.harness().advance(0.4);
    // 0.4 s is enough for an ordinary message but not for this notice, whose wait is longer; the
    // second tap comes at about 0.6 s.
    game.harness().tap(kBackground);
    EXPECT_NE(screen.flags().modalDialogNode.get(), nullptr);
    game.harness().advance(0.2);
    game.harness().tap(kBackground);
    EXPECT_EQ(screen.flags().modalDialogNode.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(From, RetryNo,
                         ::testing::Values(NoCase{"TheClearDialog", false, true},
                                           NoCase{"TheSettingsDialog", true, false}),
                         [](const ::testing::TestParamInfo<NoCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(RetryTest, YesStartsANewPlayThroughFromThePrologue) {
    game.store().setInt("current_story_no", 13);
    game.store().setBool("not_life_show_movie", true);
    // Read before the press, with an absent count taken as 0, so that the check below sees exactly
    // one added.
    const int loops = game.store().getInt("game_loop_count", 0);
    ClearingHome& screen = home();
    screen.retry.createRetry(false);
    game.harness().advanceFrames(1);
    press("dialogRetry/btnYes");
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav"}));
    // Disabled so that a second press cannot raise the loop count again while the Prologue is on
    // its way.
    EXPECT_FALSE(button("dialogRetry/btnYes")->isEnabled());
    EXPECT_EQ(game.store().getInt("game_loop_count", 0), loops + 1);
    EXPECT_EQ(game.store().getInt("current_story_no", 0), 1);
    // The fallback of true makes an absent key fail, so false must really be stored.
    EXPECT_FALSE(game.store().getBool("not_life_show_movie", true));
    game.harness().advance(1.6);
    EXPECT_EQ(game.screenType(), "glowup::Prologue");
}

}  // namespace
