#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace engine {

struct SpriteFrame;

// A frame drawn as a 3 x 3 grid so it can grow to any content size without
// blurring its border: the four corners keep their pixel size, the top and
// bottom edges stretch across, the left and right edges stretch up, and only
// the centre stretches both ways. Panels, dialog backgrounds and the edit
// box background are made this way. Anchored at its centre, like Sprite.
//
// Cap insets name the centre cell as a rectangle of the frame's picture, in
// pixels of the untrimmed picture with the origin at its top left and y down
// (the same convention as texture rects). A rectangle with no area means "a
// third of each side", which is also the default.
class NineSliceSprite : public Node {
public:
    NineSliceSprite();
    // Null gives an empty node that draws nothing. The content size starts as
    // the frame's original size.
    explicit NineSliceSprite(std::shared_ptr<const SpriteFrame> frame);
    NineSliceSprite(std::shared_ptr<const SpriteFrame> frame, Rect capInsets);

    const char* kind() const override { return "NineSliceSprite"; }
    void describe(Value& out) const override;

    // Shows another frame and resets the content size to its original size;
    // the cap insets are kept (and fitted to the new frame).
    void setSpriteFrame(std::shared_ptr<const SpriteFrame> frame);
    const std::shared_ptr<const SpriteFrame>& spriteFrame() const { return frame_; }

    // Insets that do not fit inside the frame are clamped to it, with a log line.
    void setCapInsets(Rect capInsets);
    // The insets in use (the thirds when none were given).
    Rect capInsets() const;

    // Any size, in design units. A size smaller than the two corners together
    // squeezes the corners rather than overlapping them.
    void setContentSize(Size size) override;

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;

private:
    std::shared_ptr<const SpriteFrame> frame_;
    // As given; zero area means the default thirds.
    Rect requestedInsets_;
};

}  // namespace engine
