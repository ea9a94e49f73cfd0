/*
 * Steps a Stage frame by frame and checks on which frame the instant actions take effect, alone or
 * after a delay in a sequence. Callbacks record stage.framesSince(start), with start read before
 * anything runs, so 1 means the first frame stepped afterwards. Work started from inside a
 * callback or timer is expected to begin one frame later.
 */
#include "engine/action/instant_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "support/stage.h"

namespace {

using namespace engine;
using testsupport::Stage;

TEST(CallAction, AfterADelayFiresOnTheFrameThatReachesIt) {
    struct Case {
        double delay;
        int frame;  // counted from the last frame before runAction
    };
    // At 60 frames a second 0.1 s is 6 frames. A zero delay still waits for the first step, so 0
    // and 1/60 share frame 1.
    const Case cases[] = {{0, 1}, {1.0 / 60, 1}, {0.1, 6}, {0.25, 15}, {0.5, 30}, {1.0, 60}, {3.5, 210}};
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        Stage stage;
        Node* node = stage.addNode();
        const int start = stage.frame();
        std::vector<int> fired;
        node->runAction(act::sequence(act::delay(c.delay),
                                      act::call([&] { fired.push_back(stage.framesSince(start)); })));
        // The 30 extra frames would show a second firing, since the whole list is compared.
        stage.step(c.frame + 30);
        EXPECT_EQ(fired, (std::vector<int>{c.frame}));
    }
}

TEST(CallAction, AnActionStartedInsideACallbackStartsOnTheNextFrame) {
    Stage stage;
    Node* node = stage.addNode();
    Node* other = stage.addNode();
    const int start = stage.frame();
    std::vector<std::string> events;
    auto note = [&](const char* what) { events.push_back(what + std::to_string(stage.framesSince(start))); };
    node->runAction(act::sequence(act::delay(0.1), act::call([&] {
                                      note("call@");
                                      // On itself, and on a node that is stepped later in the same frame.
                                      node->runAction(
                                          act::sequence(act::delay(0.1), act::call([&] { note("self@"); })));
                                      other->runAction(act::call([&] { note("other@"); }));
                                      other->schedule(
                                          "t", [&](float) { note("timer@"); }, 0, 0, 1);
                                  })));
    stage.step(20);
    // The inner delay of 0.1 s is first stepped in frame 7, so its six frames are 7 to 12.
    EXPECT_EQ(events, (std::vector<std::string>{"call@6", "other@7", "timer@7", "self@12"}));
}

TEST(CallAction, AnActionStartedFromATimerStartsOnTheNextFrame) {
    Stage stage;
    Node* node = stage.addNode();
    const int start = stage.frame();
    std::vector<int> fired;
    node->scheduleOnce(
        "go",
        [&](float) {
            node->runAction(act::sequence(act::delay(0.05),
                                          act::call([&] { fired.push_back(stage.framesSince(start)); })));
        },
        0.1);
    stage.step(20);
    // The timer fires in frame 6; 0.05 s is three frames, 7 to 9.
    EXPECT_EQ(fired, (std::vector<int>{6 + 3}));
}

TEST(RemoveSelfAction, RemovesTheTargetAndNothingAfterItRuns) {
    Stage stage;
    Node* node = stage.addNode("gone");
    bool after = false;
    node->runAction(act::sequence(act::delay(0.1), act::removeSelf(), act::call([&] { after = true; })));
    // Five frames are 0.083 s, still short of the delay; the sixth reaches it.
    stage.step(5);
    EXPECT_NE(stage.scene().childByName("gone"), nullptr);
    stage.step();
    // Looked up by name because the node pointer may be dangling once the node has been removed.
    EXPECT_EQ(stage.scene().childByName("gone"), nullptr);
    stage.step(10);
    EXPECT_FALSE(after);
}

TEST(SetVisibleAction, HidesAndShowsOnItsFrame) {
    Stage stage;
    Node* node = stage.addNode();
    node->runAction(act::sequence(act::hide(), act::delay(0.1), act::show()));
    stage.step();
    EXPECT_FALSE(node->isVisible());
    // Frame 1 + 5 = 6 is where 0.1 s ends, so hide uses up no frame of its own.
    stage.step(5);
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
