// A node that leaves the tree never runs a pending callback again, and stays
// alive until the end of the frame for code still running on its behalf.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/node.h"
#include "support/stage.h"

namespace {

using namespace engine;
using testsupport::Stage;

// Raises a flag from its destructor, so a test can see when it really goes.
class WatchedNode : public Node {
public:
    explicit WatchedNode(std::shared_ptr<bool> destroyed) : destroyed_(std::move(destroyed)) {}
    ~WatchedNode() override { *destroyed_ = true; }

private:
    std::shared_ptr<bool> destroyed_;
};

// parent
//   node      (a Call and a timer 0.2 s ahead)
//     child   (the same)
struct Tree {
    void arm(Node* n, const std::string& who) {
        n->runAction(
            act::sequence(act::delay(0.2), act::call([this, who] { fired.push_back(who + ".call"); })));
        n->scheduleOnce(
            "t", [this, who](float) { fired.push_back(who + ".timer"); }, 0.2f);
    }

    Stage stage;
    Node* parent = stage.addNode("parent");
    Node* node = parent->addChild(Node::make<Node>(), 0, "node");
    Node* child = node->addChild(Node::make<Node>(), 0, "child");
    std::vector<std::string> fired;
};

class NodeRemovalTest : public ::testing::Test, protected Tree {};

TEST_F(NodeRemovalTest, PendingCallsAndTimersOfARemovedNodeNeverRun) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> remove;
    };
    const Case cases[] = {
        {"removeFromParent", [](Tree& t) { t.node->removeFromParent(); }},
        {"removeChild", [](Tree& t) { t.parent->removeChild(t.node); }},
        {"removeChildByTag",
         [](Tree& t) {
             t.node->setTag(42);
             t.parent->removeChildByTag(42);
         }},
        {"its parent removed", [](Tree& t) { t.parent->removeFromParent(); }},
        {"removeAllChildren above it", [](Tree& t) { t.stage.scene().removeAllChildren(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        t.arm(t.node, "node");
        t.arm(t.child, "child");
        // And one that runs every frame from the 9th on.
        t.child->schedule(
            "every", [&t](float) { t.fired.push_back("child.every"); }, 0.0f, 0.15f);
        t.stage.step(8);
        c.remove(t);
        t.stage.step(60);
        EXPECT_EQ(t.fired, std::vector<std::string>{});
    }
}

TEST_F(NodeRemovalTest, RemovedFromInsideItsOwnActionCallback) {
    arm(child, "child");
    node->runAction(act::sequence(act::delay(0.1), act::call([this] {
                                      fired.push_back("node.remove");
                                      node->removeFromParent();
                                      fired.push_back(node->isRunning() ? "still running" : "node.out");
                                  }),
                                  act::call([this] { fired.push_back("node.after"); })));
    node->scheduleOnce(
        "t", [this](float) { fired.push_back("node.timer"); }, 0.1f);
    stage.step(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"node.remove", "node.out"}))
        << "the timer due in the same frame and everything below the node stay silent";
}

TEST_F(NodeRemovalTest, RemovedFromInsideASiblingsTimer) {
    Node* sibling = parent->addChild(Node::make<Node>());
    sibling->scheduleOnce(
        "remove",
        [this](float) {
            fired.push_back("sibling.remove");
            parent->removeChild(node);
        },
        0.2f);
    arm(node, "node");
    arm(child, "child");
    stage.step(60);
    // The actions of this frame already ran before the timers, so the calls
    // due now went first; everything after the removal is silent.
    EXPECT_EQ(fired, (std::vector<std::string>{"node.call", "child.call", "sibling.remove"}));
}

TEST_F(NodeRemovalTest, ARemovedNodeLivesUntilTheEndOfTheFrame) {
    auto destroyed = std::make_shared<bool>(false);
    Node* watched = parent->addChild(Node::make<WatchedNode>(destroyed));
    const std::weak_ptr<const void> token = watched->lifetime();
    bool seenAliveInCallback = false;
    watched->runAction(act::sequence(act::delay(0.1), act::call([&] {
                                         watched->removeFromParent();
                                         // Still safe to touch: the frame is not over.
                                         watched->setPosition(1, 2);
                                         seenAliveInCallback = !*destroyed && !token.expired();
                                     })));
    for (int i = 0; i < 6; ++i) {
        stage.director.tick(testsupport::kFrame);
        if (i < 5) {
            stage.director.endFrame();
        }
    }
    EXPECT_TRUE(seenAliveInCallback);
    EXPECT_FALSE(*destroyed) << "kept until the frame ends";
    stage.director.endFrame();
    EXPECT_TRUE(*destroyed);
    EXPECT_TRUE(token.expired());
}

TEST_F(NodeRemovalTest, ANodeRemovedOutsideAFrameIsGoneByTheNextOne) {
    // Touch handlers run between frames; the backend may not end the frame
    // for them, so the next tick lets the node go.
    auto destroyed = std::make_shared<bool>(false);
    Node* watched = parent->addChild(Node::make<WatchedNode>(destroyed));
    watched->removeFromParent();
    EXPECT_FALSE(*destroyed);
    stage.director.tick(testsupport::kFrame);
    EXPECT_TRUE(*destroyed);
}

TEST_F(NodeRemovalTest, ANodeOutsideARunningTreeIsDestroyedAtOnce) {
    auto destroyed = std::make_shared<bool>(false);
    Node loose;
    Node* watched = loose.addChild(Node::make<WatchedNode>(destroyed));
    loose.removeChild(watched);
    EXPECT_TRUE(*destroyed);
}

TEST_F(NodeRemovalTest, DetachingKeepsActionsForTheNewPlace) {
    std::vector<int> frames;
    const int start = stage.frame();
    node->runAction(
        act::sequence(act::delay(0.2), act::call([&] { frames.push_back(stage.framesSince(start)); })));
    stage.step(5);
    std::unique_ptr<Node> moving = node->detachFromParent();
    ASSERT_TRUE(moving);
    EXPECT_FALSE(moving->isRunning());
    stage.step(10);
    EXPECT_TRUE(frames.empty()) << "nothing runs while it is out of the tree";
    stage.scene().addChild(std::move(moving));
    stage.step(10);
    EXPECT_EQ(frames, (std::vector<int>{5 + 10 + 7}));
}

}  // namespace
