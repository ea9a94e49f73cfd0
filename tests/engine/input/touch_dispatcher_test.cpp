/*
 * Sends touch phases straight to the director's TouchDispatcher and compares the callbacks that
 * follow, in order, with an expected list. Board is the shared kit: recorder makes a listener that
 * logs "name.phase", button puts one on a 100 x 100 node, and tap plays a whole touch. The tests
 * pin down who is asked first, how claims and swallowing decide who follows a touch, and what
 * happens when listeners or nodes go away part-way. A removed node is destroyed when the stage
 * steps, so tests call step where that moment matters.
 */
#include "engine/input/touch_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/touch_listener.h"
#include "support/stage.h"

namespace {

using namespace engine;
using testsupport::Stage;

using Events = std::vector<std::string>;

// A running scene and a log of every touch callback as "name.phase".
struct Board {
    // A listener that claims the touch when it falls on `hitArea` (always,
    // without one).
    std::shared_ptr<TouchListener> recorder(const std::string& name, bool swallow = false,
                                            const Node* hitArea = nullptr) {
        auto listener = TouchListener::make();
        listener->swallowTouches = swallow;
        listener->onBegan = [this, name, hitArea](const Touch& t) {
            // Logged before the hit test, so "began" in the log means the listener was asked, not
            // that it claimed the touch; only the later phases show a claim.
            events.push_back(name + ".began");
            return hitArea == nullptr || hitArea->hitTest(t.location);
        };
        listener->onMoved = [this, name](const Touch&) { events.push_back(name + ".moved"); };
        listener->onEnded = [this, name](const Touch&) { events.push_back(name + ".ended"); };
        listener->onCancelled = [this, name](const Touch&) { events.push_back(name + ".cancelled"); };
        return listener;
    }

    // A node of 100 x 100 at `at` with a recording listener of its name that
    // claims touches on the node.
    Node* button(Node& parent, const std::string& name, Vec2 at, int z = 0, bool swallow = false) {
        Node* node = parent.addChild(Node::make<Node>(), z, name);
        node->setPosition(at);
        node->setContentSize({100, 100});
        // The node serves as its own hit area, and its listener holds only a plain pointer back to
        // it, so no cycle keeps it alive.
        node->addTouchListener(recorder(name, swallow, node));
        return node;
    }

    void tap(Vec2 at, int id = 1) {
        touches().began(id, at);
        touches().ended(id, at);
    }

    TouchDispatcher& touches() { return stage.director.touches(); }

    Stage stage;
    Events events;
};

// Inheriting Board gives each test a fresh stage and log; the table-driven tests make a Board per
// row instead, so that rows cannot affect one another.
class TouchDispatcherTest : public ::testing::Test, protected Board {};

TEST_F(TouchDispatcherTest, FixedListenersByPriorityThenNodesTopmostFirst) {
    // Drawing order, back to front: under (z -1 in back), back, overBack
    // (z 0 in back), sibling (added after back, same z), front (z 1).
    Node* back = button(stage.scene(), "back", {0, 0});
    button(*back, "under", {0, 0}, -1);
    button(*back, "overBack", {0, 0});
    button(stage.scene(), "front", {0, 0}, 1);
    button(stage.scene(), "sibling", {0, 0});
    // Added out of order on purpose: lower numbers go first, so -10 leads and 5 comes last, and
    // the two at 0 keep the order they were added.
    touches().addFixedPriority(recorder("fixed5"), 5);
    touches().addFixedPriority(recorder("fixed-10"), -10);
    touches().addFixedPriority(recorder("fixed0a"), 0);
    touches().addFixedPriority(recorder("fixed0b"), 0);
    // The point lies on every node and nothing swallows, so the touch runs through the whole list.
    // Nodes come in reverse drawing order: under, drawn behind its own parent, is asked last.
    touches().began(1, {50, 50});
    EXPECT_EQ(events,
              (Events{"fixed-10.began", "fixed0a.began", "fixed0b.began", "fixed5.began", "front.began",
                      "sibling.began", "overBack.began", "back.began", "under.began"}));
}

TEST_F(TouchDispatcherTest, ListenersOfOneNodeAreHeardInTheOrderTheyWereAdded) {
    Node* node = button(stage.scene(), "first", {0, 0});
    node->addTouchListener(recorder("second"));
    touches().began(1, {50, 50});
    EXPECT_EQ(events, (Events{"first.began", "second.began"}));
}

TEST(TouchSwallowing, ASwallowingClaimStopsTheTouchAndOtherClaimsLetItOn) {
    struct Case {
        const char* name;
        bool topSwallows;
        Vec2 at;
        bool fixedSwallower;
        Events expected;
    };
    // bottom spans 0..100, top 50..150: (75, 75) is on both, (25, 25) on bottom only.
    const Case cases[] = {
        {"top swallows", true, {75, 75}, false, {"top.began", "top.ended"}},
        {"top lets it on",
         false,
         {75, 75},
         false,
         {"top.began", "bottom.began", "top.ended", "bottom.ended"}},
        {"a swallower that declines lets it on",
         true,
         {25, 25},
         false,
         {"top.began", "bottom.began", "bottom.ended"}},
        {"a fixed swallower hides every node", false, {75, 75}, true, {"fixed.began", "fixed.ended"}},
    };
    // In the row where a swallower declines, (25, 25) misses top, so top is asked but gets no
    // ended, and bottom still claims. A fixed listener at priority 0 comes before the nodes, so
    // its swallowing claim leaves them nothing, not even began.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.button(board.stage.scene(), "bottom", {0, 0});
        board.button(board.stage.scene(), "top", {50, 50}, 1, c.topSwallows);
        if (c.fixedSwallower) {
            board.touches().addFixedPriority(board.recorder("fixed", true), 0);
        }
        board.tap(c.at);
        EXPECT_EQ(board.events, c.expected);
    }
}

TEST_F(TouchDispatcherTest, OnlyTheClaimersOfATouchFollowIt) {
    button(stage.scene(), "left", {0, 0});
    button(stage.scene(), "right", {200, 0});
    auto watcher = recorder("watcher");
    // Replaces the recorder's own callback with one that declines, so the watcher is asked about
    // each touch but hears nothing after.
    watcher->onBegan = [this](const Touch&) {
        events.push_back("watcher.began");
        return false;
    };
    touches().addFixedPriority(watcher, 0);
    // Two fingers overlap, told apart by id. Both buttons are asked about both touches, right
    // first because it was added later at the same z, but moves reach only left for touch 1 and
    // right for touch 2.
    touches().began(1, {50, 50});
    touches().began(2, {250, 50});
    touches().moved(1, {60, 50});
    touches().moved(2, {260, 50});
    touches().ended(2, {260, 50});
    touches().cancelled(1, {60, 50});
    touches().moved(1, {70, 50});  // after its end: nobody hears it
    EXPECT_EQ(events, (Events{"watcher.began", "right.began", "left.began", "watcher.began", "right.began",
                              "left.began", "left.moved", "right.moved", "right.ended", "left.cancelled"}));
    EXPECT_FALSE(touches().hasActiveTouch());
}

TEST_F(TouchDispatcherTest, ListenersMayBeRemovedOrAddedFromInsideCallbacks) {
    struct Case {
        const char* name;
        // Given listeners a (heard first) and b, changes things from inside a's onBegan.
        std::function<void(Board&, const std::shared_ptr<TouchListener>& a,
                           const std::shared_ptr<TouchListener>& b)>
            inBegan;
        Events firstTouch;
        Events secondTouch;
    };
    // A listener that removes itself loses its claim at once, so there is no a.ended, yet b is
    // still asked. Removing b while the began is being handed out means b is never asked. A
    // listener added in that same moment waits for the next touch, although -100 would put it
    // first.
    const Case cases[] = {
        {"a removes itself",
         [](Board& board, const auto& a, const auto&) { board.touches().remove(a); },
         {"a.began", "b.began", "b.ended"},
         {"b.began", "b.ended"}},
        {"a removes b",
         [](Board& board, const auto&, const auto& b) { board.touches().remove(b); },
         {"a.began", "a.ended"},
         {"a.began", "a.ended"}},
        {"a adds c",
         [](Board& board, const auto&, const auto&) {
             // Adds c once: the first touch finds 2 fixed listeners and makes it 3, so the second
             // touch adds nothing.
             if (board.touches().fixedCount() == 2) {
                 board.touches().addFixedPriority(board.recorder("c"), -100);
             }
         },
         {"a.began", "b.began", "a.ended", "b.ended"},
         {"c.began", "a.began", "b.began", "c.ended", "a.ended", "b.ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        auto a = board.recorder("a");
        auto b = board.recorder("b");
        // Weak, so that the listener does not keep itself alive.
        a->onBegan = [&board, &c, weakA = std::weak_ptr<TouchListener>(a),
                      weakB = std::weak_ptr<TouchListener>(b)](const Touch&) {
            board.events.push_back("a.began");
            c.inBegan(board, weakA.lock(), weakB.lock());
            return true;
        };
        board.touches().addFixedPriority(a, 0);
        board.touches().addFixedPriority(b, 1);
        board.tap({10, 10});
        EXPECT_EQ(board.events, c.firstTouch);
        board.events.clear();
        board.tap({10, 10});
        EXPECT_EQ(board.events, c.secondTouch);
    }
}

TEST_F(TouchDispatcherTest, RemovingItsOwnListenerInsideTheCallbackIsSafe) {
    Node* node = button(stage.scene(), "node", {0, 0});
    std::shared_ptr<TouchListener> listener = node->touchListeners().front();
    // A plain pointer is captured instead of the shared one, which would make the listener own
    // itself and spoil the expiry check below.
    listener->onEnded = [this, node, raw = listener.get()](const Touch&) {
        events.push_back("node.ended");
        // Drops the node's own reference to the listener that is running.
        for (const auto& l : node->touchListeners()) {
            // The loop stops right after the removal, because the list being walked has just
            // changed.
            if (l.get() == raw) {
                node->removeTouchListener(l);
                break;
            }
        }
        // Uses a capture after the removal, so the running callback has to stay alive until it
        // returns.
        events.push_back("still here");
    };
    const std::weak_ptr<TouchListener> weak = listener;
    listener.reset();
    tap({50, 50});
    tap({50, 50});
    EXPECT_EQ(events, (Events{"node.began", "node.ended", "still here"}));
    EXPECT_TRUE(weak.expired()) << "nothing keeps a removed listener alive";
}

TEST_F(TouchDispatcherTest, ANodeRemovedWhileItHoldsATouchHearsNoMore) {
    struct Case {
        const char* name;
        bool fromItsOwnCallback;
    };
    for (const Case c : {Case{"removed from outside", false}, Case{"removed from its own onMoved", true}}) {
        SCOPED_TRACE(c.name);
        Board board;
        Node* node = board.button(board.stage.scene(), "node", {0, 0});
        board.button(board.stage.scene(), "under", {0, 0}, -1);
        if (c.fromItsOwnCallback) {
            node->touchListeners().front()->onMoved = [&board, node](const Touch&) {
                board.events.push_back("node.moved");
                node->removeFromParent();
            };
        }
        board.touches().began(1, {50, 50});
        if (!c.fromItsOwnCallback) {
            node->removeFromParent();
        }
        board.touches().moved(1, {55, 50});
        board.stage.step();  // the node is destroyed here
        board.touches().moved(1, {60, 50});
        board.touches().ended(1, {60, 50});
        // When removed from its own callback, node still logs the move that removed it and nothing
        // later; when removed from outside, even the first move goes to under alone. Under keeps
        // its claim either way.
        const Events expected = c.fromItsOwnCallback ? Events{"node.began",  "under.began", "node.moved",
                                                              "under.moved", "under.moved", "under.ended"}
                                                     : Events{"node.began", "under.began", "under.moved",
                                                              "under.moved", "under.ended"};
        EXPECT_EQ(board.events, expected);
    }
}

TEST_F(TouchDispatcherTest, HiddenDisabledOrDetachedNodesHearNothing) {
    struct Case {
        const char* name;
        std::function<void(Node& parent, Node& node)> change;
        bool hears;
    };
    // Holds the detached node so that it lives on outside the tree; the row then tests being out
    // of the tree, not being destroyed.
    std::unique_ptr<Node> detached;
    // Opacity does not count as hiding: at 0, on the node or its parent, touches are still heard,
    // while an invisible ancestor silences the node below it.
    const Case cases[] = {
        {"invisible", [](Node&, Node& n) { n.setVisible(false); }, false},
        {"invisible ancestor", [](Node& p, Node&) { p.setVisible(false); }, false},
        {"disabled listener", [](Node&, Node& n) { n.touchListeners().front()->enabled = false; }, false},
        {"detached", [&detached](Node&, Node& n) { detached = n.detachFromParent(); }, false},
        {"transparent", [](Node&, Node& n) { n.setOpacity(0); }, true},
        {"transparent parent", [](Node& p, Node&) { p.setOpacity(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        Node* parent = board.stage.addNode("parent");
        Node* node = board.button(*parent, "node", {0, 0});
        c.change(*parent, *node);
        board.tap({50, 50});
        EXPECT_EQ(board.events, c.hears ? (Events{"node.began", "node.ended"}) : Events{});
        // Must go while this row's Board still exists, as the node's listener points to it.
        detached.reset();
    }
}

TEST_F(TouchDispatcherTest, AFixedListenerOwnedByANodeGoesWithIt) {
    Node* owner = stage.addNode("owner");
    auto listener = recorder("owned");
    touches().addFixedPriority(listener, 0, owner);
    tap({1, 1});
    // The registration ends at once, before the next step. The test still holds the listener, so
    // it is unregistered but not destroyed.
    owner->removeFromParent();
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(touches().fixedCount(), 0u);
    stage.step();
    tap({1, 1});
    EXPECT_EQ(events, (Events{"owned.began", "owned.ended"}));
}

TEST_F(TouchDispatcherTest, ATouchCarriesDesignAndViewLocations) {
    std::vector<Touch> seen;
    auto listener = TouchListener::make();
    listener->onBegan = [&](const Touch& t) {
        seen.push_back(t);
        return true;
    };
    listener->onMoved = [&](const Touch& t) { seen.push_back(t); };
    listener->onEnded = [&](const Touch& t) { seen.push_back(t); };
    touches().addFixedPriority(listener, 0);
    touches().began(4, {100, 1000});
    touches().moved(4, {130, 990});
    touches().ended(4, {140, 900});
    ASSERT_EQ(seen.size(), 3u);
    struct Want {
        Vec2 location, view, start, previous;
    };
    // The view's y is 1136 minus the design y, so 1000 gives 136 and 900 gives 236. The start
    // stays at (100, 1000), while the previous location runs one event behind: the end sees (130,
    // 990).
    const Want want[] = {{{100, 1000}, {100, 136}, {100, 1000}, {100, 1000}},
                         {{130, 990}, {130, 146}, {100, 1000}, {100, 1000}},
                         {{140, 900}, {140, 236}, {100, 1000}, {130, 990}}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].id, 4);
        EXPECT_EQ(seen[i].location, want[i].location);
        EXPECT_EQ(seen[i].viewLocation, want[i].view) << "y down from the top of the design area";
        EXPECT_EQ(seen[i].startLocation, want[i].start);
        EXPECT_EQ(seen[i].previousLocation, want[i].previous);
    }
    // Location minus previous location: 130 - 100 and 990 - 1000.
    EXPECT_EQ(seen[1].delta(), (Vec2{30, -10}));
}

}  // namespace
