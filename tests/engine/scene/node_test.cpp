/*
 * Checks node trees built by hand, with no director and no frames running: the order of children,
 * searches by tag, name and path, hit tests and the lifetime token. A test usually hangs named or
 * tagged nodes below a root on the stack and then compares the names or tags it gets back. Two
 * orders matter throughout: the order of arrival, which tag lookups and children() follow, and the
 * order of drawing, which z changes.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "support/log_lines.h"

namespace {

using namespace engine;

// Notes its name when drawn.
class DrawnNode : public Node {
public:
    // The log is held by reference and shared by the whole tree, so it shows the order across
    // nodes and must outlive them.
    DrawnNode(std::string name, std::vector<std::string>& log) : log_(log) { setName(std::move(name)); }

protected:
    void draw(Renderer&, const Affine&, float, Color3) override { log_.push_back(name()); }

private:
    std::vector<std::string>& log_;
};

// Takes the tag before z, the reverse of addChild. The parent owns the new node, so the returned
// pointer is good only as long as the parent keeps it.
Node* addNamed(Node& parent, const std::string& name, int tag = Node::kNoTag, int z = 0) {
    Node* child = parent.addChild(Node::make<Node>(), z, tag);
    child->setName(name);
    return child;
}

std::vector<std::string> namesOf(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* n : nodes) {
        names.push_back(n->name());
    }
    return names;
}

TEST(NodeTree, ChildByTagIsTheFirstAddedAndRemovalByTagTakesThemInThatOrder) {
    Node root;
    addNamed(root, "other", 3);
    addNamed(root, "first", 7);
    addNamed(root, "second", 7, -5);  // drawn first, but added later
    addNamed(root, "third", 7, 2);
    ASSERT_NE(root.childByTag(7), nullptr);
    EXPECT_EQ(root.childByTag(7)->name(), "first");

    std::vector<std::string> removed;
    // Takes the matches away one by one until the lookup returns null. The z of -5 does not bring
    // "second" forward.
    while (Node* next = root.childByTag(7)) {
        removed.push_back(next->name());
        EXPECT_TRUE(root.removeChildByTag(7));
    }
    EXPECT_EQ(removed, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(root.removeChildByTag(7));
    EXPECT_EQ(namesOf(root.children()), (std::vector<std::string>{"other"}));
}

TEST(NodeTree, DrawOrderIsByZThenByArrivalAndTheParentDrawsBetweenNegativeAndOtherChildren) {
    std::vector<std::string> drawn;
    DrawnNode root("root", drawn);
    // Two nodes at -1 and three at 0 test the order among equals, which is that of arrival.
    const std::pair<const char*, int> children[] = {{"a", 0}, {"b", -1}, {"c", 2},
                                                    {"d", 0}, {"e", -1}, {"f", 0}};
    for (const auto& [name, z] : children) {
        root.addChild(Node::make<DrawnNode>(name, drawn), z);
    }
    EXPECT_EQ(namesOf(root.childrenInDrawOrder()), (std::vector<std::string>{"b", "e", "a", "d", "f", "c"}));

    HeadlessBackend backend({16, 16});
    // Visiting the root draws the whole tree: children with a negative z first, then the root
    // itself, then the others.
    root.visit(backend.renderer(), Affine::identity(), 1.0f, Color3::white());
    EXPECT_EQ(drawn, (std::vector<std::string>{"b", "e", "root", "a", "d", "f", "c"}));

    // Re-ordering keeps arrival order among equals: "a" moved to z 2 still
    // draws under "c", which arrived later.
    root.childByName("a")->setZOrder(2);
    // "c" now shares z 0 with "d" and "f" and goes ahead of them because it arrived earlier, while
    // "a" is alone at z 2. children() below is not affected by z at all.
    root.childByName("c")->setZOrder(0);
    EXPECT_EQ(namesOf(root.childrenInDrawOrder()), (std::vector<std::string>{"b", "e", "c", "d", "f", "a"}));
    EXPECT_EQ(namesOf(root.children()), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST(NodeTree, FindByNameSearchesInPreOrder) {
    Node root;
    Node* a = addNamed(root, "a");
    // The tags tell the three nodes named "t" apart: 1 lies two levels below "a", 2 directly below
    // the root and 3 directly below "a".
    Node* deep = addNamed(*addNamed(*a, "x"), "t", 1);
    addNamed(root, "t", 2);
    addNamed(*a, "t", 3);
    ASSERT_NE(root.findByName("t"), nullptr);
    EXPECT_EQ(root.findByName("t"), deep) << "pre-order: all of a's subtree comes before a's later child";
    EXPECT_EQ(root.childByName("t")->tag(), 2) << "childByName looks at direct children only";
    EXPECT_EQ(a->findByName("x")->findByName("t"), deep);
    EXPECT_EQ(root.findByTag(1), deep);
    EXPECT_EQ(root.findByName("missing"), nullptr);
    EXPECT_EQ(root.findByName("a"), a);
    EXPECT_EQ(a->findByName("a"), nullptr) << "the search starts below the node";
}

TEST(NodeTree, FindByPathFollowsEachStepBelowThePrevious) {
    // root
    //   a (1)          c (2)          a (3)
    //     b (11)         b (21)         panel
    //                                     d (31)
    Node root;
    addNamed(*addNamed(root, "a", 1), "b", 11);
    addNamed(*addNamed(root, "c", 2), "b", 21);
    addNamed(*addNamed(*addNamed(root, "a", 3), "panel"), "d", 31);
    struct Case {
        const char* path;
        int tag;  // Node::kNoTag: not found
    };
    // A step may skip levels: "b" finds 11 and "a/d" finds 31 past the panel. The latter also
    // needs the search to move on to the second "a", as the first has no "d" below it. Empty steps
    // are passed over in "/c//b/", but a path with no step at all finds nothing.
    const Case cases[] = {
        {"a/b", 11},
        {"c/b", 21},
        {"b", 11},
        {"a/d", 31},
        {"a/panel/d", 31},
        {"/c//b/", 21},
        {"c/d", Node::kNoTag},
        {"b/a", Node::kNoTag},
        {"", Node::kNoTag},
        {"a/zz", Node::kNoTag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Node* found = root.findByPath(c.path);
        if (c.tag == Node::kNoTag) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->tag(), c.tag);
        }
    }
}

// The prologue's case: two "btnSkip" below "bg", the first hidden. What a
// player could tap is the second; a hidden parent hides a match too.
TEST(NodeTree, FindShownByPathPassesOverHiddenMatches) {
    Node root;
    Node* bg = addNamed(root, "bg", 1);
    Node* hiddenPanel = addNamed(*bg, "opBg", 2);
    addNamed(*hiddenPanel, "btnSkip", 21);
    // Only the panel is hidden; the button in it keeps its own visible flag, so the search has to
    // look at the ancestors too.
    hiddenPanel->setVisible(false);
    addNamed(*bg, "btnSkip", 22);
    // The plain search pays no attention to visibility and returns the first match, 21.
    EXPECT_EQ(root.findByPath("bg/btnSkip")->tag(), 21);
    EXPECT_EQ(root.findShownByPath("bg/btnSkip")->tag(), 22);
    root.findShownByPath("bg/btnSkip")->setVisible(false);
    EXPECT_EQ(root.findShownByPath("bg/btnSkip"), nullptr);
    EXPECT_EQ(root.findShownByPath(""), nullptr);
}

TEST(NodeTree, RemovingANodeThatIsNotAChildLogsAndChangesNothing) {
    testsupport::LogLines lines;
    Node root;
    Node other;
    Node* child = addNamed(other, "child");
    // The child belongs to the other node and must stay there. Neither this call nor the one with
    // null may crash.
    root.removeChild(child);
    root.removeChild(nullptr);
    EXPECT_EQ(child->parent(), &other);
    EXPECT_TRUE(lines.any("not a child")) << lines.text();
}

TEST(NodeHitTest, OpacityDoesNotMatterButVisibilityDoes) {
    struct Case {
        const char* name;
        void (*setUp)(Node& parent, Node& node);
        Vec2 point;
        bool hit;
    };
    // Unchanged, the node covers x 100 to 150 and y 200 to 280. Scale 2 stretches that to 200 and
    // 360, so (195, 295) is inside. A turn of 90 is clockwise about the corner at (100, 200) and
    // gives x 100 to 180, y 150 to 200, which holds (130, 160) but not (140, 240). At scale 0 even
    // the origin misses.
    const Case cases[] = {
        {"inside", [](Node&, Node&) {}, {120, 230}, true},
        {"on the edge", [](Node&, Node&) {}, {100, 200}, true},
        {"outside", [](Node&, Node&) {}, {99, 230}, false},
        {"transparent", [](Node&, Node& n) { n.setOpacity(0); }, {120, 230}, true},
        {"transparent parent", [](Node& p, Node&) { p.setOpacity(0); }, {120, 230}, true},
        {"invisible", [](Node&, Node& n) { n.setVisible(false); }, {120, 230}, false},
        {"invisible ancestor", [](Node& p, Node&) { p.setVisible(false); }, {120, 230}, false},
        {"scaled to nothing", [](Node&, Node& n) { n.setScale(0); }, {120, 230}, false},
        {"scaled to nothing at its origin", [](Node&, Node& n) { n.setScale(0); }, {100, 200}, false},
        {"scaled up", [](Node&, Node& n) { n.setScale(2); }, {195, 295}, true},
        {"rotated a quarter turn", [](Node&, Node& n) { n.setRotation(90); }, {130, 160}, true},
        {"rotated, old area", [](Node&, Node& n) { n.setRotation(90); }, {140, 240}, false},
        {"moved parent", [](Node& p, Node&) { p.setPosition(-50, 0); }, {60, 230}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node root;
        Node* parent = root.addChild(Node::make<Node>());
        Node* node = parent->addChild(Node::make<Node>());
        node->setPosition(100, 200);
        node->setContentSize({50, 80});
        // Runs after position and size are set, so a case changes just the one thing it is named
        // for.
        c.setUp(*parent, *node);
        EXPECT_EQ(node->hitTest(c.point), c.hit);
    }
}

TEST(NodeLifetime, ExpiresWhenTheNodeIsDestroyed) {
    auto node = Node::make<Node>();
    // A weak token does not keep the node alive; it lets a holder find out that the node is gone
    // without touching it.
    const std::weak_ptr<const void> token = node->lifetime();
    EXPECT_FALSE(token.expired());
    node.reset();
    EXPECT_TRUE(token.expired());
}

}  // namespace
