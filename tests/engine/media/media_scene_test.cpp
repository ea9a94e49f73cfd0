// One scene with each kind of media node, as a game screen would build them:
// a nine-slice panel, a tinted and mirrored sprite on it, and a gauge at 40 %.
// Set GLOWUP_MEDIA_SCREENSHOT to a path to keep the picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/media/nine_slice_sprite.h"
#include "engine/media/progress_bar.h"
#include "engine/media/sprite.h"
#include "engine/scene/color_layer.h"
#include "media_stage.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace mediatest;

TEST(MediaScene, PanelSpriteAndGaugeDrawTogether) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    engine::Scene& scene = stage.scene();
    scene.addChild(Node::make<engine::ColorLayer>(engine::Color3{60, 60, 70}, 255, engine::Size{640, 1136}),
                   -1);

    // 120 x 90 units at 4 pixels a unit: the 4-unit corners stay 16 pixels.
    auto panel = Node::make<engine::NineSliceSprite>(stage.frames.frame("panel.png"));
    panel->setContentSize({120, 90});
    panel->setScale(4);
    panel->setPosition(320, 640);
    scene.addChild(std::move(panel));

    auto heroine = Node::make<engine::Sprite>(stage.frames.frameOrImage("quads.png"));
    heroine->setScale(20);
    heroine->setFlippedX(true);
    heroine->setColor({255, 200, 120});
    heroine->setPosition(320, 720);
    scene.addChild(std::move(heroine));

    auto gauge = Node::make<engine::ProgressBar>(stage.frames.frame("halves.png"));
    gauge->setMidpoint({0, 0});
    gauge->setChangeRate({1, 0});
    gauge->setPercentage(40);
    gauge->setScale(15);
    gauge->setPosition(320, 560);  // 300 x 150 pixels, centred
    scene.addChild(std::move(gauge));

    stage.render();
    if (const char* path = std::getenv("GLOWUP_MEDIA_SCREENSHOT")) {
        EXPECT_TRUE(stage.savePng(path));
    }

    // Panel corner, edge and centre.
    EXPECT_EQ(stage.at({82, 462}), kRed);
    EXPECT_EQ(stage.at({100, 462}), kGreen);
    EXPECT_EQ(stage.at({320, 480}), kBlue);
    // The sprite, mirrored: its red quadrant is now top right, tinted.
    EXPECT_EQ(stage.at({360, 740}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(stage.at({280, 740}), (Pixel{0, 200, 0, 255}));
    EXPECT_EQ(stage.at({280, 700}), (Pixel{255, 200, 120, 255}));
    // The gauge's left 120 of 300 pixels, then the panel shows through.
    EXPECT_EQ(stage.at({171, 560}), kRed);
    EXPECT_EQ(stage.at({289, 560}), kRed);
    EXPECT_EQ(stage.at({291, 560}), kBlue);
}

}  // namespace
