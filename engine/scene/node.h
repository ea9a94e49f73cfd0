#pragma once

#include "engine/core/geometry.h"
#include "engine/core/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Director;
class Renderer;
class TouchListener;

// One element of the scene tree. The parent owns its children. A node that is
// removed from a running tree stops its actions and timers at once and is
// destroyed at the end of the frame, so code that is still running on its
// behalf (its own action callback, a touch handler) stays safe; a pending
// callback of a removed node never runs.
//
// Actions and timers may be started on a node before it is in the tree; they
// run while the node is part of the running scene.
class Node {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kForever = 0;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    template <typename T, typename... Args>
    static std::unique_ptr<T> make(Args&&... args) {
        return std::make_unique<T>(std::forward<Args>(args)...);
    }

    // What dumps and logs call this kind of node ("Node", "Sprite", "Label", ...).
    virtual const char* kind() const { return "Node"; }
    // Adds what a dump of the tree should show beyond the common fields (a
    // label's "text", a button's "enabled"); `out` is a map.
    virtual void describe(Value& out) const;
    // Whether `child` is a piece this node made of itself (a label's glyph
    // sprites), which dumps of the tree leave out.
    virtual bool isOwnPart(const Node& child) const {
        (void)child;
        return false;
    }

    // ---- tree -------------------------------------------------------------
    // Adds a child and returns it (the parent owns it). Children draw in
    // z-order; children of equal z-order draw in the order they were added.
    template <typename T>
    T* addChild(std::unique_ptr<T> child, int zOrder = 0, int tag = kNoTag) {
        T* raw = child.get();
        addChildNode(std::unique_ptr<Node>(std::move(child)), zOrder, tag);
        return raw;
    }
    template <typename T>
    T* addChild(std::unique_ptr<T> child, int zOrder, std::string_view name) {
        T* raw = addChild(std::move(child), zOrder, kNoTag);
        raw->setName(std::string(name));
        return raw;
    }

    // Removes this node from its parent, stopping its actions and timers.
    void removeFromParent();
    // Removes `child` if it is a child of this node; logs and ignores others.
    void removeChild(Node* child);
    // Removes the first-added child with this tag. Returns whether one was found.
    bool removeChildByTag(int tag);
    void removeAllChildren();
    // Takes this node out of its parent without stopping its actions, for
    // moving it elsewhere. The caller owns the result; it must not be dropped
    // while code of this node is still on the stack.
    std::unique_ptr<Node> detachFromParent();

    Node* parent() const { return parent_; }
    // Children in the order they were added.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return children_.size(); }
    // Children in drawing order (z-order, then order of arrival).
    const std::vector<Node*>& childrenInDrawOrder() const;
    // The first-added child with this tag, or null.
    Node* childByTag(int tag) const;
    // The first-added direct child with this name, or null.
    Node* childByName(std::string_view name) const;
    // Depth-first search below this node (children before grandchildren of
    // later siblings: pre-order), or null.
    Node* findByName(std::string_view name) const;
    Node* findByTag(int tag) const;
    // A slash-separated path of names ("bg/btnSkip"): each step may be any
    // depth below the previous one. The first match in pre-order whose whole
    // path fits wins: a first "bg" without a "btnSkip" below it is passed over.
    Node* findByPath(std::string_view path) const;
    // The same, among the matches that are on show (visible with every
    // parent): what a player could tap.
    Node* findShownByPath(std::string_view path) const;

    // ---- identity ---------------------------------------------------------
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);

    // ---- geometry (design units, y up) ------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    // Fraction of the content size that sits at `position` (0,0 bottom left).
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) { anchor_ = a; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // Parent space <- this node's space.
    Affine localTransform() const;
    // Design space <- this node's space (through every ancestor).
    Affine worldTransform() const;
    Vec2 toNodeSpace(Vec2 designPoint) const;
    Vec2 toWorldSpace(Vec2 localPoint) const;
    // The content rectangle in the parent's space (axis-aligned bound).
    Rect boundingBox() const;
    // The content rectangle in design space (axis-aligned bound).
    Rect worldBoundingBox() const;
    // Whether a design-space point falls on this node's content rectangle.
    // Opacity plays no part: a transparent button is still a hit area. A node
    // that is hidden (itself or through an ancestor) or scaled to nothing is
    // never hit.
    bool hitTest(Vec2 designPoint) const;

    // ---- look ---------------------------------------------------------------
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Visible itself and through every ancestor.
    bool isVisibleInTree() const;
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    Color3 color() const { return color_; }
    void setColor(Color3 c) { color_ = c; }
    // When on, children multiply their opacity / colour with this node's.
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadeColor(bool on) { cascadeColor_ = on; }

    // ---- actions ------------------------------------------------------------
    // Starts an action; the node owns it. The returned pointer stays valid
    // until the action finishes or is stopped.
    Action* runAction(std::unique_ptr<Action> action);
    Action* runAction(std::unique_ptr<Action> action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int runningActionCount() const;

    // ---- timers -------------------------------------------------------------
    // `dt` is the time in seconds since the timer's previous call (since it
    // was scheduled, for the first call).
    using TimerCallback = std::function<void(float dt)>;
    // Calls `callback` every `interval` seconds (0: every frame), first after
    // `firstDelay` seconds (negative: after one interval), `runs` times in all
    // (kForever: until unscheduled). Scheduling a key that is already scheduled
    // replaces it. A timer fires at most once per frame. Safe to call from
    // inside any callback, including the timer's own.
    void schedule(std::string_view key, TimerCallback callback, float interval, float firstDelay = -1.0f,
                  int runs = kForever);
    void scheduleOnce(std::string_view key, TimerCallback callback, float delay);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // ---- touches --------------------------------------------------------------
    // Listeners on a node hear touches while the node is running and visible
    // in the tree, topmost node first (see TouchDispatcher).
    void addTouchListener(std::shared_ptr<TouchListener> listener);
    void removeTouchListener(const std::shared_ptr<TouchListener>& listener);
    const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }

    // ---- life cycle -----------------------------------------------------------
    // Part of the running scene's tree.
    bool isRunning() const { return running_; }
    // The director of the running tree this node is in, or null.
    Director* director() const { return director_; }

    // A token that expires when this node is destroyed, for callbacks that may
    // arrive later (HTTP answers, host callbacks).
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    // Tree walks used by the director; not for game code.
    void enterTree(Director* director);
    void transitionFinishedInTree();
    void exitTree();
    void visit(Renderer& renderer, const Affine& parentWorld, float parentOpacity, Color3 parentColor);
    void tickActions(double dt);
    void tickTimers(double dt);

protected:
    // Hooks for subclasses; the base versions do nothing.
    virtual void onEnter() {}
    // After the transition that brought this node's scene in has finished
    // (at once, right after onEnter, when there was no transition).
    virtual void onTransitionFinished() {}
    virtual void onExit() {}
    // Draws this node's own content. `world` maps content space to design
    // space; `opacity` (0..1) and `color` already include cascading.
    virtual void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color);

private:
    struct ActionSlot;
    struct Timer;

    void addChildNode(std::unique_ptr<Node> child, int zOrder, int tag);
    std::unique_ptr<Node> takeChild(Node* child);
    void cleanup();
    void updateTicking();
    void sortChildren() const;

    Node* parent_ = nullptr;
    Director* director_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderDirty_ = false;
    std::uint64_t arrival_ = 0;
    std::uint64_t nextArrival_ = 0;

    int tag_ = kNoTag;
    std::string name_;
    int zOrder_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3 color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool transitionDone_ = false;
    std::vector<std::unique_ptr<ActionSlot>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    // Index in the director's list of nodes to tick, or -1.
    int tickSlot_ = -1;
    std::shared_ptr<int> lifetime_;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;

    friend class Director;
};

}  // namespace engine
