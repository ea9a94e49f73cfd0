/*
 * Checks when a panel lying over a button keeps a tap from it, and how a panel's background is
 * blended. One parameterized body builds the same scene for each table row, lets the row adjust
 * the panel, taps once and compares the button's logged events with the expected outcome. A
 * separate test reads rendered pixels instead of events.
 */
#include "engine/ui/panel.h"

#include "engine/ui/button.h"
#include "ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Size;
namespace ui = engine::ui;

// A full-screen dialog panel over a button: whether the button still hears a
// tap depends on the panel alone.
struct BlockCase {
    const char* name;
    std::function<void(ui::Panel&)> setUp;
    bool blocks;
};

// GoogleTest prints a parameter through this operator; without it a failure would show raw bytes.
std::ostream& operator<<(std::ostream& os, const BlockCase& c) {
    return os << c.name;
}

const BlockCase kBlocks[] = {
    {"TouchEnabledBlocks", [](ui::Panel& p) { p.setTouchEnabled(true); }, true},
    {"TransparentStillBlocks",
     [](ui::Panel& p) {
         p.setTouchEnabled(true);
         p.setOpacity(0);
     },
     true},
    {"NotTouchEnabledLetsThrough", [](ui::Panel&) {}, false},
    {"DisabledLetsThrough",
     [](ui::Panel& p) {
         p.setTouchEnabled(true);
         p.setEnabled(false);
     },
     false},
    {"NotSwallowingLetsThrough",
     [](ui::Panel& p) {
         p.setTouchEnabled(true);
         p.setSwallowTouches(false);
     },
     false},
    {"HiddenLetsThrough",
     [](ui::Panel& p) {
         p.setTouchEnabled(true);
         p.setVisible(false);
     },
     false},
    {"SmallPanelElsewhereLetsThrough",
     [](ui::Panel& p) {
         p.setTouchEnabled(true);
         // The panel is given no position, so at this size it stays near the origin, hundreds of
         // units from the tap at (320, 568).
         p.setContentSize({100, 100});
     },
     false},
};

class PanelBlockTest : public uitest::UiFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(PanelBlockTest, ButtonUnderneath) {
    addFrame("normal", 120, 60, {80, 160, 240, 255});
    auto* button = scene().addChild(Node::make<ui::Button>(frames, "normal"));
    button->setName("btn");
    button->setPosition(320, 568);
    auto* panel = scene().addChild(Node::make<ui::Panel>(Size{640, 1136}), 100);
    panel->setName("dialog");
    panel->setBackground(ui::Panel::Background{engine::Color3::black(), 128});
    uitest::EventLog events;
    events.watch(*button);
    events.watch(*panel);
    GetParam().setUp(*panel);

    tap({320, 568});
    // A cancelled touch logs another event, so only a completed tap counts as heard.
    const bool buttonHeard =
        std::find(events.events.begin(), events.events.end(), "btn:ended") != events.events.end();
    EXPECT_EQ(buttonHeard, !GetParam().blocks) << ::testing::PrintToString(events.events);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, PanelBlockTest, ::testing::ValuesIn(kBlocks),
                         [](const auto& param) { return std::string(param.param.name); });

using PanelTest = uitest::UiFixture;

TEST_F(PanelTest, BackgroundOpacityIsSeparateFromTheNodeOpacity) {
    auto* panel = scene().addChild(Node::make<ui::Panel>(Size{640, 1136}));
    panel->setBackground(ui::Panel::Background{{255, 0, 0}, 128});
    render();
    // Red 255 at alpha 128 over black gives 255 * 128 / 255 = 128; the tolerance allows for
    // rounding.
    const engine::Color4 half = backend.pixel(10, 10);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);

    // The node's own opacity multiplies; 0 draws nothing.
    panel->setOpacity(0);
    render();
    EXPECT_EQ(backend.pixel(10, 10).r, 0);
}

}  // namespace
