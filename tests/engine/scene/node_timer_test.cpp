// The per-node scheduler: Node::schedule and friends, stepped by the director.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "support/stage.h"

namespace {

using namespace engine;
using testsupport::kFrame;
using testsupport::Stage;

// Frames are counted from the last frame before the timer was scheduled.
class NodeTimerTest : public ::testing::Test {
protected:
    // The callback reads start when it fires, not when it is made, so a test that sets start again
    // also moves the zero of later entries. It holds into by reference, so the vector has to
    // outlive the frames stepped with this timer.
    Node::TimerCallback note(std::vector<int>& into) {
        return [this, &into](float) { into.push_back(stage.framesSince(start)); };
    }

    Stage stage;
    Node* node = stage.addNode("n");
    int start = stage.frame();
};

struct FireCase {
    const char* name;
    float interval;
    // Zero makes the timer due at once, so it fires on the next frame; a negative value waits one
    // interval instead.
    float firstDelay;
    int runs;
    int frames;
    std::vector<int> fired;
};

class TimerFireFrames : public NodeTimerTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(TimerFireFrames, FireOnTheFramesThatReachTheirTimes) {
    const FireCase& c = GetParam();
    std::vector<int> fired;
    node->schedule("t", note(fired), c.interval, c.firstDelay, c.runs);
    stage.step(c.frames);
    EXPECT_EQ(fired, c.fired);
    // Every bounded case steps past its last call, so its timer has run out by now.
    EXPECT_EQ(node->isScheduled("t"), c.runs == Node::kForever);
}

// A frame is 1/60 s, and a call comes on the first frame at or past its due time. For 0.02 s after
// 0.1 s the due times are 6, 7.2, 8.4, 9.6, 10.8, 12, 13.2 and 14.4 frames, hence no call on 7 or
// 13. Counting from the frame of the last call instead would drift to every second frame.
INSTANTIATE_TEST_SUITE_P(Schedules, TimerFireFrames,
                         ::testing::Values(
                             // Times are kept from the moment of scheduling, so the rate is right
                             // even when the first call comes at once.
                             FireCase{"NoFirstDelay", 0.5f, 0.0f, 3, 90, {1, 30, 60}},
                             FireCase{"PositiveFirstDelay", 1.0f, 0.5f, 3, 200, {30, 90, 150}},
                             FireCase{"NegativeFirstDelayIsOneInterval", 0.25f, -1.0f, 2, 60, {15, 30}},
                             FireCase{"IntervalZeroIsEveryFrame", 0.0f, -1.0f, 4, 10, {1, 2, 3, 4}},
                             FireCase{"IntervalZeroAfterADelay", 0.0f, 0.05f, 3, 10, {3, 4, 5}},
                             FireCase{"Forever", 0.1f, 0.1f, Node::kForever, 31, {6, 12, 18, 24, 30}},
                             FireCase{"ShorterThanAFrameFiresOncePerFrame", 0.005f, 0.0f, 3, 10, {1, 2, 3}},
                             FireCase{"NotAMultipleOfTheFrameKeepsItsRate",
                                      0.02f,
                                      0.1f,
                                      Node::kForever,
                                      15,
                                      {6, 8, 9, 10, 11, 12, 14, 15}},
                             FireCase{"OneRun", 0.3f, -1.0f, 1, 60, {18}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(NodeTimerTest, ScheduleOnceFiresOnceAfterItsDelay) {
    std::vector<int> fired;
    node->scheduleOnce("once", note(fired), 0.25f);
    EXPECT_TRUE(node->isScheduled("once"));
    stage.step(14);
    EXPECT_TRUE(fired.empty());
    stage.step(60);
    EXPECT_EQ(fired, (std::vector<int>{15}));
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(NodeTimerTest, CallbackHearsTheTimeSinceItsLastCall) {
    std::vector<float> perFrame;
    std::vector<float> halfSeconds;
    node->schedule(
        "frame", [&](float dt) { perFrame.push_back(dt); }, 0, -1, 3);
    node->schedule(
        "half", [&](float dt) { halfSeconds.push_back(dt); }, 0.5f, 0.25f, 2);
    // 45 frames are 0.75 s, just enough for both calls of "half". Its first dt counts from the
    // scheduling, so it is the 0.25 s delay and not the 0.5 s interval.
    stage.step(45);
    ASSERT_EQ(perFrame.size(), 3u);
    for (float dt : perFrame) {
        EXPECT_NEAR(dt, kFrame, 1e-6);
    }
    ASSERT_EQ(halfSeconds.size(), 2u);
    EXPECT_NEAR(halfSeconds[0], 0.25, 1e-5);
    EXPECT_NEAR(halfSeconds[1], 0.5, 1e-5);
}

TEST_F(NodeTimerTest, ALongFrameFiresAtMostOnce) {
    std::vector<int> fired;
    std::vector<float> dts;
    node->schedule(
        "t",
        [&](float dt) {
            fired.push_back(stage.framesSince(start));
            dts.push_back(dt);
        },
        0.1f);
    // Three frames of one second each. About ten due times of a 0.1 s timer pass in each, yet they
    // give one call; the missed ones are not made up.
    stage.step(3, 1.0);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    EXPECT_NEAR(dts[0], 1.0, 1e-6) << "the callback hears the whole long frame";
}

TEST_F(NodeTimerTest, ATimerCanUnscheduleItself) {
    std::vector<int> fired;
    node->schedule(
        "t",
        [&](float) {
            fired.push_back(stage.framesSince(start));
            if (fired.size() == 2) {
                // This takes effect at once, even inside the timer's own call. The callback goes
                // on using its captures afterwards, so removing the entry must not destroy the
                // running closure.
                node->unschedule("t");
                EXPECT_FALSE(node->isScheduled("t"));
            }
        },
        0.1f);
    stage.step(60);
    EXPECT_EQ(fired, (std::vector<int>{6, 12}));
    EXPECT_FALSE(node->isScheduled("t"));
}

TEST_F(NodeTimerTest, ATimerCanReplaceItselfFromItsCallback) {
    std::vector<std::string> fired;
    node->schedule(
        "t",
        [&](float) {
            fired.push_back("old@" + std::to_string(stage.framesSince(start)));
            // The new timer counts from frame 6 and 0.05 s is 3 frames, so it fires on 9 and 12.
            // The old one would also have been due on 12.
            node->schedule(
                "t", [&](float) { fired.push_back("new@" + std::to_string(stage.framesSince(start))); },
                0.05f, -1, 2);
        },
        0.1f);
    stage.step(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"old@6", "new@9", "new@12"}));
}

TEST_F(NodeTimerTest, ATimerUnscheduledByAnotherNeverFiresInThatFrame) {
    struct Case {
        const char* name;
        bool onAnotherNode;
    };
    for (const Case c : {Case{"same node", false}, Case{"node stepped later", true}}) {
        SCOPED_TRACE(c.name);
        start = stage.frame();
        Node* victimOwner = c.onAnotherNode ? stage.addNode("victim") : node;
        std::vector<int> killer;
        std::vector<int> victim;
        // Both timers are due on frame 6, so the case depends on the killer running first: it is
        // scheduled earlier on the same node, or sits on a node added before the victim's.
        node->schedule(
            "killer",
            [&](float) {
                killer.push_back(stage.framesSince(start));
                victimOwner->unschedule("victim");
            },
            0.1f, -1, 1);
        victimOwner->schedule("victim", note(victim), 0.1f);
        stage.step(30);
        EXPECT_EQ(killer, (std::vector<int>{6}));
        EXPECT_TRUE(victim.empty());
        EXPECT_FALSE(victimOwner->isScheduled("victim"));
    }
}

TEST_F(NodeTimerTest, SchedulingAKeyAgainReplacesIt) {
    std::vector<int> first;
    std::vector<int> second;
    node->schedule("k", note(first), 0.1f);
    node->schedule("k", note(second), 0.2f);
    node->schedule(
        "other", [](float) {}, 0.1f);
    stage.step(24);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<int>{12, 24}));
    node->unschedule("k");
    EXPECT_FALSE(node->isScheduled("k"));
    EXPECT_TRUE(node->isScheduled("other")) << "unscheduling one key leaves the others";
}

TEST_F(NodeTimerTest, ATimerOfANodeOutsideTheTreeWaitsUntilItJoins) {
    auto loose = Node::make<Node>();
    std::vector<int> fired;
    loose->scheduleOnce("t", note(fired), 0.1f);
    stage.step(20);
    EXPECT_TRUE(fired.empty());
    // The 20 frames before this exceed the 6 that 0.1 s needs, yet none of them count towards the
    // delay, so the zero moves to the moment of joining.
    start = stage.frame();
    stage.scene().addChild(std::move(loose));
    stage.step(20);
    EXPECT_EQ(fired, (std::vector<int>{6}));
}

}  // namespace
