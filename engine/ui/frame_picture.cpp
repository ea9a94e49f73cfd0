/*
 * Keeps a frame and the one drawable made from it, a plain sprite or a nine-slice, and fits that
 * to a box at draw time. Both setters store their input and rebuild, so they may be called in
 * either order, and the nine-slice setting outlasts a change of frame.
 */
#include "engine/ui/frame_picture.h"

#include "engine/media/nine_slice_sprite.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"

namespace engine::ui {

// Defined here because destroying the unique_ptr members needs the complete sprite types, which
// the header only declares.
FramePicture::FramePicture() = default;
FramePicture::~FramePicture() = default;

void FramePicture::setFrame(std::shared_ptr<const SpriteFrame> frame) {
    frame_ = std::move(frame);
    rebuild();
}

void FramePicture::setNineSlice(bool on, Rect capInsets) {
    nineSlice_ = on;
    capInsets_ = capInsets;
    rebuild();
}

void FramePicture::rebuild() {
    sprite_.reset();
    nine_.reset();
    if (!frame_) {
        return;
    }
    if (nineSlice_) {
        nine_ = std::make_unique<NineSliceSprite>(frame_);
        if (capInsets_.size.width > 0 && capInsets_.size.height > 0) {
            nine_->setCapInsets(capInsets_);
        }
        // Anchored at the centre, so a negative scale in draw mirrors the picture in place instead
        // of moving it out of the box.
        nine_->setAnchor({0.5f, 0.5f});
    } else {
        sprite_ = std::make_unique<Sprite>(frame_);
        sprite_->setAnchor({0.5f, 0.5f});
    }
}

Size FramePicture::naturalSize() const {
    if (!frame_) {
        return {};
    }
    if (frame_->originalSize.width > 0 && frame_->originalSize.height > 0) {
        return frame_->originalSize;
    }
    return frame_->rect.size;
}

void FramePicture::draw(Renderer& renderer, const Affine& world, Size box, float opacity, Color3 color,
                        bool flipX, bool flipY) {
    if (opacity <= 0 || box.width <= 0 || box.height <= 0) {
        return;
    }
    // Flips are a mirror about the box's centre, which works the same for a
    // plain sprite and a nine-slice.
    const float mirrorX = flipX ? -1.0f : 1.0f;
    const float mirrorY = flipY ? -1.0f : 1.0f;
    const Vec2 centre{box.width / 2, box.height / 2};
    if (nine_) {
        // The nine-slice is resized rather than scaled, which keeps its corners' size; its scale
        // is only ever 1 or -1.
        if (nine_->contentSize() != box) {
            nine_->setContentSize(box);
        }
        nine_->setPosition(centre);
        nine_->setScaleX(mirrorX);
        nine_->setScaleY(mirrorY);
        nine_->visit(renderer, world, opacity, color);
    } else if (sprite_) {
        const Size natural = sprite_->contentSize();
        // Keeps the divisions below from dividing by zero.
        if (natural.width <= 0 || natural.height <= 0) {
            return;
        }
        sprite_->setPosition(centre);
        // A 100x50 picture flipped horizontally in a 200x50 box gets the scales -2 and 1.
        sprite_->setScaleX(mirrorX * box.width / natural.width);
        sprite_->setScaleY(mirrorY * box.height / natural.height);
        sprite_->visit(renderer, world, opacity, color);
    }
}

}  // namespace engine::ui
