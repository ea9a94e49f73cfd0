#pragma once

#include "engine/core/geometry.h"

#include <memory>

namespace engine {
class NineSliceSprite;
class Renderer;
class Sprite;
struct SpriteFrame;
}  // namespace engine

namespace engine::ui {

// The picture of an image or a button look: one sprite frame drawn to fill a
// box, either stretched whole or as a nine-slice whose corners keep their size.
// It is not a node of the tree (so lookups and dumps see only the layout's own
// nodes); the owning widget draws it from its draw hook.
class FramePicture {
public:
    FramePicture();
    ~FramePicture();
    FramePicture(const FramePicture&) = delete;
    FramePicture& operator=(const FramePicture&) = delete;

    // Null shows nothing.
    void setFrame(std::shared_ptr<const SpriteFrame> frame);
    const std::shared_ptr<const SpriteFrame>& frame() const { return frame_; }
    // Insets in pixels of the frame's picture (top left origin, y down); an
    // empty rect means a third of each side.
    void setNineSlice(bool on, Rect capInsets = {});
    bool isNineSlice() const { return nineSlice_; }
    Rect capInsets() const { return capInsets_; }

    // The frame's own size in design units ({0, 0} without a frame).
    Size naturalSize() const;

    // Fills the box (0, 0)..`box` of the space `world` maps from. Opacity and
    // colour are the owner's, cascading already applied.
    void draw(Renderer& renderer, const Affine& world, Size box, float opacity, Color3 color, bool flipX,
              bool flipY);

private:
    void rebuild();

    std::shared_ptr<const SpriteFrame> frame_;
    bool nineSlice_ = false;
    Rect capInsets_;
    std::unique_ptr<Sprite> sprite_;
    std::unique_ptr<NineSliceSprite> nine_;
};

}  // namespace engine::ui
