#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/log_lines.h"
#include "support/showcase.h"
#include "ui_fixture.h"

namespace {

namespace ui = engine::ui;

// Draws a whole layout as a player would see it and keeps the picture as
// ui_layout.png in the build tree's showcase folder: a dark screen panel, a nine-slice dialog, a title, a
// scroll view clipping its rows, an empty edit box showing its placeholder and
// two buttons (the right one not bright).
class LayoutRenderTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("dialog_bg", 48, 48, {245, 235, 210, 255}, 12, {150, 100, 50, 255});
        addFrame("btn_yes", 200, 80, {80, 170, 90, 255}, 6, {30, 90, 40, 255});
        addFrame("btn_no", 200, 80, {220, 90, 80, 255}, 6, {120, 40, 30, 255});
        addFrame("btn_pressed", 200, 80, {60, 60, 60, 255}, 6, {20, 20, 20, 255});
        addFrame("btn_disabled", 200, 80, {150, 150, 150, 255}, 6, {90, 90, 90, 255});
        addFrame("field", 60, 40, {255, 255, 255, 255}, 6, {150, 100, 50, 255});
    }

    engine::Color4 at(float x, float y) {
        return backend.pixel(static_cast<int>(x), static_cast<int>(1136 - y));
    }
};

TEST_F(LayoutRenderTest, DrawsPanelImageButtonsAndAClippedList) {
    testsupport::LogLines log;
    ui::Widget* root = show(loader().load("showcase.json"));
    EXPECT_TRUE(log.lines.empty()) << log.text();
    auto* list = ui::find<ui::ScrollView>(root, "list");
    ASSERT_NE(list, nullptr);
    list->setScrollOffset(130);
    step();
    render();
    ASSERT_TRUE(backend.savePng(testsupport::showcaseFile("ui_layout.png")));

    // The screen panel shows around the dialog.
    EXPECT_EQ(at(10, 10), (engine::Color4{40, 60, 90, 255}));
    // The nine-slice border keeps its 12-pixel width at the dialog's corner
    // (the dialog spans x 40..600, y 158..978).
    EXPECT_EQ(at(45, 970), (engine::Color4{150, 100, 50, 255}));
    EXPECT_EQ(at(60, 940), (engine::Color4{245, 235, 210, 255}));
    // Buttons (y 198..278 on screen): the left in its normal look, the right
    // one in its disabled look.
    EXPECT_EQ(at(190, 238), (engine::Color4{80, 170, 90, 255}));
    EXPECT_EQ(at(450, 238), (engine::Color4{150, 150, 150, 255}));
    // The edit box (x 120..520, y 308..368): its nine-slice border, and the
    // placeholder's first letter in grey near the left margin.
    EXPECT_EQ(at(122, 338), (engine::Color4{150, 100, 50, 255}));
    EXPECT_EQ(at(150, 338), (engine::Color4{128, 128, 128, 255}));
    // The list (x 80..560, y 388..838 on screen): row 0 is scrolled out of the
    // top, so just above the list the dialog shows, not the row.
    EXPECT_EQ(at(300, 850), (engine::Color4{245, 235, 210, 255}));
    // Row 1 (content y 680..780) is cut by the top of the view.
    EXPECT_EQ(at(300, 830), (engine::Color4{120, 200, 120, 255}));
}

}  // namespace
