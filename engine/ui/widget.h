#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// What a widget's touch callback hears. A touch that ends off the widget, or
// after the widget stopped taking touches (disabled, hidden, taken over by a
// scroll view), is reported as Cancelled, never as Ended: game handlers act on
// Ended only, so a finger that slides off a button does not press it.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

const char* touchEventName(TouchEvent event);

// The base of every layout element: a node that can take touches through its
// own node listener (see TouchDispatcher). A widget claims a touch when it is
// enabled, touch enabled, visible in the tree, the touch falls on its content
// rectangle and no clipping ancestor (a scroll view) hides that point. Opacity
// plays no part: a transparent widget still takes touches. A claiming widget
// swallows the touch unless told otherwise, so what lies under it hears nothing.
//
// Main thread only. The touch callback may remove the widget or its whole
// layout; the node then lives on until the end of the frame.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget& sender, TouchEvent event)>;

    static constexpr const char* kKind = "Widget";

    Widget();
    ~Widget() override;

    const char* kind() const override { return kKind; }
    void describe(Value& out) const override;

    // A disabled widget takes no touch (a button also shows its disabled look).
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool swallowsTouches() const;
    void setSwallowTouches(bool swallow);

    // Replaces the callback; safe to call from inside the callback itself.
    void setTouchCallback(TouchCallback callback) { callback_ = std::move(callback); }

    // A touch that began here is down and still over the widget.
    bool isHighlighted() const { return highlighted_; }
    // The touch being followed, or the last one followed (design units).
    const Touch& lastTouch() const { return lastTouch_; }

    // Mirrors the widget's picture (images and buttons); other kinds keep the
    // flag for dumps only.
    bool flippedX() const { return flipX_; }
    bool flippedY() const { return flipY_; }
    virtual void setFlippedX(bool flip) { flipX_ = flip; }
    virtual void setFlippedY(bool flip) { flipY_ = flip; }

    // Whether a touch at this design point would be claimed now.
    bool acceptsTouchAt(Vec2 designPoint) const;

    // ---- layout root --------------------------------------------------------
    // Set by the layout loader on the root of each tree it builds: the layout
    // file it came from (for log lines) and the size it was designed at.
    void setLayoutSource(std::string file, Size designSize);
    const std::string& layoutFile() const { return layoutFile_; }
    Size designSize() const { return designSize_; }
    // The layout file of the nearest ancestor (or this node) that is a layout
    // root; "" when the node does not come from a layout.
    static std::string layoutFileOf(const Node* node);
    // The start of a log line about `node`: `layout "panels/x.json"`, or `ui`
    // for widgets made in code.
    static std::string logOrigin(const Node* node);

    // ---- touch hand-over (scroll views) -------------------------------------
    // A widget that may take over touches its descendants claimed (a scroll
    // view that turns a drag into scrolling) returns true and gets every phase
    // of such touches through interceptChildTouch. When interceptChildTouch
    // returns true the descendant's touch is cancelled and the rest of it goes
    // to the interceptor alone.
    virtual bool interceptsChildTouches() const { return false; }
    virtual bool interceptChildTouch(TouchEvent event, const Touch& touch, Widget& child);
    // Descendants are only touchable (and drawn) inside this widget's rectangle.
    virtual bool clipsChildren() const { return false; }

protected:
    // Hooks for widgets that react to touches. onTouchBegan decides whether a
    // touch that passed the common checks is claimed (true by default).
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // Called whenever isHighlighted() changes (a button swaps its look).
    virtual void onHighlightChanged() {}
    // Reports to the callback (a copy runs, so the callback may replace itself).
    void report(TouchEvent event);

    // Ends the touch being followed as a cancel: used when the widget is taken
    // out of the touch (a scroll view starts dragging).
    void cancelActiveTouch();

private:
    bool handleBegan(const Touch& touch);
    void handleMoved(const Touch& touch);
    void handleEnded(const Touch& touch);
    void handleCancelled(const Touch& touch);
    bool stillTakesTouches() const;
    void setHighlighted(bool on);
    Widget* liveInterceptor() const;

    std::shared_ptr<TouchListener> listener_;
    TouchCallback callback_;
    Touch lastTouch_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    bool touchActive_ = false;
    // The ancestor that may take this touch over (chosen when it began), and
    // whether it has: the later phases then go to it alone.
    Widget* interceptor_ = nullptr;
    std::weak_ptr<const void> interceptorLifetime_;
    bool handedOver_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    std::string layoutFile_;
    Size designSize_;
};

// ---- lookup -------------------------------------------------------------------
// Typed lookups for game code: the widget, or null with one log line naming the
// layout file, the name or path asked for, and what was found instead (nothing,
// or a node of another kind). `from` may be null (that is logged too).

namespace detail {
void logLookupMiss(const Node* from, std::string_view how, std::string_view what, const char* wanted,
                   const Node* found);

template <typename T>
constexpr const char* wantedKind() {
    if constexpr (requires { T::kKind; }) {
        return T::kKind;
    } else {
        return "Node";
    }
}

template <typename T>
T* checked(const Node* from, std::string_view how, std::string_view what, Node* found) {
    if (auto* typed = dynamic_cast<T*>(found)) {
        return typed;
    }
    logLookupMiss(from, how, what, wantedKind<T>(), found);
    return nullptr;
}
}  // namespace detail

// By name at any depth below `root` (pre-order: the first in file order).
template <typename T = Widget>
T* find(const Node* root, std::string_view name) {
    return detail::checked<T>(root, "name", name, root != nullptr ? root->findByName(name) : nullptr);
}

// By name among the direct children of `parent` only.
template <typename T = Widget>
T* child(const Node* parent, std::string_view name) {
    return detail::checked<T>(parent, "child", name, parent != nullptr ? parent->childByName(name) : nullptr);
}

// By a path of names ("bg/btnSkip"), each step at any depth below the last:
// tells apart widgets of one name under different parents.
template <typename T = Widget>
T* findPath(const Node* root, std::string_view path) {
    return detail::checked<T>(root, "path", path, root != nullptr ? root->findByPath(path) : nullptr);
}

}  // namespace engine::ui
