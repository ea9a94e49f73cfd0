#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "ui_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
namespace ui = engine::ui;

// A 200 x 300 view at (100, 100)..(300, 400) onto a 200 x 900 list, with a
// 200 x 100 button as the top row and a red picture filling the whole list.
class ScrollViewTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("row", 200, 100, {80, 160, 240, 255});
        addFrame("red", 8, 8, {255, 0, 0, 255});
        view = scene().addChild(Node::make<ui::ScrollView>(Size{200, 300}));
        view->setName("list");
        view->setPosition(100, 100);
        view->setInnerContainerSize({200, 900});
        auto* fill = view->container()->addChild(Node::make<ui::ImageView>(frames, "red"), -1);
        fill->setAnchor({0, 0});
        fill->setContentSize({200, 900});
        topRow = view->container()->addChild(Node::make<ui::Button>(frames, "row"));
        topRow->setName("top");
        topRow->setAnchor({0, 1});
        topRow->setPosition(0, 900);
        events.watch(*topRow);
    }

    // The top row's centre on screen (design units) while the list is at the top.
    static constexpr Vec2 kTopRow{200, 350};

    // Drags one finger from `from` straight up (dy > 0) or down, in moves of
    // at most 10 units, and lifts it at the end.
    void drag(Vec2 from, float dy) {
        down(from);
        float done = 0;
        while (std::abs(done) < std::abs(dy)) {
            const float stepBy = std::min(10.0f, std::abs(dy) - std::abs(done));
            done += dy > 0 ? stepBy : -stepBy;
            move({from.x, from.y + done});
        }
        up({from.x, from.y + dy});
    }

    ui::ScrollView* view = nullptr;
    ui::Button* topRow = nullptr;
    uitest::EventLog events;
};

TEST_F(ScrollViewTest, StartsAtTheTop) {
    EXPECT_FLOAT_EQ(view->scrollOffset(), 0);
    EXPECT_FLOAT_EQ(view->maxScrollOffset(), 600);
    // The container's top is at the view's top.
    EXPECT_FLOAT_EQ(view->container()->position().y, 300 - 900);
}

struct DragCase {
    const char* name;
    float startOffset;
    float dy;
    float expectedOffset;
};

std::ostream& operator<<(std::ostream& os, const DragCase& c) {
    return os << c.name;
}

const DragCase kDrags[] = {
    {"UpScrollsTowardsTheBottom", 0, 100, 100},
    {"UpStopsAtTheBottom", 550, 200, 600},
    {"DownStopsAtTheTop", 50, -200, 0},
    {"DownFromTheMiddle", 300, -100, 200},
    {"MovesUnderTheThresholdDoNotScroll", 100, 5, 100},
};

class ScrollDragTest : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDragTest, MovesTheContainerWithinBounds) {
    const DragCase& c = GetParam();
    view->setScrollOffset(c.startOffset);
    // Between rows, on the list's own background.
    drag({200, 150}, c.dy);
    EXPECT_FLOAT_EQ(view->scrollOffset(), c.expectedOffset);
    EXPECT_FLOAT_EQ(view->container()->position().y, 300 - 900 + view->scrollOffset());
    EXPECT_FALSE(view->isDragging());
}

INSTANTIATE_TEST_SUITE_P(Drags, ScrollDragTest, ::testing::ValuesIn(kDrags),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScrollViewTest, ContentThatFitsDoesNotScroll) {
    view->setInnerContainerSize({200, 200});
    drag({200, 250}, 100);
    EXPECT_FLOAT_EQ(view->scrollOffset(), 0);
    // It hangs from the top of the view.
    EXPECT_FLOAT_EQ(view->container()->position().y, 100);
}

TEST_F(ScrollViewTest, DragStartedOnARowScrollsAndCancelsTheRow) {
    tap(kTopRow);
    EXPECT_EQ(events.events, (std::vector<std::string>{"top:began", "top:ended"}));

    events.events.clear();
    drag(kTopRow, 60);
    // The first move past the threshold hands the touch to the list.
    EXPECT_EQ(events.events, (std::vector<std::string>{"top:began", "top:cancelled"}));
    EXPECT_FLOAT_EQ(view->scrollOffset(), 60);
    EXPECT_FALSE(topRow->isHighlighted());
}

TEST_F(ScrollViewTest, GrowingTheContainerKeepsTheTopOffset) {
    view->setScrollOffset(100);
    view->setInnerContainerSize({200, 1000});
    EXPECT_FLOAT_EQ(view->scrollOffset(), 100);
    view->setInnerContainerSize({200, 350});
    EXPECT_FLOAT_EQ(view->scrollOffset(), 50);
}

TEST_F(ScrollViewTest, RowsScrolledOutOfTheViewAreNotTouchable) {
    // Scrolled by 50: the top row sits at y 350..450 on screen, half above
    // the view's top edge at 400.
    view->setScrollOffset(50);
    ASSERT_TRUE(topRow->hitTest({200, 420}));
    tap({200, 420});
    EXPECT_TRUE(events.events.empty()) << ::testing::PrintToString(events.events);
    tap({200, 395});
    EXPECT_EQ(events.events, (std::vector<std::string>{"top:began", "top:ended"}));
}

TEST_F(ScrollViewTest, ContentIsClippedToTheView) {
    render();
    // y up in design units, y down in pixels: design (200, 250) is pixel (200, 886).
    const auto at = [&](float x, float y) {
        return backend.pixel(static_cast<int>(x), static_cast<int>(1136 - y));
    };
    EXPECT_EQ(at(200, 250).r, 255);
    EXPECT_EQ(at(200, 250).g, 0);
    // The list goes on 600 units below the view, but none of it shows.
    EXPECT_EQ(at(200, 90).r, 0);
    EXPECT_EQ(at(200, 10).r, 0);
    EXPECT_EQ(at(90, 250).r, 0);
    // The top row shows inside the view, and something drawn after the list
    // is not clipped.
    EXPECT_EQ(at(200, 350).b, 240);
    auto* after = scene().addChild(Node::make<ui::ImageView>(frames, "red"), 5);
    after->setPosition(50, 50);
    render();
    EXPECT_EQ(at(50, 50).r, 255);
}

}  // namespace
