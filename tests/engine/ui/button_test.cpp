/*
 * Plays finger touches against a button and compares what its callback hears, which look it shows
 * and how large it is with fixed expectations. The fixture puts one named button in a scene and
 * has an event log write down its touch events as "name:event" strings, so whole touch sequences
 * compare as lists. Two tables run the same test body over finger paths and over button states.
 * The remaining tests cover looks, picture loading, handlers that change the tree during a touch,
 * and overlapping buttons.
 */
#include "engine/ui/button.h"

#include "engine/ui/panel.h"
#include "support/log_lines.h"
#include "ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
namespace ui = engine::ui;

// A 120 x 60 button centred at (320, 300), so it covers x 260..380, y 270..330.
class ButtonTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("normal", 120, 60, {80, 160, 240, 255});
        addFrame("pressed", 120, 60, {40, 80, 120, 255});
        addFrame("disabled", 120, 60, {128, 128, 128, 255});
        // Not one of the button's first looks; 200 x 50 differs from the 120 x 60 of the others,
        // so a size change shows.
        addFrame("wide", 200, 50, {10, 200, 10, 255});
        button = scene().addChild(Node::make<ui::Button>(frames, "normal", "pressed", "disabled"));
        button->setName("btn");
        button->setPosition(320, 300);
        events.watch(*button);
    }

    static constexpr Vec2 kInside{320, 300};
    static constexpr Vec2 kOutside{320, 500};

    // Plain pointer to a node the scene tree holds. It stays usable only while the button is in a
    // tree or being moved between parents.
    ui::Button* button = nullptr;
    uitest::EventLog events;
};

// Finger paths over the button and what its callback hears.
struct PressCase {
    const char* name;
    std::vector<Vec2> path;  // down at the first point, moved through the rest, up at the last
    std::vector<std::string> expected;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const PressCase& c) {
    return os << c.name;
}

constexpr Vec2 kIn{320, 300};
// The far corner of the button, 320 + 60 and 300 + 30; a release exactly here still counts as
// inside.
constexpr Vec2 kEdge{380, 330};
constexpr Vec2 kOut{320, 500};

// A touch that began on the button stays with it, so moves outside are still reported and the
// place of release decides between ended and cancelled. A touch that began elsewhere stays unheard
// even when it slides in.
const PressCase kPresses[] = {
    {"TapEnds", {kIn}, {"btn:began", "btn:ended"}},
    {"ReleasedOnTheEdgeEnds", {kIn, kEdge}, {"btn:began", "btn:moved", "btn:ended"}},
    {"ReleasedOutsideCancels", {kIn, kOut}, {"btn:began", "btn:moved", "btn:cancelled"}},
    {"BackInsideEnds", {kIn, kOut, kIn}, {"btn:began", "btn:moved", "btn:moved", "btn:ended"}},
    {"StartedOutsideIsNotHeard", {kOut, kIn}, {}},
};

class ButtonPressTest : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPressTest, ReportsTheTouch) {
    const PressCase& c = GetParam();
    down(c.path.front());
    // Starts at 1 because down() used the first point. For {kIn, kOut, kIn} this gives two moves
    // and then a release at kIn: began, moved, moved, ended.
    for (std::size_t i = 1; i < c.path.size(); ++i) {
        move(c.path[i]);
    }
    up(c.path.back());
    EXPECT_EQ(events.events, c.expected);
    // Holds for each path, so neither a cancelled touch nor one that slid in may leave the button
    // looking pressed.
    EXPECT_FALSE(button->isHighlighted());
}

INSTANTIATE_TEST_SUITE_P(Paths, ButtonPressTest, ::testing::ValuesIn(kPresses),
                         [](const auto& param) { return std::string(param.param.name); });

// What keeps a button from taking a touch, and what does not.
struct TakesCase {
    const char* name;
    // Runs once the button is under its holder, so parent() in a case is that holder and not the
    // scene.
    std::function<void(ui::Button&)> setUp;
    bool takes;
};

std::ostream& operator<<(std::ostream& os, const TakesCase& c) {
    return os << c.name;
}

// Opacity and brightness change only how the button looks, so those cases still take the touch.
const TakesCase kTakes[] = {
    {"Plain", [](ui::Button&) {}, true},
    {"Disabled", [](ui::Button& b) { b.setEnabled(false); }, false},
    {"Invisible", [](ui::Button& b) { b.setVisible(false); }, false},
    {"ParentInvisible", [](ui::Button& b) { b.parent()->setVisible(false); }, false},
    {"TouchDisabled", [](ui::Button& b) { b.setTouchEnabled(false); }, false},
    {"OpacityZero", [](ui::Button& b) { b.setOpacity(0); }, true},
    {"NotBright", [](ui::Button& b) { b.setBright(false); }, true},
};

class ButtonTakesTest : public ButtonTest, public ::testing::WithParamInterface<TakesCase> {};

TEST_P(ButtonTakesTest, Touch) {
    // Under a parent so that the parent can be hidden.
    auto* holder = scene().addChild(Node::make<Node>());
    // detachFromParent() hands the node straight to the new parent, so the button pointer stays
    // valid. The holder keeps its default place, which leaves the button under kInside.
    holder->addChild(button->detachFromParent());
    GetParam().setUp(*button);
    tap(kInside);
    const std::vector<std::string> pressed{"btn:began", "btn:ended"};
    EXPECT_EQ(events.events, GetParam().takes ? pressed : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(States, ButtonTakesTest, ::testing::ValuesIn(kTakes),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ButtonTest, LookFollowsPressEnabledAndBright) {
    using Look = ui::Button::Look;
    EXPECT_EQ(button->currentLook(), Look::Normal);
    down(kInside);
    EXPECT_EQ(button->currentLook(), Look::Pressed);
    // One touch throughout: the look follows whether the finger is over the button, not just
    // whether it is down.
    move(kOutside);
    EXPECT_EQ(button->currentLook(), Look::Normal);
    move(kInside);
    EXPECT_EQ(button->currentLook(), Look::Pressed);
    up(kInside);
    EXPECT_EQ(button->currentLook(), Look::Normal);

    button->setBright(false);
    EXPECT_EQ(button->currentLook(), Look::Disabled);
    // Brightness goes back on first, so the next check shows that disabling alone is enough for
    // the disabled look.
    button->setBright(true);
    button->setEnabled(false);
    EXPECT_EQ(button->currentLook(), Look::Disabled);

    // Without a disabled or pressed look the normal one shows.
    button->loadTextures("normal", "", "");
    // The button is still disabled here, so this checks the fallback for the disabled look;
    // enabling and pressing it below checks the one for the pressed look.
    EXPECT_EQ(button->currentLook(), Look::Normal);
    button->setEnabled(true);
    down(kInside);
    EXPECT_EQ(button->currentLook(), Look::Normal);
    up(kInside);
}

TEST_F(ButtonTest, LoadTexturesSwapsLooksAndFollowsTheNormalSize) {
    // No size has been set by hand yet, so the button goes from 120 x 60 to the 200 x 50 of its
    // new normal picture.
    button->loadTextures("wide", "wide", "");
    EXPECT_EQ(button->contentSize(), (Size{200, 50}));
    // A size that was set stays.
    button->setContentSize({90, 90});
    button->loadTextures("normal", "pressed", "disabled");
    EXPECT_EQ(button->contentSize(), (Size{90, 90}));

    testsupport::LogLines log;
    button->loadTextures("gone.png", "", "");
    EXPECT_TRUE(log.any({"btn", "gone.png", "normal look"})) << log.text();
}

TEST_F(ButtonTest, DisabledDuringThePressEndsAsCancel) {
    button->setTouchCallback([&](ui::Widget& sender, ui::TouchEvent event) {
        events.events.push_back(std::string("btn:") + ui::touchEventName(event));
        if (event == ui::TouchEvent::Began) {
            // The finger is still down and lifts inside the button, which would normally be an
            // end; losing the enabled state turns it into a cancel.
            sender.setEnabled(false);
        }
    });
    tap(kInside);
    EXPECT_EQ(events.events, (std::vector<std::string>{"btn:began", "btn:cancelled"}));
}

TEST_F(ButtonTest, HandlerMayRemoveItsOwnDialogAndReplaceItself) {
    auto* dialog = scene().addChild(Node::make<ui::Panel>(Size{640, 1136}));
    auto* yes = dialog->addChild(Node::make<ui::Button>(frames, "normal"));
    yes->setPosition(320, 700);
    int calls = 0;
    yes->setTouchCallback([&](ui::Widget& sender, ui::TouchEvent event) {
        ++calls;
        if (event == ui::TouchEvent::Ended) {
            // This clears the very function that is running, and the next line still reads the
            // captured dialog. The button must therefore keep the running callback alive until it
            // returns.
            sender.setTouchCallback(nullptr);
            dialog->removeFromParent();
        }
    });
    tap({320, 700});
    step();
    // One call for Began and one for Ended; removing the dialog must not add a cancel.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene().findByName("btn"), button);
    // The dialog is gone, and the button under it works as before.
    tap(kInside);
    EXPECT_EQ(events.events, (std::vector<std::string>{"btn:began", "btn:ended"}));
}

TEST_F(ButtonTest, SwallowsSoTheButtonBelowHearsNothing) {
    // Order -1 puts this button beneath the first one although it is added later.
    auto* below = scene().addChild(Node::make<ui::Button>(frames, "normal"), -1);
    below->setName("below");
    below->setPosition(320, 300);
    events.watch(*below);
    tap(kInside);
    EXPECT_EQ(events.events, (std::vector<std::string>{"btn:began", "btn:ended"}));

    events.events.clear();
    // Now both buttons get the same touch, the upper one first in each phase.
    button->setSwallowTouches(false);
    tap(kInside);
    EXPECT_EQ(events.events,
              (std::vector<std::string>{"btn:began", "below:began", "btn:ended", "below:ended"}));
}

}  // namespace
