/*
 * Runs timed actions on a node in a Stage and compares the node's properties after a given number
 * of 1/60 s frames. Values in mid-flight are compared within a tolerance or at a point that gives
 * whole numbers. End values are compared exactly, through a table of factories that is repeated
 * for several easings.
 */
#include "engine/action/interval_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/action/actions.h"
#include "support/stage.h"

namespace {

using namespace engine;
using testsupport::Stage;

TEST(MoveAction, PositionAtIntermediateFrames) {
    // 0.5 s is 30 frames: the move covers 1/30 of the way each frame.
    struct Case {
        int frames;
        Vec2 expected;
    };
    // Each frame adds (2, -1), so frame 10 gives (20, -10). Frame 45 is past the end and must
    // still show the target.
    const Case cases[] = {{1, {2, -1}},    {10, {20, -10}}, {15, {30, -15}},
                          {29, {58, -29}}, {30, {60, -30}}, {45, {60, -30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("after " + std::to_string(c.frames) + " frames");
        Stage stage;
        Node* node = stage.addNode();
        node->runAction(act::moveTo(0.5, {60, -30}));
        stage.step(c.frames);
        EXPECT_NEAR(node->position().x, c.expected.x, 1e-3);
        EXPECT_NEAR(node->position().y, c.expected.y, 1e-3);
    }
}

TEST(MoveAction, ByStartsFromWhereTheNodeIsOnItsFirstFrame) {
    Stage stage;
    Node* node = stage.addNode();
    node->setPosition(5, 5);
    node->runAction(act::moveBy(0.1, {10, 20}));
    // Moved again before the action's first frame: the offset applies from here.
    node->setPosition(100, 100);
    stage.step(6);
    // 100 + 10 and 100 + 20; an offset taken at the runAction call would have given (15, 25).
    EXPECT_EQ(node->position(), (Vec2{110, 120}));
}

// Each factory lands exactly on its end value on its last frame, whatever the
// rounding of the frames before it, eased or not.
struct EndCase {
    const char* name;
    // Puts the node in a start state that differs from the end value, so that an action that does
    // nothing fails the check.
    std::function<void(Node&)> setUp;
    // A factory and not a ready action, because eased() takes ownership and the test needs a fresh
    // action for each easing.
    std::function<std::unique_ptr<TimedAction>()> make;
    std::function<void(const Node&)> check;

    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class EndValueTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndValueTest, ReachedExactlyOnTheLastFrame) {
    const EndCase& c = GetParam();
    // BackOut goes past 1 before it settles, so the end value is also approached from beyond.
    for (Easing easing : {Easing::Linear, Easing::SineIn, Easing::SineInOut, Easing::BackOut}) {
        SCOPED_TRACE(static_cast<int>(easing));
        Stage stage;
        Node* node = stage.addNode();
        c.setUp(*node);
        node->runAction(act::eased(c.make(), easing));
        // 0.35 * 60 = 21 frames. Neither 0.35 nor 1/60 is exact in binary, so the summed time may
        // miss the duration by a rounding error; the action must still finish on this frame.
        stage.step(21);  // 0.35 s
        c.check(*node);
        // The finished action has to leave the node within the same frame, not one later.
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

// The By cases compute their end from the start state: ScaleBy multiplies 0.3 by 3, and RotateBy
// adds 390 to -30 and expects 360, not an angle wrapped to 0.
INSTANTIATE_TEST_SUITE_P(
    Factories, EndValueTest,
    ::testing::Values(
        EndCase{"FadeIn", [](Node& n) { n.setOpacity(3); }, [] { return act::fadeIn(0.35); },
                [](const Node& n) { EXPECT_EQ(n.opacity(), 255); }},
        EndCase{"FadeOut", [](Node& n) { n.setOpacity(200); }, [] { return act::fadeOut(0.35); },
                [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        EndCase{"FadeTo", [](Node& n) { n.setOpacity(255); }, [] { return act::fadeTo(0.35, 77); },
                [](const Node& n) { EXPECT_EQ(n.opacity(), 77); }},
        EndCase{"TintTo",
                [](Node& n) {
                    n.setColor({255, 10, 0});
                },
                [] {
                    return act::tintTo(0.35, {3, 200, 129});
                },
                [](const Node& n) {
                    EXPECT_EQ(n.color(), (Color3{3, 200, 129}));
                }},
        EndCase{"ScaleTo", [](Node& n) { n.setScale(1.0f); }, [] { return act::scaleTo(0.35, 0.1f); },
                [](const Node& n) {
                    EXPECT_EQ(n.scaleX(), 0.1f);
                    EXPECT_EQ(n.scaleY(), 0.1f);
                }},
        EndCase{"ScaleToXY", [](Node& n) { n.setScale(0.3f); }, [] { return act::scaleTo(0.35, 1.7f, 0.7f); },
                [](const Node& n) {
                    EXPECT_EQ(n.scaleX(), 1.7f);
                    EXPECT_EQ(n.scaleY(), 0.7f);
                }},
        EndCase{"ScaleBy", [](Node& n) { n.setScale(0.3f); }, [] { return act::scaleBy(0.35, 3.0f); },
                [](const Node& n) { EXPECT_EQ(n.scaleX(), 0.3f * 3.0f); }},
        EndCase{"RotateTo", [](Node& n) { n.setRotation(0.1f); }, [] { return act::rotateTo(0.35, 0.7f); },
                [](const Node& n) { EXPECT_EQ(n.rotation(), 0.7f); }},
        EndCase{"RotateBy", [](Node& n) { n.setRotation(-30.0f); },
                [] { return act::rotateBy(0.35, 390.0f); },
                [](const Node& n) { EXPECT_EQ(n.rotation(), 360.0f); }},
        EndCase{"MoveTo", [](Node& n) { n.setPosition(0.1f, 1000.3f); },
                [] {
                    return act::moveTo(0.35, {0.7f, 0.2f});
                },
                [](const Node& n) {
                    EXPECT_EQ(n.position(), (Vec2{0.7f, 0.2f}));
                }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TintAction, PassesThroughTheMiddleColour) {
    Stage stage;
    Node* node = stage.addNode();
    node->setColor({0, 100, 255});
    node->runAction(act::tintTo(0.2, {200, 100, 55}));
    stage.step(6);
    // 6 of 12 frames is halfway: red 0 to 200 gives 100, blue 255 to 55 gives 155, and green
    // starts and ends at 100.
    EXPECT_EQ(node->color(), (Color3{100, 100, 155}));
}

}  // namespace
