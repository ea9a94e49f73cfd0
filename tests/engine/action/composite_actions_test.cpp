/*
 * Checks how sequence, spawn, repeat and forever share out time, down to the exact frame. Marking
 * calls are placed between timed parts and write the frame they run on into a vector, which is
 * then compared with the frames worked out by hand. The stage steps by hand, at 60 frames a second
 * unless a test passes its own frame length, so the results do not depend on the clock.
 */
#include "engine/action/composite_actions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/action/actions.h"
#include "support/stage.h"

namespace {

using namespace engine;
using testsupport::Stage;

// Every frame count below is counted from the last frame before the action
// was started: frame 1 is the first one that steps it.
class CompositeActionsTest : public ::testing::Test {
protected:
    // A call that notes, relative to `start`, the frame it runs on.
    std::unique_ptr<Call> mark(std::vector<int>& into) {
        // The vector is held by reference and must outlive the action; the frame is worked out
        // when the call runs, not when it is made.
        return act::call([this, &into] { into.push_back(stage.framesSince(start)); });
    }

    Stage stage;
    Node* node = stage.addNode("n");
    // Declared after the stage because it reads the stage's frame as the fixture is built. It is
    // right for actions started before the first step.
    const int start = stage.frame();
};

TEST_F(CompositeActionsTest, SequenceEndsOnTheFrameThatReachesItsLength) {
    std::vector<int> ends;
    node->runAction(
        act::sequence(act::delay(0.2), mark(ends), act::delay(0.2), mark(ends), act::delay(0.2), mark(ends)),
        7);
    stage.step(35);
    EXPECT_NE(node->actionByTag(7), nullptr) << "0.6 s is 36 frames; the sequence still runs after 35";
    stage.step();
    EXPECT_EQ(node->actionByTag(7), nullptr) << "the sequence ends on frame 36, not one later";
    // 0.2 s is 12 frames. The marks take no time, so each one lands on the frame that ends the
    // delay before it.
    EXPECT_EQ(ends, (std::vector<int>{12, 24, 36}));
}

TEST_F(CompositeActionsTest, TimeLeftOverByOnePartGoesToTheNext) {
    // Frames of 0.1 s over parts of 0.15 s: the second move already has 0.05 s
    // of its own on the frame the first one ends.
    node->runAction(act::sequence(act::moveTo(0.15, {150, 0}), act::moveTo(0.15, {150, 150})));
    stage.step(2, 0.1);
    EXPECT_FLOAT_EQ(node->position().x, 150);
    // After 0.2 s the second move has had 0.05 of its 0.15 s, a third of the way: 150 / 3 = 50. If
    // the leftover were dropped, y would still be 0.
    EXPECT_NEAR(node->position().y, 50, 1e-3);
    stage.step(1, 0.1);
    EXPECT_EQ(node->position(), (Vec2{150, 150}));
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(CompositeActionsTest, SpawnEndsWithItsLongestPart) {
    std::vector<int> ends;
    node->setOpacity(0);
    node->runAction(act::sequence(act::spawn(act::moveTo(0.25, {40, 40}), act::fadeIn(0.5), act::delay(0.1)),
                                  mark(ends)));
    // Frame 15 is 0.25 s, the end of the move but only half of the fade. The mark waits for the
    // fade's 0.5 s and so falls on frame 30.
    stage.step(15);
    EXPECT_EQ(node->position(), (Vec2{40, 40})) << "the short part ends on its own frame";
    EXPECT_LT(node->opacity(), 255);
    stage.step(20);
    EXPECT_EQ(ends, (std::vector<int>{30}));
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(CompositeActionsTest, RepeatRunsItsInnerActionTheGivenNumberOfTimes) {
    std::vector<int> passes;
    std::vector<int> end;
    node->setPosition(0, 0);
    node->runAction(
        act::sequence(act::repeat(act::sequence(act::moveBy(0.1, {10, 0}), mark(passes)), 3), mark(end)));
    // Three passes of 6 frames end on 18; the remaining 42 frames would show a fourth pass if
    // there were one. The end mark shares frame 18 with the last pass.
    stage.step(60);
    EXPECT_EQ(passes, (std::vector<int>{6, 12, 18}));
    EXPECT_EQ(end, (std::vector<int>{18}));
    EXPECT_EQ(node->position(), (Vec2{30, 0})) << "each pass starts from where the last one ended";
}

TEST_F(CompositeActionsTest, RepeatOfZeroTimesIsDoneAtOnce) {
    std::vector<int> end;
    std::vector<int> never;
    // The inner mark must not run even once, and the empty repeat must not use up a frame: the
    // mark after it still comes on frame 1.
    node->runAction(act::sequence(act::repeat(mark(never), 0), mark(end)));
    stage.step(3);
    EXPECT_TRUE(never.empty());
    EXPECT_EQ(end, (std::vector<int>{1}));
}

TEST_F(CompositeActionsTest, RepeatForeverGoesOnUntilStopped) {
    std::vector<int> passes;
    node->runAction(act::forever(act::sequence(act::delay(0.1), mark(passes))), 3);
    stage.step(30);
    EXPECT_EQ(passes, (std::vector<int>{6, 12, 18, 24, 30}));
    node->stopActionByTag(3);
    // Another 30 frames would bring five more passes if the stop had not taken hold.
    stage.step(30);
    EXPECT_EQ(passes.size(), 5u);
    EXPECT_EQ(node->actionByTag(3), nullptr);
}

TEST_F(CompositeActionsTest, RepeatForeverOfAnInstantRunsOncePerFrameEvenWithLongFrames) {
    std::vector<int> passes;
    node->runAction(act::forever(mark(passes)));
    stage.step(2);
    // An instant has no length, so passing leftover time from round to round would never use up
    // these 5 s. One round a frame is what keeps the loop finite.
    stage.step(1, 5.0);
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3}));
}

// The stop comes from a part while its composite is still in the middle of a step, so the
// composite has to notice that it was removed before it runs the next part or round.
TEST_F(CompositeActionsTest, StoppingFromInsideAPartEndsTheWholeComposite) {
    using Make = std::unique_ptr<Action> (*)(Node*, std::unique_ptr<Call> mark);
    struct Case {
        const char* name;
        Make make;
        std::vector<int> marks;  // frames the marking part ran on
    };
    // In the first two cases the stop comes before the mark, so nothing is noted, even in a spawn
    // whose parts share the frame. In the other two the mark comes first, runs once on frame 1,
    // and no second round follows.
    const Case cases[] = {
        {"sequence",
         [](Node* n, std::unique_ptr<Call> m) -> std::unique_ptr<Action> {
             return act::sequence(act::call([n] { n->stopAllActions(); }), std::move(m));
         },
         {}},
        {"spawn",
         [](Node* n, std::unique_ptr<Call> m) -> std::unique_ptr<Action> {
             return act::spawn(act::call([n] { n->stopAllActions(); }), std::move(m));
         },
         {}},
        {"repeat",
         [](Node* n, std::unique_ptr<Call> m) -> std::unique_ptr<Action> {
             return act::repeat(act::sequence(std::move(m), act::call([n] { n->stopAllActions(); })), 5);
         },
         {1}},
        {"forever",
         [](Node* n, std::unique_ptr<Call> m) -> std::unique_ptr<Action> {
             return act::forever(act::sequence(std::move(m), act::call([n] { n->stopAllActions(); })));
         },
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> marks;
        // Taken afresh because the stage keeps counting across the cases: by the third one 10
        // frames have gone by, and counting from the fixture's start would give 11 instead of 1.
        const int before = stage.frame();
        node->runAction(c.make(node, act::call([&] { marks.push_back(stage.framesSince(before)); })));
        stage.step(5);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

}  // namespace
