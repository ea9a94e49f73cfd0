/*
 * Scrolls an inner container vertically inside a clipped panel. The scroll state is offset_: the
 * size and offset setters end in placeContainer(), which clamps it and turns it into the
 * container's y. Touches arrive either claimed by the view itself or passed on by a descendant
 * through interceptChildTouch(), and both ways feed the same tracking state and trackMove(). For
 * drawing, draw() pushes a clip rectangle and the ScrollClipEnd child pops it after the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/backend/renderer.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>

namespace engine::ui {

// Node draws a node's own content between its negative and its other
// children and has no hook after the last child, so the scroll view opens its
// clip in its own draw and this last child (highest z-order) closes it.
class ScrollClipEnd final : public Node {
public:
    const char* kind() const override { return "ScrollClipEnd"; }

protected:
    void draw(Renderer& renderer, const Affine&, float, Color3) override {
        if (auto* view = dynamic_cast<ScrollView*>(parent())) {
            view->closeClip(renderer);
        }
    }
};

ScrollView::ScrollView() {
    setTouchEnabled(true);
    container_ = addChild(Node::make<Widget>(), 0);
    // Watching the lifetime lets container() detect a destroyed container before it uses the raw
    // pointer.
    containerLifetime_ = container_->lifetime();
    clipEnd_ = addChild(Node::make<ScrollClipEnd>(), INT_MAX);
}

ScrollView::ScrollView(Size viewSize) : ScrollView() {
    setContentSize(viewSize);
    setInnerContainerSize(viewSize);
}

ScrollView::~ScrollView() = default;

void ScrollView::describe(Value& out) const {
    Panel::describe(out);
    out.set("scrollOffset", static_cast<double>(offset_));
}

Widget* ScrollView::container() const {
    assert(!containerLifetime_.expired() && container_->parent() == this &&
           "the scroll view's container was removed; add and remove content inside container() only");
    return container_;
}

Size ScrollView::innerContainerSize() const {
    return container()->contentSize();
}

float ScrollView::maxScrollOffset() const {
    return std::max(0.0f, container()->contentSize().height - contentSize().height);
}

// The y is measured from the view's bottom. With view height 300 and container height 500, offset
// 0 gives y -200, so the tops meet at 300; the maximum offset 200 gives y 0, so the bottoms meet.
// A container of height 100 has its offset clamped to 0 and sits at y 200, against the view's top.
void ScrollView::placeContainer() {
    offset_ = std::clamp(offset_, 0.0f, maxScrollOffset());
    container()->setPosition(0, contentSize().height - container()->contentSize().height + offset_);
}

void ScrollView::setInnerContainerSize(Size size) {
    container()->setContentSize(size);
    placeContainer();
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    if (container_ != nullptr) {
        placeContainer();
    }
}

void ScrollView::setScrollOffset(float offset) {
    offset_ = offset;
    placeContainer();
}

// ---- touches ------------------------------------------------------------------------

void ScrollView::startTracking(const Touch& touch) {
    tracking_ = true;
    trackedId_ = touch.id;
    trackStart_ = touch.location;
    dragging_ = false;
}

bool ScrollView::trackMove(const Touch& touch) {
    if (!tracking_ || touch.id != trackedId_) {
        return false;
    }
    if (!dragging_) {
        // Only vertical distance from the starting point counts: from y 100, a finger at 107 still
        // belongs to the row and one at 108 starts the drag. Content that fits never starts one,
        // so its rows keep their touches.
        if (std::fabs(touch.location.y - trackStart_.y) < kDragThreshold || maxScrollOffset() <= 0) {
            return false;
        }
        dragging_ = true;
    }
    // The finger going up pulls the content up, towards its bottom.
    setScrollOffset(offset_ + touch.delta().y);
    return true;
}

void ScrollView::stopTracking() {
    tracking_ = false;
    dragging_ = false;
}

bool ScrollView::interceptChildTouch(TouchEvent event, const Touch& touch, Widget&) {
    switch (event) {
        case TouchEvent::Began:
            // Only notes the start; the row keeps its touch until trackMove() returns true. A
            // second finger does not replace the tracked one.
            if (!tracking_ && isEnabled() && isTouchEnabled()) {
                startTracking(touch);
            }
            return false;
        case TouchEvent::Moved:
            return trackMove(touch);
        case TouchEvent::Ended:
        case TouchEvent::Cancelled:
            if (tracking_ && touch.id == trackedId_) {
                stopTracking();
            }
            return false;
    }
    return false;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A touch a row inside already claimed (and did not swallow) is followed
    // through that row.
    if (tracking_) {
        // Claiming it here as well would run trackMove() twice for one movement and scroll at
        // double speed.
        return false;
    }
    startTracking(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    trackMove(touch);
}

void ScrollView::onTouchEnded(const Touch&) {
    stopTracking();
}

void ScrollView::onTouchCancelled(const Touch&) {
    stopTracking();
}

// ---- drawing ------------------------------------------------------------------------

void ScrollView::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    Panel::draw(renderer, world, opacity, color);
    // Open the clip only while the closing child is still there to close it.
    const auto& kids = childrenInDrawOrder();
    if (std::find(kids.begin(), kids.end(), clipEnd_) == kids.end()) {
        return;
    }
    const Size size = contentSize();
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}),
                             world.apply({size.width, size.height}), world.apply({0, size.height})};
    // The clip is the axis-aligned box around the transformed corners, so a rotated view clips to
    // a larger area: 100 by 100 turned 45 degrees gives about 141 by 141.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    renderer.pushClip({{minX, minY}, {maxX - minX, maxY - minY}});
    clipOpen_ = true;
}

void ScrollView::closeClip(Renderer& renderer) {
    // The flag pairs each pop with this view's own push, so a closing child drawn without an open
    // clip leaves the renderer's clips alone.
    if (clipOpen_) {
        clipOpen_ = false;
        renderer.popClip();
    }
}

}  // namespace engine::ui
