/*
 * Exercises the help dialog's list of questions, whose rows open and close on a tap, and the way
 * closing the dialog gives taps back to the screen. The fixture opens the dialog on a bare screen,
 * lets it settle and keeps the row positions at rest; the tests then tap rows and compare with
 * those. Heights grow upwards, so an opened answer pushes its own row and the ones above it up
 * while the list's inner height grows by the same amount.
 */
#include "game/dialogs/help_dialog.h"

#include "dialog_game.h"
#include "engine/media/label.h"
#include "engine/store/settings_store.h"
#include "engine/ui/scroll_view.h"
#include "game/dialogs/dialog_frame.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using dialogtest::DialogTest;
using glowup::HelpDialog;
namespace scene_id = glowup::scene_id;

struct HelpTest : DialogTest {
    void SetUp() override {
        DialogTest::SetUp();
        // Rows left open last time start closed again.
        game.store().setBool("help_open_line2", true);
        screen = &open(scene_id::kHome);
        screen->createHelpDialog();
        game.harness().advance(0.7);
        game.audio().clear();
        list = screen->helpDialog().list();
        ASSERT_NE(list, nullptr);
        rowsAtStart = rowTops();
    }
    std::array<float, HelpDialog::kRows> rowTops() const {
        std::array<float, HelpDialog::kRows> tops{};
        for (int r = 0; r < HelpDialog::kRows; ++r) {
            // Questions carry their row number as tag and answers the same number plus an offset;
            // an answer exists only while its row is open.
            tops[static_cast<std::size_t>(r)] = list->container()->childByTag(r)->position().y;
        }
        return tops;
    }
    engine::Label* answer(int row) const {
        return dynamic_cast<engine::Label*>(
            list->container()->childByTag(row + HelpDialog::kAnswerTagOffset));
    }
    // The hit area is read anew for each tap, since rows move when others open.
    void toggle(int row) {
        engine::Node* question = list->container()->childByTag(row);
        const engine::Rect box = question->childByName("hitArea")->worldBoundingBox();
        game.harness().tap({box.midX(), box.midY()});
    }

    glowup::Common* screen = nullptr;
    engine::ui::ScrollView* list = nullptr;
    std::array<float, HelpDialog::kRows> rowsAtStart{};
};

TEST_F(HelpTest, RowsStartClosedOneUnderAnother) {
    for (int r = 0; r < HelpDialog::kRows; ++r) {
        // Reading with true as the default makes a flag that was not stored fail too.
        EXPECT_FALSE(game.store().getBool("help_open_line" + std::to_string(r), true)) << "row " << r;
        EXPECT_FLOAT_EQ(rowsAtStart[static_cast<std::size_t>(r)], 360 - 55 * r) << "row " << r;
        EXPECT_EQ(answer(r), nullptr);
    }
    EXPECT_FLOAT_EQ(list->innerContainerSize().height, HelpDialog::kListHeight);
    EXPECT_FLOAT_EQ(list->contentSize().width, 580 - 40);
    EXPECT_EQ(screen->childByTag(glowup::dialog_layer::kSmallTag)->zOrder(), glowup::dialog_layer::kSmallZ);
}

TEST_F(HelpTest, OpeningARowMovesItAndTheRowsAboveAndShowsTheAnswerUnderIt) {
    toggle(2);
    EXPECT_TRUE(game.store().getBool("help_open_line2", false));
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_button.wav"}));
    engine::Label* text = answer(2);
    ASSERT_NE(text, nullptr);
    // The space an answer takes is its scaled height plus 20. Row 2 rests at 250, so its answer
    // starts at 250 + d - 50 and ends at 220, clear of row 3 at 195.
    const float d = text->contentSize().height * text->scaleY() + 20;
    EXPECT_GT(text->lineCount(), 1);
    EXPECT_FLOAT_EQ(text->scaleY(), 21.0f / 60);
    const auto tops = rowTops();
    for (int r = 0; r < HelpDialog::kRows; ++r) {
        const float moved = r <= 2 ? d : 0;
        EXPECT_FLOAT_EQ(tops[static_cast<std::size_t>(r)], rowsAtStart[static_cast<std::size_t>(r)] + moved)
            << "row " << r;
    }
    EXPECT_FLOAT_EQ(text->position().x, 40);
    EXPECT_FLOAT_EQ(text->position().y, tops[2] - 50);
    EXPECT_FLOAT_EQ(list->innerContainerSize().height, HelpDialog::kListHeight + d);
    // The answer fits in the list, clear of its sides.
    EXPECT_LE(text->contentSize().width * text->scaleX(), list->contentSize().width - 80 + 0.5f);

    toggle(2);
    EXPECT_EQ(answer(2), nullptr);
    EXPECT_EQ(rowTops(), rowsAtStart);
    EXPECT_FLOAT_EQ(list->innerContainerSize().height, HelpDialog::kListHeight);
}

TEST_F(HelpTest, SeveralRowsCanBeOpenAndEachAnswerMovesWithItsQuestion) {
    toggle(4);
    toggle(0);
    ASSERT_NE(answer(0), nullptr);
    ASSERT_NE(answer(4), nullptr);
    const float d0 = screen->helpDialog().answerSpace(0);
    const float d4 = screen->helpDialog().answerSpace(4);
    const auto tops = rowTops();
    // Row 0 is pushed up by its own answer and by row 4's, row 4 only by its own.
    EXPECT_FLOAT_EQ(tops[0], rowsAtStart[0] + d0 + d4);
    EXPECT_FLOAT_EQ(tops[4], rowsAtStart[4] + d4);
    EXPECT_FLOAT_EQ(answer(4)->position().y, tops[4] - 50);
    EXPECT_FLOAT_EQ(answer(0)->position().y, tops[0] - 50);
    // Each answer sits above the next question: nothing overlaps.
    EXPECT_GT(answer(0)->position().y - answer(0)->contentSize().height * answer(0)->scaleY(), tops[1]);
    EXPECT_FLOAT_EQ(list->innerContainerSize().height, HelpDialog::kListHeight + d0 + d4);
}

TEST_F(HelpTest, CloseClicksAndGivesTapsBackAfterHalfASecond) {
    // Taps are switched off by hand first, so that their return shows what closing the dialog
    // does: still off after 0.15 s, on again after 0.55 s.
    screen->removeTouchEvent();
    press("dialogHelp/btnClose");
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_close.wav"}));
    game.harness().advance(0.15);
    EXPECT_EQ(screen->helpDialog().list(), nullptr);
    EXPECT_FALSE(screen->hasTouchEvent());
    game.harness().advance(0.4);
    EXPECT_TRUE(screen->hasTouchEvent());
}

}  // namespace
