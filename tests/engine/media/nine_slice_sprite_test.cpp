/*
 * Renders a nine-slice panel and reads pixels back to check which parts stretch and which keep
 * their size, then checks how given cap insets are fitted to a frame. The drawing tests load the
 * sheet, set up a panel, hand it to the scene, render once and probe the picture. The inset cases
 * draw nothing and compare only the stored rectangle and the log. Each test builds its own stage,
 * and the sheet must be added before a frame is looked up by name.
 */
#include "engine/media/nine_slice_sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/sprite_frame.h"
#include "media_stage.h"
#include "support/log_lines.h"

namespace {

using engine::NineSliceSprite;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using namespace mediatest;

// At two pixels a unit the 200 x 100 panel covers x 100 to 500 and y 300 to 500, well inside the
// 640 x 1136 frame, so probes just outside the panel still read real pixels.
constexpr Vec2 kAt{100, 300};
constexpr float kScale = 2;

// The point is in the panel's own units, y up from its lower left corner; position and scale are
// applied when it is probed.
struct Probe {
    Vec2 content;
    Pixel expected;
};

// panel.png is 12 x 12: red 4 x 4 corners, green edges, blue centre. Grown to
// 200 x 100 the corners must stay 4 x 4 and the edges 4 thick.
TEST(NineSliceSprite, OnlyTheCentreAndEdgesStretch) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    auto panel = engine::Node::make<NineSliceSprite>(stage.frames.frame("panel.png"));
    EXPECT_EQ(panel->contentSize(), (Size{12, 12}));
    EXPECT_EQ(panel->capInsets(), (Rect{{4, 4}, {4, 4}}));
    panel->setContentSize({200, 100});
    // With the lower left corner on kAt, a content point p is drawn at kAt + p * kScale, which the
    // probe loop relies on.
    panel->setAnchor({0, 0});
    panel->setPosition(kAt);
    panel->setScale(kScale);
    stage.scene().addChild(std::move(panel));
    stage.render();

    // Probes stand 0.3 units either side of a boundary, enough to change pixel: x = 3.7 falls in
    // column 107, the corner's last, and 4.3 in column 108, the edge's first.
    const std::vector<Probe> probes = {
        // Each corner: red up to 4 units in along both axes, edge colour just past.
        {{0.5f, 0.5f}, kRed},
        {{3.7f, 3.7f}, kRed},
        {{4.3f, 0.5f}, kGreen},
        {{0.5f, 4.3f}, kGreen},
        {{199.5f, 0.5f}, kRed},
        {{196.3f, 3.7f}, kRed},
        {{195.7f, 0.5f}, kGreen},
        {{199.5f, 4.3f}, kGreen},
        {{0.5f, 99.5f}, kRed},
        {{3.7f, 96.3f}, kRed},
        {{4.3f, 99.5f}, kGreen},
        {{0.5f, 95.7f}, kGreen},
        {{199.5f, 99.5f}, kRed},
        {{196.3f, 96.3f}, kRed},
        {{195.7f, 99.5f}, kGreen},
        {{199.5f, 95.7f}, kGreen},
        // Edges keep their thickness along the whole side.
        {{100, 0.5f}, kGreen},
        {{100, 3.7f}, kGreen},
        {{100, 4.3f}, kBlue},
        {{0.5f, 50}, kGreen},
        {{3.7f, 50}, kGreen},
        {{4.3f, 50}, kBlue},
        {{100, 99.5f}, kGreen},
        {{199.5f, 50}, kGreen},
        // The centre fills the rest, and nothing spills outside.
        {{100, 50}, kBlue},
        {{195.7f, 95.7f}, kBlue},
        {{-0.3f, 50}, kBackground},
        {{200.3f, 50}, kBackground},
        {{100, 100.3f}, kBackground},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(stage.at(kAt + p.content * kScale), p.expected)
            << "at (" << p.content.x << ", " << p.content.y << ")";
    }
}

TEST(NineSliceSprite, CornersShareASizeTooSmallForThem) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    auto panel = engine::Node::make<NineSliceSprite>(stage.frames.frame("panel.png"));
    // The corners want 8 units each way: more than the width of 4, far less than the height of 40.
    panel->setContentSize({4, 40});
    panel->setAnchor({0, 0});
    panel->setPosition(kAt);
    panel->setScale(10);
    stage.scene().addChild(std::move(panel));
    stage.render();
    // Across, the two 4-unit corners are squeezed into 2 units each; up, they keep 4.
    EXPECT_EQ(stage.at(kAt + Vec2{1, 1} * 10), kRed);
    // Red at 3.5 up proves the axes are fitted apart: corners halved in height too would end at 2,
    // and this would be green.
    EXPECT_EQ(stage.at(kAt + Vec2{3, 3.5f} * 10), kRed);
    EXPECT_EQ(stage.at(kAt + Vec2{1, 20} * 10), kGreen);
    EXPECT_EQ(stage.at(kAt + Vec2{4.1f, 20} * 10), kBackground);
}

struct InsetCase {
    const char* caseName;
    Rect given;
    Rect used;
    bool logs;
};

class NineSliceInsets : public testing::TestWithParam<InsetCase> {};

TEST_P(NineSliceInsets, AreFittedToTheFrame) {
    const InsetCase& c = GetParam();
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    NineSliceSprite panel(stage.frames.frame("panel.png"));
    testsupport::LogLines log;
    panel.setCapInsets(c.given);
    EXPECT_EQ(panel.capInsets(), c.used);
    EXPECT_EQ(log.any({"panel.png", "cap insets"}), c.logs) << log.text();
}

// With no insets each third of 12 is 4. In too_wide, 2 + 20 passes 12, so the width is cut to 12 -
// 2 = 10. In negative, the origin moves from -2 to 0 and the width stays 4. Only the insets that
// had to be changed are logged.
INSTANTIATE_TEST_SUITE_P(Cases, NineSliceInsets,
                         testing::Values(InsetCase{"none_means_thirds", {}, {{4, 4}, {4, 4}}, false},
                                         InsetCase{"inside", {{2, 3}, {6, 5}}, {{2, 3}, {6, 5}}, false},
                                         InsetCase{"too_wide", {{2, 3}, {20, 5}}, {{2, 3}, {10, 5}}, true},
                                         InsetCase{"negative", {{-2, 3}, {4, 4}}, {{0, 3}, {4, 4}}, true}),
                         [](const testing::TestParamInfo<InsetCase>& p) {
                             return std::string(p.param.caseName);
                         });

}  // namespace
