/*
 * Checks how notifications reach their observers: by name, in order of registration, and with the
 * payload passed along. The fixture's callbacks append short strings to a shared event list, and
 * each test compares that list with the exact sequence expected. The later tests change the set of
 * observers during a post, and tie observers to scene nodes, whose state decides whether they are
 * called.
 */
#include "engine/event/notification_center.h"

#include "engine/scene/node.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NotificationCenter;
using engine::Value;
using engine::ValueMap;

using Events = std::vector<std::string>;

class NotificationCenterTest : public ::testing::Test {
public:
    // Makes a callback that records "who:n". It keeps a pointer to the fixture, which owns the
    // center and so outlives the callbacks stored there. If the payload has no "n", the part after
    // the colon is empty.
    NotificationCenter::Callback note(const std::string& who) {
        return [this, who](const Value& payload) { events.push_back(who + ":" + payload["n"].asString()); };
    }

    void post(const char* name, int n) { center.post(name, Value(ValueMap{{"n", Value(n)}})); }

    NotificationCenter center;
    Events events;
    // Only the addresses of these two members matter: they stand for two different owners, and the
    // equal values play no part.
    const int sceneA = 0;
    const int sceneB = 0;
};

// Owner b registers first and must be heard first, so the order cannot come from names or owners.
// A post that nobody observes does nothing.
TEST_F(NotificationCenterTest, ObserversHearTheirNameWithThePayloadInTheOrderTheyRegistered) {
    center.addObserver(&sceneB, "movie_show", note("b"));
    center.addObserver(&sceneA, "movie_show", note("a"));
    center.addObserver(&sceneA, "update_shop", note("a.shop"));
    post("movie_show", 3);
    post("nobody_listens", 4);
    center.post("update_shop");
    EXPECT_EQ(events, (Events{"b:3", "a:3", "a.shop:"}));
}

// Removal by owner and name takes out a.x but leaves a.y and b.x; removal by owner then takes the
// rest of that owner's entries.
TEST_F(NotificationCenterTest, RemovingByOwnerAndNameOrByOwnerLeavesTheOthers) {
    center.addObserver(&sceneA, "x", note("a.x"));
    center.addObserver(&sceneA, "y", note("a.y"));
    center.addObserver(&sceneB, "x", note("b.x"));
    center.removeObserver(&sceneA, "x");
    post("x", 1);
    post("y", 1);
    center.removeAllObservers(&sceneA);
    post("x", 2);
    post("y", 2);
    EXPECT_EQ(events, (Events{"b.x:1", "a.y:1", "b.x:2"}));
    EXPECT_EQ(center.observerCount("y"), 0u);
}

TEST_F(NotificationCenterTest, ObserversMayChangeTheListFromInsideAPost) {
    struct Case {
        const char* name;
        // A plain function pointer that captures nothing, so the fixture comes in as a parameter.
        void (*during)(NotificationCenterTest& t);
        Events firstPost;
        Events secondPost;
    };
    // A removal takes effect within the running post, so a later observer that was removed is
    // skipped. An addition waits: "added" is first heard in the second post. In the first row a
    // callback removes its own entry while it is still running.
    const Case cases[] = {
        {"removes itself",
         [](NotificationCenterTest& t) { t.center.removeObserver(&t.sceneA, "go"); },
         {"first:1", "later:1"},
         {"later:2"}},
        {"removes a later observer",
         [](NotificationCenterTest& t) { t.center.removeAllObservers(&t.sceneB); },
         {"first:1"},
         {"first:2"}},
        {"adds one",
         [](NotificationCenterTest& t) { t.center.addObserver(&t.sceneA, "go", t.note("added")); },
         {"first:1", "later:1"},
         {"first:2", "later:2", "added:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first observer refers to locals of the loop body, so the previous center must be
        // replaced before the next case posts anything.
        center = NotificationCenter();
        events.clear();
        bool once = false;
        center.addObserver(&sceneA, "go", [&](const Value& payload) {
            events.push_back("first:" + payload["n"].asString());
            // Makes the change only in the first post; the second post then shows the lasting
            // effect.
            if (!once) {
                once = true;
                c.during(*this);
            }
        });
        center.addObserver(&sceneB, "go", note("later"));
        post("go", 1);
        EXPECT_EQ(events, c.firstPost);
        events.clear();
        post("go", 2);
        EXPECT_EQ(events, c.secondPost);
    }
}

}  // namespace

namespace {

// A node's observers are heard only while the node is in the running scene,
// and leave with the node: a screen that is built but not on show, or that
// has been taken down, can never answer a post.
TEST_F(NotificationCenterTest, ANodesObserversHearOnlyWhileItRunsAndGoWithIt) {
    testsupport::Stage stage;
    engine::Node* shown = stage.addNode("shown");
    auto offstage = engine::Node::make<engine::Node>();
    center.addObserver(*shown, "movie_show", note("shown"));
    center.addObserver(*offstage, "movie_show", note("offstage"));
    post("movie_show", 1);
    EXPECT_EQ(events, (Events{"shown:1"}));

    // Destroying a node that never entered the scene must remove its observer at once, with no
    // frame step.
    offstage.reset();
    EXPECT_EQ(center.observerCount("movie_show"), 1u) << "gone with its node";
    // Removal from the scene silences the observer immediately, although the node itself is freed
    // only by the step below.
    stage.scene().removeChild(shown);
    post("movie_show", 2);
    EXPECT_EQ(events, (Events{"shown:1"})) << "taken out of the running scene";
    stage.step();  // the frame's end frees what was removed
    EXPECT_EQ(center.observerCount("movie_show"), 0u);
}

// One observer's callback may take down another observer's node during the
// same post (a dialog closing its screen): the gone node is not called.
TEST_F(NotificationCenterTest, ANodeDestroyedDuringAPostIsNotCalled) {
    testsupport::Stage stage;
    engine::Node* first = stage.addNode("first");
    engine::Node* second = stage.addNode("second");
    // first registers earlier, so it runs while second is still waiting for its turn in the same
    // post.
    center.addObserver(*first, "x", [&](const Value&) {
        events.push_back("first");
        stage.scene().removeChild(second);
    });
    center.addObserver(*second, "x", note("second"));
    post("x", 1);
    EXPECT_EQ(events, (Events{"first"}));
}

}  // namespace
