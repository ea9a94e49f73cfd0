/*
 * Keeps the scene tree: parents own their children, and each node carries its actions, timers,
 * touch listeners and transform. A node added to a running parent enters the tree at once, which
 * ties it to the director that steps it while it has actions or timers. Stopping either only marks
 * it dead; the tick functions erase marked entries after their loop, so callbacks may change both
 * lists. Removal exits the node, cleans it up and hands it to the director, while detaching keeps
 * its actions, timers and listeners. Drawing follows a cached order, rebuilt when it is out of
 * date.
 */
#include "engine/scene/node.h"

#include "engine/action/action.h"
#include "engine/core/log.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/director.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {

// An action and whether it has been stopped. Stopped actions are only marked
// while the node is stepping them, because the stopped action may be the one
// whose callback is running.
struct Node::ActionSlot {
    std::unique_ptr<Action> action;
    bool dead = false;
    // The first frame that steps it, so that an action started during a frame
    // waits for the next one (0: set when the node enters the tree).
    std::uint64_t firstTick = 0;
};

struct Node::Timer {
    std::string key;
    TimerCallback callback;
    double interval = 0;
    double firstDelay = 0;
    int runsLeft = 0;  // <= 0: forever
    // Time counted towards the next call. After a call it keeps the remainder, at most one
    // interval.
    double elapsed = 0;
    // Time since the last call (or since the timer started), which is what
    // the callback hears: a frame timer gets the frame's length, a long frame
    // is heard in full.
    double sinceLast = 0;
    // Selects the wait: firstDelay before the first call, interval after it.
    bool fired = false;
    bool dead = false;
    std::uint64_t firstTick = 0;
};

namespace {

// Something started during tick 7 gets 8, so the rest of tick 7 skips it. Started between ticks 7
// and 8, it also gets 8 and misses nothing.
std::uint64_t nextTickOf(const Director* director) {
    return director ? director->lastStartedTick() + 1 : 0;
}

}  // namespace

Node::Node() : lifetime_(std::make_shared<int>(0)) {}

Node::~Node() {
    // exitTree() already clears both fields. This is for a node destroyed while still listed,
    // whose raw pointer would otherwise stay with the director.
    if (director_ != nullptr && tickSlot_ >= 0) {
        director_->stopTicking(this);
    }
}

// ---- tree ---------------------------------------------------------------------

void Node::addChildNode(std::unique_ptr<Node> child, int zOrder, int tag) {
    assert(child && "addChild needs a node");
    assert(child->parent_ == nullptr && "the node already has a parent");
    Node* raw = child.get();
    raw->parent_ = this;
    raw->zOrder_ = zOrder;
    // Without a tag argument, the child keeps a tag it was given earlier.
    if (tag != kNoTag) {
        raw->tag_ = tag;
    }
    // Arrival numbers only grow, so among equal z-orders the later child is drawn on top.
    raw->arrival_ = nextArrival_++;
    children_.push_back(std::move(child));
    drawOrderDirty_ = true;
    if (running_) {
        raw->enterTree(director_);
        // The transition hook has already passed for this parent, so a late child gets its own
        // right after entering. If its enter hook removed it again, running_ is false and the call
        // does nothing.
        if (transitionDone_) {
            raw->transitionFinishedInTree();
        }
    }
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
    // From the back: the child removed is most often the newest one, and
    // removeAllChildren takes them from the back, so emptying a node costs
    // one step per child instead of a search through all that are left.
    auto found = std::find_if(children_.rbegin(), children_.rend(),
                              [child](const auto& c) { return c.get() == child; });
    if (found == children_.rend()) {
        return nullptr;
    }
    // base() of a reverse iterator points one past its element, so step on once first: for C in
    // [A, B, C], base() is the end and the stepped one is C.
    const auto it = std::next(found).base();
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    drawOrderDirty_ = true;
    owned->parent_ = nullptr;
    return owned;
}

// Outside a running tree there is no director to hold the node, so it is destroyed before this
// returns. The caller must not use it afterwards.
void Node::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->removeChild(this);
    }
}

void Node::removeChild(Node* child) {
    if (child == nullptr || child->parent_ != this) {
        log::print("Node::removeChild: the node is not a child of this node (tag {}, name \"{}\")", tag_,
                   name_);
        return;
    }
    // Copied first, because an exit hook may take this node out of the tree too, which clears
    // director_.
    Director* director = director_;
    std::unique_ptr<Node> owned = takeChild(child);
    if (owned->running_) {
        owned->exitTree();
    }
    owned->cleanup();
    // The removal may come from a callback of the child itself, so the director keeps it alive
    // until that code has returned. Without a director, it dies at the end of this function.
    if (director != nullptr) {
        director->retire(std::move(owned));
    }
}

bool Node::removeChildByTag(int tag) {
    Node* child = childByTag(tag);
    if (child == nullptr) {
        return false;
    }
    removeChild(child);
    return true;
}

void Node::removeAllChildren() {
    // The list is read afresh each round, since exit hooks run by removeChild() may add or remove
    // children.
    while (!children_.empty()) {
        removeChild(children_.back().get());
    }
}

// Unlike removeChild(), this skips cleanup(): actions, timers and listeners stay with the node and
// carry on when it is added again. The caller becomes the owner.
std::unique_ptr<Node> Node::detachFromParent() {
    if (parent_ == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = parent_->takeChild(this);
    if (owned->running_) {
        owned->exitTree();
    }
    return owned;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        out.push_back(c.get());
    }
    return out;
}

// Builds a separate list of pointers and leaves children_ in insertion order, which is the order
// the searches by tag and name use.
void Node::sortChildren() const {
    drawOrder_.clear();
    for (const auto& c : children_) {
        drawOrder_.push_back(c.get());
    }
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    drawOrderDirty_ = false;
}

// The reference is to the cache itself, and a later sort rewrites it. Code that may change the
// tree while walking has to take a copy, as the life-cycle functions do.
const std::vector<Node*>& Node::childrenInDrawOrder() const {
    if (drawOrderDirty_ || drawOrder_.size() != children_.size()) {
        sortChildren();
    }
    return drawOrder_;
}

Node* Node::childByTag(int tag) const {
    for (const auto& c : children_) {
        if (c->tag_ == tag) {
            return c.get();
        }
    }
    return nullptr;
}

Node* Node::childByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Depth first: a child is compared before its own subtree, and that subtree before the next
// sibling. This node itself is not compared.
Node* Node::findByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
        if (Node* found = c->findByName(name)) {
            return found;
        }
    }
    return nullptr;
}

Node* Node::findByTag(int tag) const {
    for (const auto& c : children_) {
        if (c->tag_ == tag) {
            return c.get();
        }
        if (Node* found = c->findByTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

namespace {

// The next non-empty step of a slash-separated path, taken off its front.
std::string_view takeStep(std::string_view& path) {
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!step.empty()) {
            return step;
        }
    }
    return {};
}

// Pre-order over everything below `from`; a node named `step` that does not
// lead to the rest of the path is passed over for the next one, so "a/b" finds
// b under the second "a" when the first has none.
// With `shownOnly`, a last step that is hidden (or under a hidden parent) is
// passed over too.
Node* findSteps(const Node& from, std::string_view step, std::string_view rest, bool shownOnly) {
    for (Node* child : from.children()) {
        if (child->name() == step) {
            // A fresh copy for each candidate, since takeStep() eats the path and the next match
            // must start from the same rest.
            std::string_view remaining = rest;
            const std::string_view next = takeStep(remaining);
            // No further step, so this child is the last one of the path. If it is hidden and only
            // shown nodes count, the search goes on below it.
            if (next.empty()) {
                if (!shownOnly || child->isVisibleInTree()) {
                    return child;
                }
            } else if (Node* found = findSteps(*child, next, remaining, shownOnly)) {
                return found;
            }
        }
        // Also looks below a child that matched but led nowhere. Steps need not be direct
        // children: "a/b" finds b at any depth under a.
        if (Node* found = findSteps(*child, step, rest, shownOnly)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// A path with no steps, such as "" or "//", finds nothing.
Node* Node::findByPath(std::string_view path) const {
    const std::string_view first = takeStep(path);
    return first.empty() ? nullptr : findSteps(*this, first, path, false);
}

Node* Node::findShownByPath(std::string_view path) const {
    const std::string_view first = takeStep(path);
    return first.empty() ? nullptr : findSteps(*this, first, path, true);
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (parent_ != nullptr) {
        // Only marks the order as stale, so many changes in a row cost one sort at the next use.
        parent_->drawOrderDirty_ = true;
    }
}

// ---- geometry -------------------------------------------------------------------

Affine Node::localTransform() const {
    // Degrees. With y up, positive angles turn clockwise: at 90 the local x axis (1, 0) maps to
    // (0, -1).
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    Affine t;
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    // The offset puts the anchor point exactly on position_. For size 100 x 50, anchor (0.5, 0.5),
    // scale 2 and position (200, 100), it is (100, 50), so the centre lands on (200, 100).
    const float ax = anchor_.x * contentSize_.width;
    const float ay = anchor_.y * contentSize_.height;
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

// Computed anew on each call by walking up to the root, so the cost grows with depth. Each parent
// goes on the left because the node's own transform applies first.
Affine Node::worldTransform() const {
    Affine world = localTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        world = p->localTransform() * world;
    }
    return world;
}

Vec2 Node::toNodeSpace(Vec2 designPoint) const {
    return worldTransform().inverse().apply(designPoint);
}

Vec2 Node::toWorldSpace(Vec2 localPoint) const {
    return worldTransform().apply(localPoint);
}

namespace {

// All four corners are needed, as rotation can make any of them the extreme. A 100 x 50 area
// turned by 90 degrees about its corner at the origin gives a box from (0, -100), 50 wide and 100
// high.
Rect boundOf(const Affine& t, Size size) {
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({size.width, size.height}),
                             t.apply({0, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

}  // namespace

Rect Node::boundingBox() const {
    return boundOf(localTransform(), contentSize_);
}

Rect Node::worldBoundingBox() const {
    return boundOf(worldTransform(), contentSize_);
}

bool Node::hitTest(Vec2 designPoint) const {
    if (!isVisibleInTree()) {
        return false;
    }
    const Affine world = worldTransform();
    if (world.a * world.d - world.b * world.c == 0.0f) {
        // Scaled to nothing somewhere up the tree: no area to hit (the
        // inverse would fold every point onto the origin, which is "inside").
        return false;
    }
    // The point is taken into local space, so a rotated node is tested against its true outline
    // and not its larger bounding box.
    return Rect{{0, 0}, contentSize_}.contains(world.inverse().apply(designPoint));
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

// ---- actions ----------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
    assert(action && "runAction needs an action");
    Action* raw = action.get();
    auto slot = std::make_unique<ActionSlot>();
    slot->action = std::move(action);
    slot->firstTick = nextTickOf(director_);
    // The slot lives on the heap, so the address of its flag stays valid when actions_ grows or is
    // compacted around it.
    raw->setStopFlag(&slot->dead);
    // start() runs now, within this call; only the first step waits for firstTick.
    raw->start(this);
    actions_.push_back(std::move(slot));
    updateTicking();
    return raw;
}

Action* Node::runAction(std::unique_ptr<Action> action, int tag) {
    action->setTag(tag);
    return runAction(std::move(action));
}

// The action object survives until the next tickActions() erases it, so this may be called from
// its own callback. After that erase, the pointer from runAction() is no longer valid.
void Node::stopAction(Action* action) {
    for (auto& slot : actions_) {
        if (slot->action.get() == action) {
            slot->dead = true;
        }
    }
}

void Node::stopActionByTag(int tag) {
    for (auto& slot : actions_) {
        // Skips stopped actions that still sit in the list, so repeated calls stop one further
        // action with this tag each time.
        if (!slot->dead && slot->action->tag() == tag) {
            slot->dead = true;
            return;
        }
    }
}

void Node::stopAllActions() {
    for (auto& slot : actions_) {
        slot->dead = true;
    }
}

Action* Node::actionByTag(int tag) const {
    for (const auto& slot : actions_) {
        if (!slot->dead && slot->action->tag() == tag) {
            return slot->action.get();
        }
    }
    return nullptr;
}

int Node::runningActionCount() const {
    return static_cast<int>(
        std::count_if(actions_.begin(), actions_.end(), [](const auto& s) { return !s->dead; }));
}

void Node::tickActions(double dt) {
    if (!running_ || actions_.empty()) {
        return;
    }
    // Read once up front, since an action that removes this node clears director_ in the middle of
    // the loop.
    const std::uint64_t tick = director_->lastStartedTick();
    const std::size_t count = actions_.size();
    // Actions added by a callback lie beyond count and wait. The loop ends as soon as a callback
    // takes the node out of the tree.
    for (std::size_t i = 0; i < count && running_; ++i) {
        ActionSlot* slot = actions_[i].get();
        if (slot->dead || slot->firstTick > tick) {
            continue;
        }
        slot->action->step(dt);
        if (slot->action->isDone()) {
            slot->dead = true;
        }
    }
    std::erase_if(actions_, [](const auto& s) { return s->dead; });
}

// ---- timers -----------------------------------------------------------------------

void Node::schedule(std::string_view key, TimerCallback callback, float interval, float firstDelay,
                    int runs) {
    // At most one live timer per key: the old one is marked dead and the new one starts counting
    // from zero.
    unschedule(key);
    auto timer = std::make_unique<Timer>();
    timer->key = std::string(key);
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    // A negative delay means one full interval before the first call.
    timer->firstDelay = firstDelay < 0 ? timer->interval : firstDelay;
    timer->runsLeft = runs;
    timer->firstTick = nextTickOf(director_);
    timers_.push_back(std::move(timer));
    updateTicking();
}

void Node::scheduleOnce(std::string_view key, TimerCallback callback, float delay) {
    // With an interval of 0, a negative delay becomes 0 too, so the callback runs at the timer's
    // first step.
    schedule(key, std::move(callback), 0, delay, 1);
}

void Node::unschedule(std::string_view key) {
    for (auto& t : timers_) {
        if (t->key == key) {
            t->dead = true;
        }
    }
}

void Node::unscheduleAll() {
    for (auto& t : timers_) {
        t->dead = true;
    }
}

bool Node::isScheduled(std::string_view key) const {
    // A dead timer may share its key with the one that replaced it, so only live ones count.
    return std::any_of(timers_.begin(), timers_.end(),
                       [key](const auto& t) { return !t->dead && t->key == key; });
}

void Node::tickTimers(double dt) {
    if (!running_ || timers_.empty()) {
        return;
    }
    const std::uint64_t tick = director_->lastStartedTick();
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count && running_; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead || t->firstTick > tick) {
            continue;
        }
        t->elapsed += dt;
        t->sinceLast += dt;
        // With an interval of 0.5, an elapsed 0.6 fires and carries 0.1 over. An elapsed 2.0 would
        // leave 1.5, which is cut to 0.5: one more call next frame instead of a burst.
        const double due = t->fired ? t->interval : t->firstDelay;
        if (t->elapsed + kTimeEpsilon < due) {
            continue;
        }
        // Keep the remainder so the average rate is right, but never let a
        // long frame queue up a burst of calls.
        t->elapsed = std::min(t->elapsed - due, t->interval);
        t->fired = true;
        // A count of 3 goes 2, 1, 0 and dies on the third call. Zero or less skips the countdown
        // and repeats without end.
        if (t->runsLeft > 0 && --t->runsLeft == 0) {
            t->dead = true;
        }
        const double heard = t->sinceLast;
        // Reset before the callback, so the next call hears only the time after this one.
        t->sinceLast = 0;
        // The callback may unschedule this timer or others, or schedule new ones
        // (the same key included); `t` and its callback stay alive because dead
        // timers are only erased below.
        t->callback(static_cast<float>(heard));
    }
    std::erase_if(timers_, [](const auto& t) { return t->dead; });
}

// ---- touches ----------------------------------------------------------------------

void Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
    assert(listener && "addTouchListener needs a listener");
    listener->registered_ = true;
    listener->owner_ = this;
    listener->ownerLifetime_ = lifetime_;
    touchListeners_.push_back(std::move(listener));
}

void Node::removeTouchListener(const std::shared_ptr<TouchListener>& listener) {
    if (listener) {
        listener->registered_ = false;
    }
    std::erase(touchListeners_, listener);
}

// ---- life cycle ---------------------------------------------------------------------

void Node::updateTicking() {
    // A slot of 0 or more means the node is already listed. Outside the tree nothing is
    // registered; enterTree() calls this again.
    if (running_ && director_ != nullptr && tickSlot_ < 0 && (!actions_.empty() || !timers_.empty())) {
        director_->startTicking(this);
    }
}

void Node::enterTree(Director* director) {
    if (running_) {
        return;
    }
    director_ = director;
    // Set before the children and the hook run, so a child added by a hook enters at once through
    // addChildNode().
    running_ = true;
    transitionDone_ = false;
    const std::uint64_t next = nextTickOf(director_);
    // Whatever was started outside the tree, or kept through a detach, waits for the next tick as
    // well. max() never moves a start earlier.
    for (auto& slot : actions_) {
        slot->firstTick = std::max(slot->firstTick, next);
    }
    for (auto& t : timers_) {
        t->firstTick = std::max(t->firstTick, next);
    }
    updateTicking();
    // Hooks may change the tree; walk a copy and skip children that left.
    const std::vector<Node*> kids = childrenInDrawOrder();
    for (Node* child : kids) {
        if (child->parent_ == this && running_) {
            child->enterTree(director);
        }
    }
    // Children enter before their parent's hook, so onEnter() finds the subtree running, unless a
    // child's hook has taken this node out.
    if (running_) {
        onEnter();
    }
}

void Node::transitionFinishedInTree() {
    if (!running_ || transitionDone_) {
        return;
    }
    // Set before the walk, so the hook runs once per entry and children added meanwhile get theirs
    // from addChildNode().
    transitionDone_ = true;
    const std::vector<Node*> kids = childrenInDrawOrder();
    for (Node* child : kids) {
        if (child->parent_ == this && running_) {
            child->transitionFinishedInTree();
        }
    }
    if (running_) {
        onTransitionFinished();
    }
}

void Node::exitTree() {
    if (!running_) {
        return;
    }
    // The reverse of entering: the parent's hook comes first, while its children and director_ are
    // still in place.
    onExit();
    const std::vector<Node*> kids = childrenInDrawOrder();
    for (Node* child : kids) {
        if (child->parent_ == this) {
            child->exitTree();
        }
    }
    // Cleared only after the children have left, which also lets a running tick loop on this node
    // stop.
    running_ = false;
    transitionDone_ = false;
    if (director_ != nullptr) {
        if (tickSlot_ >= 0) {
            director_->stopTicking(this);
        }
        director_->touches().forgetOwner(this);
    }
    director_ = nullptr;
}

// Expects the node to have left the tree already and calls no hooks. Actions and timers are only
// marked, because one of their callbacks may be what led here.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (auto& listener : touchListeners_) {
        // The flag is cleared before the list lets go, so other holders of the shared listener can
        // see that it is no longer registered.
        listener->registered_ = false;
    }
    touchListeners_.clear();
    for (auto& child : children_) {
        child->cleanup();
    }
}

// ---- drawing ----------------------------------------------------------------------

void Node::draw(Renderer&, const Affine&, float, Color3) {}

void Node::describe(Value&) const {}

void Node::visit(Renderer& renderer, const Affine& parentWorld, float parentOpacity, Color3 parentColor) {
    // Hides the whole subtree, whatever the children's own flags say.
    if (!visible_) {
        return;
    }
    const Affine world = parentWorld * localTransform();
    const float opacity = parentOpacity * static_cast<float>(opacity_) / 255.0f;
    // Integer multiply and divide, rounded down: 200 under a parent value of 128 gives 100, and
    // 255 leaves the other value unchanged.
    const Color3 color{static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                       static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                       static_cast<std::uint8_t>(color_.b * parentColor.b / 255)};
    // Without cascading, children start again from full opacity or white, so the values of nodes
    // further up do not reach them either.
    const float childOpacity = cascadeOpacity_ ? opacity : 1.0f;
    const Color3 childColor = cascadeColor_ ? color : Color3::white();

    // Held by reference during the walk, so draw() must not change this node's child list.
    const std::vector<Node*>& kids = childrenInDrawOrder();
    std::size_t i = 0;
    // The order is sorted by z, so negative children come first and lie behind this node; the
    // second loop goes on from the same index and draws the rest in front.
    for (; i < kids.size() && kids[i]->zOrder_ < 0; ++i) {
        kids[i]->visit(renderer, world, childOpacity, childColor);
    }
    draw(renderer, world, opacity, color);
    for (; i < kids.size(); ++i) {
        kids[i]->visit(renderer, world, childOpacity, childColor);
    }
}

}  // namespace engine
