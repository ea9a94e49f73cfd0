#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace engine {

struct SpriteFrame;

// A bar that reveals a part of a frame in proportion to a percentage, for
// gauges that fill up. Its content size is the frame's original size and it is
// anchored at its centre.
//
// Which part shows is set by two vectors in fractions of the content size (x
// right, y up): the midpoint is where the bar grows from, and the change rate
// says how much each axis takes part (1: that axis grows with the percentage;
// 0: it is always whole). At p percent an axis with rate r shows a fraction
// f = 1 - r * (1 - p / 100) of its length, placed so that the midpoint keeps
// its relative place in it. So:
//   from the left:   midpoint (0, 0), rate (1, 0)
//   from the bottom: midpoint (0, 0), rate (0, 1)
//   from the centre outwards, sideways: midpoint (0.5, 0.5), rate (1, 0)
class ProgressBar : public Node {
public:
    ProgressBar();
    // Null gives an empty bar that draws nothing.
    explicit ProgressBar(std::shared_ptr<const SpriteFrame> frame);

    const char* kind() const override { return "ProgressBar"; }
    void describe(Value& out) const override;

    // The content size becomes the frame's original size.
    void setSpriteFrame(std::shared_ptr<const SpriteFrame> frame);
    const std::shared_ptr<const SpriteFrame>& spriteFrame() const { return frame_; }

    // Components are clamped to 0..1.
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 changeRate() const { return changeRate_; }
    void setChangeRate(Vec2 rate);

    // 0..100; values outside are clamped and a NaN reads as 0.
    float percentage() const { return percentage_; }
    void setPercentage(float percent);

    // The part of the content rectangle shown now (content space).
    Rect revealedRect() const;

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;

private:
    std::shared_ptr<const SpriteFrame> frame_;
    Vec2 midpoint_{0, 0};
    Vec2 changeRate_{1, 0};
    float percentage_ = 0;
};

}  // namespace engine
