#pragma once

#include "engine/ui/panel.h"

namespace engine::ui {

class ScrollClipEnd;

// A vertical list: a view of a fixed size onto an inner container that may be
// taller. Content goes into container() (never onto the scroll view itself);
// what lies outside the view is neither drawn nor touchable. Dragging a finger
// up or down moves the container, kept within its bounds (no bounce, no
// momentum). A drag that starts on a button inside the list turns into
// scrolling once the finger has moved kDragThreshold design units: the button
// then reports Cancelled, so it is not pressed.
//
// Offsets count from the top: 0 shows the top of the container at the top of
// the view. A container shorter than the view hangs from the view's top.
// Touch enabled; anchored at its bottom left, like a panel.
class ScrollView : public Panel {
public:
    static constexpr const char* kKind = "ScrollView";
    static constexpr float kDragThreshold = 8;

    ScrollView();
    explicit ScrollView(Size viewSize);
    ~ScrollView() override;

    const char* kind() const override { return kKind; }
    void describe(Value& out) const override;

    // Where the list's content goes. Owned by the scroll view.
    Widget* container() const;
    // Keeps the current distance from the top, clamped to the new bounds, so
    // rows added at the top of a longer list push the rest down.
    void setInnerContainerSize(Size size);
    Size innerContainerSize() const;
    // The view's size; the container keeps its offset from the top.
    void setContentSize(Size size) override;

    float scrollOffset() const { return offset_; }
    // How far the content can scroll (0 when it fits in the view).
    float maxScrollOffset() const;
    // Clamped to 0..maxScrollOffset().
    void setScrollOffset(float offset);
    void scrollToTop() { setScrollOffset(0); }
    void scrollToBottom() { setScrollOffset(maxScrollOffset()); }
    bool isDragging() const { return dragging_; }

    bool interceptsChildTouches() const override { return true; }
    bool interceptChildTouch(TouchEvent event, const Touch& touch, Widget& child) override;
    bool clipsChildren() const override { return true; }

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    friend class ScrollClipEnd;

    void placeContainer();
    void startTracking(const Touch& touch);
    // Scrolls with the finger once it has moved far enough; returns whether a
    // drag is under way.
    bool trackMove(const Touch& touch);
    void stopTracking();
    void closeClip(Renderer& renderer);

    Widget* container_ = nullptr;
    std::weak_ptr<const void> containerLifetime_;
    ScrollClipEnd* clipEnd_ = nullptr;
    bool clipOpen_ = false;
    float offset_ = 0;
    bool tracking_ = false;
    int trackedId_ = 0;
    Vec2 trackStart_;
    bool dragging_ = false;
};

}  // namespace engine::ui
