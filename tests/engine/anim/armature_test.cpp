// The puppet of tests/fixtures/anim/puppet.ExportJson at rest, in armature
// bone space: body 40 x 80 standing on (0, 0), head 40 x 40 on top of it,
// arm 60 x 16 from (10, 60) to the right. The union is x -20..70, y 0..120.
#include "engine/anim/armature.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "anim_stage.h"
#include "engine/media/sprite.h"
#include "engine/scene/color_layer.h"
#include "support/showcase.h"

namespace {

using engine::Armature;
using engine::Color4;
using engine::Vec2;

TEST(Armature, ContentSizeIsTheUnionOfTheRestBoxes) {
    animtest::Stage stage;
    Armature* puppet = stage.addPuppet();
    ASSERT_NE(puppet, nullptr);
    EXPECT_EQ(puppet->contentSize(), (engine::Size{90, 120}));

    puppet->setAnchor({0.5f, 0});
    puppet->setPosition(320, 100);
    EXPECT_EQ(puppet->worldBoundingBox(), (engine::Rect{{275, 100}, {90, 120}}));
    // Her feet stand on the position.
    const engine::Rect body = puppet->bone("body")->worldBoundingBox();
    EXPECT_FLOAT_EQ(body.minY(), 100);
    EXPECT_FLOAT_EQ(body.minX() + body.size.width / 2, 295);
    // A child bone hangs from its parent: the head sits on the body's top.
    EXPECT_FLOAT_EQ(puppet->bone("head")->worldBoundingBox().minY(), 180);
}

struct LookCase {
    const char* name;
    std::function<void(Armature&)> setUp;
    Vec2 probe;  // design units
    Color4 expected;
};

class ArmatureLook : public ::testing::TestWithParam<LookCase> {};

// Drawn at anchor (0.5, 0) on (320, 100): body x 275..315, y 100..180; the
// arm reaches to x = 365 at y 152..168 (to x = 275 when mirrored).
TEST_P(ArmatureLook, CascadesToEveryBone) {
    const LookCase& c = GetParam();
    animtest::Stage stage;
    Armature* puppet = stage.addPuppet();
    ASSERT_NE(puppet, nullptr);
    puppet->setAnchor({0.5f, 0});
    puppet->setPosition(320, 100);
    c.setUp(*puppet);
    stage.step(1);
    stage.backend.render(stage.director);
    const Color4 got = stage.backend.pixel(static_cast<int>(c.probe.x), static_cast<int>(1136 - c.probe.y));
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(near(got.r, c.expected.r) && near(got.g, c.expected.g) && near(got.b, c.expected.b))
        << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
}

INSTANTIATE_TEST_SUITE_P(
    Armature, ArmatureLook,
    ::testing::Values(
        LookCase{"Plain", [](Armature&) {}, {340, 160}, {0, 0, 255, 255}},
        LookCase{"TintReachesTheBody",
                 [](Armature& a) {
                     a.setColor({128, 128, 128});
                 },
                 {295, 140},
                 {128, 0, 0, 255}},
        LookCase{"TintReachesAChildBone",
                 [](Armature& a) {
                     a.setColor({0, 128, 255});
                 },
                 {295, 200},
                 {0, 128, 0, 255}},
        LookCase{
            "OpacityReachesTheArm", [](Armature& a) { a.setOpacity(128); }, {340, 160}, {0, 0, 128, 255}},
        LookCase{"NegativeScaleMirrors", [](Armature& a) { a.setScaleX(-1); }, {290, 160}, {0, 0, 255, 255}}),
    [](const ::testing::TestParamInfo<LookCase>& p) { return std::string(p.param.name); });

TEST(Armature, RendersInMidMovement) {
    animtest::Stage stage;
    stage.scene->addChild(
        engine::Node::make<engine::ColorLayer>(engine::Color3{40, 40, 60}, 255, engine::Size{640, 1136}), -1);
    Armature* puppet = stage.addPuppet();
    ASSERT_NE(puppet, nullptr);
    puppet->setAnchor({0.5f, 0});
    puppet->setPosition(320, 400);
    puppet->setScale(2);
    puppet->animation().play("wave");
    stage.step(10);  // the arm is raised 40 degrees
    stage.backend.render(stage.director);
    ASSERT_TRUE(stage.backend.savePng(testsupport::showcaseFile("armature_wave.png")));

    // Arm pivot at (320 + 2 * (30 - 45), 400 + 2 * 60) = (290, 520) in design
    // units; 100 units along the raised arm is (290 + 100 cos 40, 520 + 100 sin 40).
    const Color4 tip = stage.backend.pixel(367, 1136 - 584);
    EXPECT_EQ(tip, (Color4{0, 0, 255, 255}));
    const Color4 level = stage.backend.pixel(390, 1136 - 520);
    EXPECT_EQ(level, (Color4{40, 40, 60, 255})) << "nothing left where the arm was at rest";
}

}  // namespace
