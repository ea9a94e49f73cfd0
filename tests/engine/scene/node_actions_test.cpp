// Running and stopping actions on a node.

#include <gtest/gtest.h>

#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/node.h"
#include "support/stage.h"

namespace {

using namespace engine;
using testsupport::Stage;

// The stage is declared before the node because the node's initialiser calls it.
class NodeActionsTest : public ::testing::Test {
protected:
    // Moves the node by (dx, dy) every frame, for ever.
    std::unique_ptr<Action> drift(float dx, float dy) {
        // The move lasts exactly one frame and starts over, so the distance divided by dx or dy is
        // the number of frames stepped.
        return act::forever(act::moveBy(1.0 / 60, {dx, dy}));
    }

    Stage stage;
    Node* node = stage.addNode();
};

TEST_F(NodeActionsTest, StopByTagStopsOnlyTheFirstRunningActionWithThatTag) {
    node->runAction(drift(1, 0), 1);
    node->runAction(drift(0, 1), 2);
    node->runAction(act::forever(act::rotateBy(1.0 / 60, 1)), 2);
    stage.step(10);
    // Two actions carry tag 2. The drift in y was started first, so it ends at 10 while the
    // rotation goes on to 20.
    node->stopActionByTag(2);
    EXPECT_NE(node->actionByTag(1), nullptr);
    EXPECT_NE(node->actionByTag(2), nullptr) << "the second action with tag 2 still runs";
    stage.step(10);
    EXPECT_NEAR(node->position().x, 20, 1e-3);
    EXPECT_NEAR(node->position().y, 10, 1e-3) << "stopped after 10 frames";
    EXPECT_NEAR(node->rotation(), 20, 1e-3);
    node->stopActionByTag(2);
    node->stopActionByTag(99);  // no such tag: nothing happens
    EXPECT_EQ(node->actionByTag(2), nullptr);
    EXPECT_EQ(node->runningActionCount(), 1);
}

TEST_F(NodeActionsTest, AnActionStoppedByAnEarlierOneInTheSameFrameDoesNotStep) {
    Node* other = stage.addNode();
    Action* victimHere = nullptr;
    // victimHere is captured by reference because it is set only after this action has been
    // started. The callback fires on frame 6 (0.1 s), ahead of both drifts in that frame, so they
    // stop at 5.
    node->runAction(act::sequence(act::delay(0.1), act::call([&] {
                                      node->stopAction(victimHere);
                                      other->stopActionByTag(5);
                                  })));
    victimHere = node->runAction(drift(1, 0));
    other->runAction(drift(1, 0), 5);
    stage.step(30);
    EXPECT_NEAR(node->position().x, 5, 1e-3);
    EXPECT_NEAR(other->position().x, 5, 1e-3);
}

TEST_F(NodeActionsTest, StopAllActionsFromInsideACallbackEndsThemAll) {
    bool later = false;
    node->runAction(drift(1, 0));
    // Fires on frame 3. The drift started before it has stepped three times by then, the one after
    // it twice, and the rest of its own sequence is dropped too.
    node->runAction(act::sequence(act::delay(0.05), act::call([&] { node->stopAllActions(); }),
                                  act::call([&] { later = true; })));
    node->runAction(drift(0, 1));
    stage.step(20);
    EXPECT_FALSE(later);
    EXPECT_NEAR(node->position().x, 3, 1e-3);
    EXPECT_NEAR(node->position().y, 2, 1e-3) << "the action after the stopping one does not step that frame";
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(NodeActionsTest, ActionsOfANodeOutsideTheTreeWaitUntilItJoins) {
    auto loose = Node::make<Node>();
    // Covers 60 units in 6 frames, 10 a frame. The ten frames outside the tree use up none of that
    // time, so three frames after joining x is 30.
    loose->runAction(act::moveTo(0.1, {60, 0}));
    stage.step(10);
    EXPECT_EQ(loose->position(), (Vec2{0, 0}));
    Node* joined = stage.scene().addChild(std::move(loose));
    stage.step(3);
    EXPECT_NEAR(joined->position().x, 30, 1e-3);
}

}  // namespace
