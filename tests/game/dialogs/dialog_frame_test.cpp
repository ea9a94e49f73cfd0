/*
 * Checks, on a booted game with a bare screen, how a dialog is shown and hidden, where its texts
 * come from and what happens when a layout has no window. The animation tests add a loaded layout
 * to the screen and step the harness clock by hand, so scale and opacity are read at chosen
 * moments. Showing is driven by a table of durations, each with the values expected along the way.
 */
#include "game/dialogs/dialog_frame.h"

#include "dialog_game.h"
#include "engine/media/label.h"
#include "engine/ui/widget.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using dialogtest::DialogTest;

// Expected state at one moment. The samples of a case must be in rising order of time, since the
// test only steps forward from one to the next.
struct Sample {
    double at;  // seconds after showDialog
    float windowScale;
    int rootOpacity;
};

struct ShowCase {
    const char* name;
    double duration;
    std::vector<Sample> samples;
};

class ShowDialog : public DialogTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowDialog, PopsTheWindowAndFadesTheRoot) {
    const ShowCase& c = GetParam();
    glowup::Common& screen = open(glowup::scene_id::kHome);
    auto root = screen.dialogFrame().loadLayout("panels/dialogYesNo.json");
    engine::ui::Widget* dialog = screen.addChild(std::move(root), glowup::dialog_layer::kSmallZ);
    engine::Node* window = dialog->findByName("imgDialog");
    ASSERT_NE(window, nullptr);
    screen.showDialog(*dialog, c.duration);
    // Hung from the top of the screen.
    EXPECT_EQ(dialog->anchor(), (engine::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(dialog->position().y, 1136);

    double now = 0;
    for (const Sample& s : c.samples) {
        // `at` counts from showDialog while advance takes a step, so samples at 0.2 and 0.4 give a
        // step of 0.2.
        game.harness().advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(window->scaleX(), s.windowScale, 1e-3) << "at " << s.at << " s";
        EXPECT_FLOAT_EQ(window->scaleY(), window->scaleX());
        // Halfway through the fade the exact value is 127.5, so the tolerance covers rounding and
        // small differences in timing.
        EXPECT_NEAR(dialog->opacity(), s.rootOpacity, 3) << "at " << s.at << " s";
    }
    EXPECT_EQ(window->anchor(), (engine::Vec2{0.5f, 0.5f}));
}

INSTANTIATE_TEST_SUITE_P(
    Durations, ShowDialog,
    ::testing::Values(
        // No pop: the window keeps its size, the root fades in over 0.1 s.
        ShowCase{"NoPop", 0, {{0, 1.0f, 0}, {0.05, 1.0f, 128}, {0.1, 1.0f, 255}, {1.0, 1.0f, 255}}},
        ShowCase{"NegativeIsNoPop", -1, {{0.1, 1.0f, 255}}},
        // 0.1 -> 1.1 -> 0.8 -> 1.0, 0.2 s a step; the fade ends with the first.
        ShowCase{"PopOfPointTwo",
                 0.2,
                 {{0, 0.1f, 0},
                  {0.1, 0.6f, 128},
                  {0.2, 1.1f, 255},
                  {0.4, 0.8f, 255},
                  {0.6, 1.0f, 255},
                  {1.5, 1.0f, 255}}}),
    [](const ::testing::TestParamInfo<ShowCase>& param) { return std::string(param.param.name); });

TEST_F(DialogTest, HideDialogFadesOutThenRemoves) {
    glowup::Common& screen = open(glowup::scene_id::kOuting);
    engine::ui::Widget* dialog = screen.addChild(screen.dialogFrame().loadLayout("panels/dialogYesNo.json"),
                                                 glowup::dialog_layer::kSmallZ);
    // The dialog pointer dangles once the screen removes the widget, so its end is watched through
    // a weak pointer and the dialog is not read after the second step.
    const std::weak_ptr<const void> alive = dialog->lifetime();
    screen.hideDialog(*dialog);
    game.harness().advance(0.05);
    ASSERT_FALSE(alive.expired());
    EXPECT_NEAR(dialog->opacity(), 128, 3);
    game.harness().advance(0.1);
    EXPECT_TRUE(alive.expired());
}

TEST_F(DialogTest, TextsComeFromTheDialogSectionAndAMissingKeyIsNamed) {
    glowup::Common& screen = open(glowup::scene_id::kHome);
    EXPECT_EQ(screen.dialogText("outing"), screen.settings()["dialog"]["outing"].asString());
    EXPECT_FALSE(screen.dialogText("outing").empty());
    testsupport::LogLines log;
    EXPECT_EQ(screen.dialogText("no_such_text"), "");
    EXPECT_TRUE(log.any({"settings.plist", "\"dialog\" / \"no_such_text\""})) << log.text();
}

TEST_F(DialogTest, AWindowlessLayoutStillOpensAndSaysWhy) {
    glowup::Common& screen = open(glowup::scene_id::kHome);
    testsupport::LogLines log;
    auto root = screen.dialogFrame().loadLayout("panels/no_such_dialog.json");
    engine::Node& window = screen.dialogFrame().window(*root);
    // Without an imgDialog the root itself serves as the window. This is compared before the move
    // below empties `root`.
    EXPECT_EQ(&window, root.get());
    engine::ui::Widget* dialog = screen.addChild(std::move(root), glowup::dialog_layer::kLargeZ);
    screen.showDialog(*dialog, 0.2);
    game.harness().advance(0.3);
    EXPECT_EQ(dialog->opacity(), 255);
    EXPECT_TRUE(log.any("imgDialog")) << log.text();
}

}  // namespace
