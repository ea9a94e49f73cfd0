/*
 * Checks the life of a modal message: when a tap starts to count, what closing it clears, and how
 * a newer message behaves beside an older one. The tests put a message on a screen through
 * showMessage and then move time by hand, so the delays are exact. Closing has two steps, the node
 * going at the tap and flags().modalDialog dropping 0.1 s later, and several tests work inside
 * that gap.
 */
#include "game/dialogs/modal_dialog.h"

#include "dialog_game.h"
#include "engine/anim/armature.h"
#include "engine/media/label.h"
#include "game/dialogs/dialog_frame.h"

#include <gtest/gtest.h>

namespace {

using dialogtest::DialogTest;
namespace scene_id = glowup::scene_id;

constexpr engine::Vec2 kBackground{320, 1000};

struct ModalTest : DialogTest {
    // A message on a screen whose tap input is on, as it is on every screen
    // at rest.
    glowup::Common& showMessage(int sceneId, const std::string& text = "テスト") {
        glowup::Common& screen = open(sceneId);
        screen.addTouchEvent(0);
        game.harness().advanceFrames(1);
        screen.createModalDialog(text);
        return screen;
    }
    // Null when no message is up, so it has to be called while one is on show.
    static engine::Node* window(glowup::Common& screen) {
        engine::Node* dialog = screen.flags().modalDialogNode.get();
        return dialog != nullptr ? dialog->findByName("imgDialog") : nullptr;
    }
};

struct TapCase {
    // Becomes the end of the generated test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    double after;  // seconds after the message opened
    bool onWindow;
    bool closes;
};

class ModalTap : public ModalTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ModalTap, ClosesOnlyOnceTapsCount) {
    const TapCase& c = GetParam();
    glowup::Common& screen = showMessage(scene_id::kHome);
    // A weak handle tells when the node is destroyed without keeping it alive or touching it
    // afterwards.
    const std::weak_ptr<const void> alive = screen.flags().modalDialogNode.get()->lifetime();
    // Measured before the tap, since a closing tap destroys the window.
    const engine::Rect box = window(screen)->worldBoundingBox();
    game.harness().advance(c.after);
    game.harness().tap(c.onWindow ? engine::Vec2{box.midX(), box.midY()} : kBackground);
    EXPECT_EQ(alive.expired(), c.closes);
    EXPECT_TRUE(screen.flags().modalDialog);  // down 0.1 s after a close, not before
    // Just past the 0.1 s settling time; a message that ignored the tap must still have its flag
    // up.
    game.harness().advance(0.12);
    EXPECT_EQ(screen.flags().modalDialog, !c.closes);
}

// 0.2 s and 0.3 s bracket the moment from which taps count; after it, a tap on the window closes
// the message just as one on the background does.
INSTANTIATE_TEST_SUITE_P(
    Timing, ModalTap,
    ::testing::Values(TapCase{"TooEarly", 0.2, false, false}, TapCase{"OnTheBackground", 0.3, false, true},
                      TapCase{"OnTheWindowItself", 0.3, true, true}, TapCase{"MuchLater", 5.0, false, true}),
    [](const ::testing::TestParamInfo<TapCase>& param) { return std::string(param.param.name); });

TEST_F(ModalTest, TapInputStaysOnlyAtHome) {
    struct Case {
        int sceneId;
        bool inputAfter;
    };
    for (const Case c :
         {Case{scene_id::kHome, true}, Case{scene_id::kOuting, false}, Case{scene_id::kShop, false}}) {
        glowup::Common& screen = showMessage(c.sceneId);
        // Raised by hand, so the check below proves that the close lowers it.
        screen.flags().videoNotice = true;
        game.harness().advance(0.3);
        game.harness().tap(kBackground);
        EXPECT_EQ(screen.flags().modalDialogNode.get(), nullptr) << "scene " << c.sceneId;
        EXPECT_FALSE(screen.flags().videoNotice) << "scene " << c.sceneId;
        EXPECT_EQ(screen.hasTouchEvent(), c.inputAfter) << "scene " << c.sceneId;
    }
}

TEST_F(ModalTest, ASecondTapWhileTheCloseSettlesDoesNothingMore) {
    glowup::Common& screen = showMessage(scene_id::kHome);
    game.manager().tutorialStep = 5;
    screen.initArrow();
    game.harness().advance(0.3);
    game.harness().tap(kBackground);
    ASSERT_EQ(screen.flags().modalDialogNode.get(), nullptr);
    ASSERT_EQ(screen.tutorialArrow()->position(), (engine::Vec2{90, 150}));
    // Moves the arrow off the spot where the first close put it; a close that ran twice would send
    // it back to (90, 150).
    screen.updateArrow({10, 10});
    game.harness().tap(kBackground);  // 1 frame later, the flag is still up
    EXPECT_EQ(screen.tutorialArrow()->position(), (engine::Vec2{10, 10}));
    // The flag drops 0.1 s after the first tap, not after the second.
    game.harness().advance(0.1 - 2.0 / 60 + 0.001);
    // The wait was 0.1 - 0.033 + 0.001 = 0.068 s, so a timer restarted by the second tap would
    // still be running here.
    EXPECT_FALSE(screen.flags().modalDialog);
}

TEST_F(ModalTest, ANewerMessageReplacesTheOneOnShow) {
    glowup::Common& screen = showMessage(scene_id::kOuting, "一つめ");
    const std::weak_ptr<const void> first = screen.flags().modalDialogNode.get()->lifetime();
    screen.createModalDialog("二つめ");
    game.harness().advanceFrames(1);
    EXPECT_TRUE(first.expired());
    auto* text = dynamic_cast<engine::Label*>(window(screen)->childByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "二つめ");
    game.harness().advance(0.3);
    game.harness().tap(kBackground);
    EXPECT_EQ(screen.flags().modalDialogNode.get(), nullptr);
}

TEST_F(ModalTest, AMessageOpenedAsTheLastClosesSettlesKeepsItsFlag) {
    glowup::Common& screen = showMessage(scene_id::kHome);
    game.harness().advance(0.3);
    game.harness().tap(kBackground);
    screen.createModalDialog("つぎ");
    // Runs past the moment at which the first close would lower the flag; the new message must not
    // lose it to that older timer.
    game.harness().advance(0.2);
    EXPECT_TRUE(screen.flags().modalDialog);
    ASSERT_NE(screen.flags().modalDialogNode.get(), nullptr);
    game.harness().advance(0.2);
    game.harness().tap(kBackground);
    EXPECT_EQ(screen.flags().modalDialogNode.get(), nullptr);
}

TEST_F(ModalTest, ALongTextWrapsInsideTheWindowAndStaysCentred) {
    glowup::Common& screen = showMessage(
        scene_id::kHome,
        "とてもながいメッセージです。一行にはとてもおさまらないので、ウィンドウの中で折り返します。");
    engine::Node* frame = window(screen);
    ASSERT_NE(frame, nullptr);
    auto* text = dynamic_cast<engine::Label*>(frame->childByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->lineCount(), 1);
    EXPECT_EQ(text->alignment(), engine::TextAlign::Center);
    const engine::Rect outer = frame->worldBoundingBox();
    const engine::Rect inner = text->worldBoundingBox();
    // Leaves 25 on either side, as the two middles also coincide.
    EXPECT_NEAR(inner.size.width, outer.size.width - 50, 1);
    EXPECT_NEAR(inner.midX(), outer.midX(), 0.5);
    EXPECT_NEAR(inner.midY(), outer.midY(), 0.5);
    // Above the bars, and only the dark panel fades in.
    engine::Node* dialog = screen.flags().modalDialogNode.get();
    EXPECT_EQ(dialog->zOrder(), glowup::dialog_layer::kModalZ);
    EXPECT_FALSE(dialog->cascadesOpacity());
}

}  // namespace
