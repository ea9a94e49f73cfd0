/*
 * Turns raw listener callbacks into a widget's touch life cycle, and holds the layout lookup and
 * logging helpers. A touch enters at handleBegan(), which claims it and picks the ancestor that
 * may take it over; the later handlers consult that ancestor, then run the widget's hook and
 * finally the game callback. Two flags steer this: touchActive_ means the widget follows the
 * touch, handedOver_ means the ancestor has it. Cancels go through cancelActiveTouch(), so they
 * clear the state and report in one place.
 */
#include "engine/ui/widget.h"

#include "engine/core/log.h"
#include "engine/input/touch_listener.h"

namespace engine::ui {

const char* touchEventName(TouchEvent event) {
    switch (event) {
        case TouchEvent::Began:
            return "began";
        case TouchEvent::Moved:
            return "moved";
        case TouchEvent::Ended:
            return "ended";
        case TouchEvent::Cancelled:
            return "cancelled";
    }
    return "?";
}

Widget::Widget() : listener_(TouchListener::make()) {
    listener_->swallowTouches = true;
    listener_->onBegan = [this](const Touch& t) { return handleBegan(t); };
    listener_->onMoved = [this](const Touch& t) { handleMoved(t); };
    listener_->onEnded = [this](const Touch& t) { handleEnded(t); };
    listener_->onCancelled = [this](const Touch& t) { handleCancelled(t); };
    addTouchListener(listener_);
}

Widget::~Widget() = default;

void Widget::describe(Value& out) const {
    out.set("enabled", enabled_);
    out.set("touchEnabled", touchEnabled_);
    if (!layoutFile_.empty()) {
        out.set("layout", layoutFile_);
    }
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool Widget::swallowsTouches() const {
    return listener_->swallowTouches;
}

void Widget::setSwallowTouches(bool swallow) {
    listener_->swallowTouches = swallow;
}

void Widget::setLayoutSource(std::string file, Size designSize) {
    layoutFile_ = std::move(file);
    designSize_ = designSize;
}

std::string Widget::layoutFileOf(const Node* node) {
    // Starts at the node itself, so a nested layout root wins over the layouts around it; a null
    // node yields an empty string.
    for (; node != nullptr; node = node->parent()) {
        if (const auto* w = dynamic_cast<const Widget*>(node); w != nullptr && !w->layoutFile_.empty()) {
            return w->layoutFile_;
        }
    }
    return {};
}

namespace detail {

void logLookupMiss(const Node* from, std::string_view how, std::string_view what, const char* wanted,
                   const Node* found) {
    const std::string origin = Widget::logOrigin(from);
    // This case must be tested first: the lookup templates also pass a null `found` when the
    // starting node is null.
    if (from == nullptr) {
        log::print("{}: looked up {} \"{}\" under a null node (wanted a {})", origin, how, what, wanted);
    } else if (found == nullptr) {
        log::print("{}: no widget with {} \"{}\" (wanted a {})", origin, how, what, wanted);
    } else {
        log::print("{}: the widget with {} \"{}\" is a {}, not a {}", origin, how, what, found->kind(),
                   wanted);
    }
}

}  // namespace detail

std::string Widget::logOrigin(const Node* node) {
    const std::string file = layoutFileOf(node);
    return file.empty() ? std::string("ui") : fmt::format("layout \"{}\"", file);
}

bool Widget::interceptChildTouch(TouchEvent, const Touch&, Widget&) {
    return false;
}

// ---- touches --------------------------------------------------------------------

bool Widget::acceptsTouchAt(Vec2 designPoint) const {
    if (!enabled_ || !touchEnabled_ || !isVisibleInTree() || !hitTest(designPoint)) {
        return false;
    }
    // A point scrolled out of a list is not on the list's buttons.
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        const auto* w = dynamic_cast<const Widget*>(n);
        if (w != nullptr && w->clipsChildren() && !w->hitTest(designPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::stillTakesTouches() const {
    return enabled_ && touchEnabled_ && isVisibleInTree();
}

// The ancestor can be destroyed while the finger is down, so the raw pointer is handed out only
// while its lifetime token is alive.
Widget* Widget::liveInterceptor() const {
    return interceptor_ != nullptr && !interceptorLifetime_.expired() ? interceptor_ : nullptr;
}

void Widget::setHighlighted(bool on) {
    if (highlighted_ != on) {
        highlighted_ = on;
        onHighlightChanged();
    }
}

// onTouchBegan() is asked last because it may have side effects: a scroll view starts tracking in
// it, which must not happen for a touch that the common checks refuse.
bool Widget::handleBegan(const Touch& touch) {
    // One finger at a time: a second finger on a pressed button is not a press.
    if (touchActive_ || !acceptsTouchAt(touch.location) || !onTouchBegan(touch)) {
        return false;
    }
    touchActive_ = true;
    handedOver_ = false;
    lastTouch_ = touch;
    interceptor_ = nullptr;
    interceptorLifetime_.reset();
    // Stops at the nearest intercepting ancestor; with nested scroll views, only the inner one
    // hears of this touch.
    for (Node* n = parent(); n != nullptr; n = n->parent()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (w != nullptr && w->interceptsChildTouches()) {
            interceptor_ = w;
            interceptorLifetime_ = w->lifetime();
            break;
        }
    }
    setHighlighted(true);
    // The ancestor hears of the touch before the game callback does, so a scroll view is already
    // tracking when game code runs.
    if (Widget* up = liveInterceptor()) {
        up->interceptChildTouch(TouchEvent::Began, touch, *this);
    }
    report(TouchEvent::Began);
    return true;
}

void Widget::handleMoved(const Touch& touch) {
    if (handedOver_) {
        if (Widget* up = liveInterceptor()) {
            up->interceptChildTouch(TouchEvent::Moved, touch, *this);
        }
        return;
    }
    if (!touchActive_) {
        return;
    }
    lastTouch_ = touch;
    if (Widget* up = liveInterceptor();
        up != nullptr && up->interceptChildTouch(TouchEvent::Moved, touch, *this)) {
        // cancelActiveTouch() clears touchActive_, so this flag is what keeps the remaining phases
        // flowing to the ancestor. The widget itself reports Cancelled once and then stays silent.
        handedOver_ = true;
        cancelActiveTouch();
        return;
    }
    if (!stillTakesTouches()) {
        cancelActiveTouch();
        return;
    }
    // Sliding off the widget only drops the highlight; the touch is still followed, and sliding
    // back before release restores it.
    setHighlighted(hitTest(touch.location));
    onTouchMoved(touch);
    report(TouchEvent::Moved);
}

void Widget::handleEnded(const Touch& touch) {
    Widget* up = liveInterceptor();
    if (handedOver_) {
        handedOver_ = false;
        if (up != nullptr) {
            up->interceptChildTouch(TouchEvent::Ended, touch, *this);
        }
        return;
    }
    if (!touchActive_) {
        return;
    }
    lastTouch_ = touch;
    // The ancestor is told even when the release turns into a cancel below, so that it can stop
    // tracking the finger.
    if (up != nullptr) {
        up->interceptChildTouch(TouchEvent::Ended, touch, *this);
    }
    if (!stillTakesTouches() || !hitTest(touch.location)) {
        cancelActiveTouch();
        return;
    }
    // Cleared before the hook and callback run, so a cancelActiveTouch() reached from either
    // returns at once and no Cancelled is added to the Ended.
    touchActive_ = false;
    setHighlighted(false);
    onTouchEnded(touch);
    report(TouchEvent::Ended);
}

void Widget::handleCancelled(const Touch& touch) {
    Widget* up = liveInterceptor();
    // After a hand-over, touchActive_ is already false: the ancestor gets the cancel, and the
    // widget, having reported its own, returns below.
    if (up != nullptr && (handedOver_ || touchActive_)) {
        up->interceptChildTouch(TouchEvent::Cancelled, touch, *this);
    }
    handedOver_ = false;
    if (!touchActive_) {
        return;
    }
    lastTouch_ = touch;
    cancelActiveTouch();
}

void Widget::cancelActiveTouch() {
    if (!touchActive_) {
        return;
    }
    touchActive_ = false;
    setHighlighted(false);
    // Callers need not have a touch at hand, so the hook receives the last one recorded.
    onTouchCancelled(lastTouch_);
    report(TouchEvent::Cancelled);
}

bool Widget::onTouchBegan(const Touch&) {
    return true;
}
void Widget::onTouchMoved(const Touch&) {}
void Widget::onTouchEnded(const Touch&) {}
void Widget::onTouchCancelled(const Touch&) {}

void Widget::report(TouchEvent event) {
    if (!callback_) {
        return;
    }
    // The callback may replace itself (or remove this widget, which then
    // lives until the end of the frame): run a copy.
    TouchCallback callback = callback_;
    callback(*this, event);
}

}  // namespace engine::ui
