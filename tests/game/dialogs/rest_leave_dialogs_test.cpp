/*
 * Checks the two yes/no questions asked before leaving a screen: starting an outing, and going
 * home from one. ask() opens a screen, builds LeaveDialogs on it and waits out the opening
 * animation, after which the tests press a button by its path and read the sounds, the stored
 * heart count and the scene. Yes to an outing costs a heart and Yes to going home does not; No
 * leaves scene and hearts as they were.
 */
#include "game/dialogs/rest_leave_dialogs.h"

#include "dialog_game.h"
#include "engine/media/label.h"
#include "engine/store/settings_store.h"
#include "game/dialogs/dialog_frame.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using dialogtest::DialogTest;
namespace scene_id = glowup::scene_id;

struct LeaveTest : DialogTest {
    // The question on a bare screen standing for scene `sceneId`; the
    // component lives as long as the test, as it would on the screen.
    engine::ui::Widget& ask(int sceneId, bool goHome, int target = scene_id::kHome) {
        glowup::Common& screen = open(sceneId);
        // Replaces the component of an earlier call, so loops can ask again on a fresh screen.
        dialogs.emplace(screen);
        // `target` counts only for the go-home question; the outing one takes no destination.
        engine::ui::Widget* dialog = goHome ? dialogs->createGoHome(target) : dialogs->createOutingConfirm();
        game.harness().advance(0.7);  // popped in
        return *dialog;
    }
    // Empty until ask() runs, because the component needs a screen to be built on.
    std::optional<glowup::LeaveDialogs> dialogs;
};

TEST_F(LeaveTest, TheQuestionHasNoCloseButtonAndSitsWithTheSmallDialogs) {
    for (const bool goHome : {false, true}) {
        engine::ui::Widget& dialog = ask(goHome ? scene_id::kOuting : scene_id::kCloset, goHome);
        SCOPED_TRACE(goHome ? "go home" : "outing");
        EXPECT_EQ(dialog.zOrder(), glowup::dialog_layer::kSmallZ);
        EXPECT_EQ(dialog.tag(), glowup::dialog_layer::kSmallTag);
        // The button is still in the tree, only hidden.
        EXPECT_FALSE(dialog.findByName("btnClose")->isVisible());
        auto* text = dynamic_cast<engine::Label*>(dialog.findByName("text"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), (*services().settings())["dialog"][goHome ? "go_home" : "outing"].asString());
        // Its bottom edge 70 above the window's middle, so two lines stand
        // clear of the buttons.
        EXPECT_FLOAT_EQ(text->position().y, 400.0f / 2 + 70);
        EXPECT_FLOAT_EQ(text->anchor().y, 1.0f);
    }
}

TEST_F(LeaveTest, YesSpendsOneHeartAndStartsTheOuting) {
    struct Case {
        std::optional<int> hearts;  // none: the key is absent
        int left;
    };
    // Without a stored count the player has five hearts, so one outing leaves 4.
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{std::nullopt, 4}}) {
        SCOPED_TRACE(c.hearts ? *c.hearts : -1);
        // Keeps the count left by the previous case out of the one that needs the key absent.
        game.store().remove("life_count");
        if (c.hearts) {
            game.store().setInt("life_count", *c.hearts);
        }
        ask(scene_id::kCloset, false);
        press("dialogYesNo/btnYes");
        // The fallback of -1 matches no expected count, so a missing key fails.
        EXPECT_EQ(game.store().getInt("life_count", -1), c.left);
        EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav"}));
        // The scene id changes with the press, while the screen itself follows within 0.6 s.
        EXPECT_EQ(game.manager().sceneId, scene_id::kOuting);
        game.harness().advance(0.6);
        EXPECT_EQ(game.screenType(), "glowup::OutsideScene");
    }
}

TEST_F(LeaveTest, GoHomeLeavesForTheTabsScreenWithoutTouchingHearts) {
    struct Case {
        int target;
        const char* screen;
    };
    for (const Case c :
         {Case{scene_id::kHome, "glowup::TopScene"}, Case{scene_id::kShop, "glowup::ShopScene"},
          Case{scene_id::kGallery, "glowup::GalleryScene"}}) {
        SCOPED_TRACE(c.screen);
        game.store().setInt("life_count", 2);
        // Zeroed so that a value left by the previous case cannot satisfy the check below.
        game.manager().previousSceneId = 0;
        ask(scene_id::kOuting, true, c.target);
        press("dialogYesNo/btnYes");
        EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav"}));
        // Home reads (and then clears) this for its video chance on entry.
        EXPECT_EQ(game.manager().previousSceneId, scene_id::kOuting);
        game.harness().advance(0.3);
        EXPECT_EQ(game.screenType(), c.screen);
        EXPECT_EQ(game.manager().sceneId, c.target);
        EXPECT_EQ(game.store().getInt("life_count", -1), 2);
    }
}

TEST_F(LeaveTest, NoClosesTheQuestionAndNothingElseChanges) {
    for (const bool goHome : {false, true}) {
        SCOPED_TRACE(goHome ? "go home" : "outing");
        game.store().setInt("life_count", 2);
        game.manager().previousSceneId = 0;
        const int here = goHome ? scene_id::kOuting : scene_id::kCloset;
        // kShop differs from both starting scenes, so going there by mistake can be told from
        // staying.
        const std::weak_ptr<const void> alive = ask(here, goHome, scene_id::kShop).lifetime();
        press("dialogYesNo/btnNo");
        EXPECT_EQ(effects(), (std::vector<std::string>{"se_close.wav"}));
        game.harness().advance(0.15);
        EXPECT_TRUE(alive.expired());
        EXPECT_NE(game.screen<dialogtest::ProbeScreen>(), nullptr);
        EXPECT_EQ(game.manager().sceneId, here);
        EXPECT_EQ(game.manager().previousSceneId, 0);
        EXPECT_EQ(game.store().getInt("life_count", -1), 2);
    }
}

}  // namespace
