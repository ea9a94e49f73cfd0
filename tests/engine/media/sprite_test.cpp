#include "engine/media/sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/media/sprite_frame.h"
#include "engine/media/texture.h"
#include "media_stage.h"

namespace {

using engine::Color3;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using namespace mediatest;

constexpr Vec2 kAt{100, 100};
constexpr float kScale = 10;

// A sprite placed with its content origin at kAt, ten pixels a content unit.
Sprite* place(MediaStage& stage, std::shared_ptr<const engine::SpriteFrame> frame) {
    auto sprite = engine::Node::make<Sprite>(std::move(frame));
    sprite->setAnchor({0, 0});
    sprite->setPosition(kAt);
    sprite->setScale(kScale);
    return stage.scene().addChild(std::move(sprite));
}

Pixel atContent(const MediaStage& stage, Vec2 content) {
    return stage.at(kAt + content * kScale);
}

// quads.png is an 8 x 4 picture with a colour a quadrant; every variant
// below must show it upright, in the right place of its content rectangle.
struct QuadCase {
    const char* caseName;
    const char* frame;
    bool flipX;
    bool flipY;
    Size contentSize;
    Vec2 pictureOrigin;  // content units
    Pixel topLeft, topRight, bottomLeft, bottomRight;
};

class SpriteQuadrants : public testing::TestWithParam<QuadCase> {};

TEST_P(SpriteQuadrants, DrawUprightInPlace) {
    const QuadCase& c = GetParam();
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    Sprite* sprite = place(stage, stage.frames.frame(c.frame));
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    EXPECT_EQ(sprite->contentSize(), c.contentSize);
    stage.render();

    const Vec2 o = c.pictureOrigin;
    EXPECT_EQ(atContent(stage, o + Vec2{2, 3}), c.topLeft);
    EXPECT_EQ(atContent(stage, o + Vec2{6, 3}), c.topRight);
    EXPECT_EQ(atContent(stage, o + Vec2{2, 1}), c.bottomLeft);
    EXPECT_EQ(atContent(stage, o + Vec2{6, 1}), c.bottomRight);
    // Just outside the picture nothing is drawn, trimmed or not.
    EXPECT_EQ(atContent(stage, o + Vec2{-0.2f, 2}), kBackground);
    EXPECT_EQ(atContent(stage, o + Vec2{8.2f, 2}), kBackground);
    EXPECT_EQ(atContent(stage, o + Vec2{4, 4.2f}), kBackground);
    EXPECT_EQ(atContent(stage, o + Vec2{4, -0.2f}), kBackground);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SpriteQuadrants,
    testing::Values(
        QuadCase{"plain", "quads.png", false, false, {8, 4}, {0, 0}, kRed, kGreen, kBlue, kWhite},
        QuadCase{"plain_flipped_x", "quads.png", true, false, {8, 4}, {0, 0}, kGreen, kRed, kWhite, kBlue},
        QuadCase{"plain_flipped_y", "quads.png", false, true, {8, 4}, {0, 0}, kBlue, kWhite, kRed, kGreen},
        QuadCase{"rotated", "quads_rotated.png", false, false, {8, 4}, {0, 0}, kRed, kGreen, kBlue, kWhite},
        QuadCase{"rotated_flipped_x",
                 "quads_rotated.png",
                 true,
                 false,
                 {8, 4},
                 {0, 0},
                 kGreen,
                 kRed,
                 kWhite,
                 kBlue},
        QuadCase{"rotated_flipped_both",
                 "quads_rotated.png",
                 true,
                 true,
                 {8, 4},
                 {0, 0},
                 kWhite,
                 kBlue,
                 kGreen,
                 kRed},
        // Trimmed to 8 x 4 out of 12 x 6, one unit right of centre: the
        // picture sits at (3, 1), and a mirror takes the offset along.
        QuadCase{"rotated_trimmed",
                 "quads_rotated_trimmed.png",
                 false,
                 false,
                 {12, 6},
                 {3, 1},
                 kRed,
                 kGreen,
                 kBlue,
                 kWhite},
        QuadCase{"rotated_trimmed_flipped_x",
                 "quads_rotated_trimmed.png",
                 true,
                 false,
                 {12, 6},
                 {1, 1},
                 kGreen,
                 kRed,
                 kWhite,
                 kBlue}),
    [](const testing::TestParamInfo<QuadCase>& p) { return std::string(p.param.caseName); });

TEST(Sprite, TrimmedFrameKeepsItsOriginalSizeAndOffset) {
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    // A 4 x 4 square from a 16 x 8 picture, 3 right of and 1 below centre.
    Sprite* sprite = place(stage, stage.frames.frame("trimmed.png"));
    EXPECT_EQ(sprite->contentSize(), (Size{16, 8}));
    stage.render();
    EXPECT_EQ(atContent(stage, {9.2f, 1.2f}), kBlue);
    EXPECT_EQ(atContent(stage, {12.8f, 4.8f}), kBlue);
    EXPECT_EQ(atContent(stage, {8.8f, 3}), kBackground);
    EXPECT_EQ(atContent(stage, {11, 5.2f}), kBackground);
    EXPECT_EQ(atContent(stage, {11, 0.8f}), kBackground);
}

TEST(Sprite, ARectOfATextureIsAnUnnamedFrame) {
    MediaStage stage;
    auto texture = stage.textures.get("media/atlas.png");
    ASSERT_NE(texture, nullptr);
    auto sprite = engine::Node::make<Sprite>(texture, engine::Rect{{8, 0}, {4, 8}});
    ASSERT_NE(sprite->spriteFrame(), nullptr);
    EXPECT_EQ(sprite->spriteFrame()->name, "");
    EXPECT_EQ(sprite->contentSize(), (Size{4, 8}));
    EXPECT_EQ(sprite->textureRect(), (engine::Rect{{8, 0}, {4, 8}}));
    sprite->setSpriteFrame(nullptr);
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->contentSize(), (Size{0, 0}));
}

struct LookCase {
    const char* caseName;
    Color3 color;
    std::uint8_t opacity;
    Pixel expected;  // over the black background
};

class SpriteLook : public testing::TestWithParam<LookCase> {};

TEST_P(SpriteLook, TintsAndFades) {
    const LookCase& c = GetParam();
    MediaStage stage;
    ASSERT_TRUE(stage.frames.addSheet("media/atlas.plist"));
    Sprite* sprite = place(stage, stage.frames.frame("white.png"));
    sprite->setColor(c.color);
    sprite->setOpacity(c.opacity);
    stage.render();
    const Pixel got = atContent(stage, {4, 4});
    EXPECT_LE(std::abs(got.r - c.expected.r), 1) << testing::PrintToString(got);
    EXPECT_LE(std::abs(got.g - c.expected.g), 1) << testing::PrintToString(got);
    EXPECT_LE(std::abs(got.b - c.expected.b), 1) << testing::PrintToString(got);
}

INSTANTIATE_TEST_SUITE_P(Looks, SpriteLook,
                         testing::Values(LookCase{"plain", {255, 255, 255}, 255, {255, 255, 255, 255}},
                                         LookCase{"tinted", {255, 128, 0}, 255, {255, 128, 0, 255}},
                                         LookCase{"half_faded", {255, 255, 255}, 128, {128, 128, 128, 255}},
                                         LookCase{"tinted_and_faded", {0, 0, 255}, 128, {0, 0, 128, 255}},
                                         LookCase{"invisible", {255, 255, 255}, 0, {0, 0, 0, 255}}),
                         [](const testing::TestParamInfo<LookCase>& p) {
                             return std::string(p.param.caseName);
                         });

}  // namespace
