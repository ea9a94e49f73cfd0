/*
 * Draws a picture as nine cells whose border keeps its size while the middle stretches to the
 * content size. The requested insets are stored as given, and capInsets() fits them to the current
 * frame whenever they are read, so a change of frame needs no extra step. draw() turns those
 * insets into two sets of grid edges, one in the frame's pixels and one in content space, and
 * sends each cell that holds stored pixels to Sprite::drawFramePart().
 */
#include "engine/media/nine_slice_sprite.h"

#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

bool isDefaultInsets(Rect r) {
    return r == Rect{};
}

// Column or row edges of the grid at a target length: the two caps keep their
// length unless they do not fit, in which case they share what there is.
std::array<float, 4> stretchedEdges(float capLow, float capHigh, float length) {
    const float caps = capLow + capHigh;
    if (caps > length && caps > 0) {
        // Shrinks both caps by the same factor, which leaves the middle cell empty. Caps of 10 and
        // 20 in a length of 15 give k = 0.5 and edges 0, 5, 5, 15; in a length of 60 they fit, and
        // the edges are 0, 10, 40, 60.
        const float k = length / caps;
        return {0, capLow * k, capLow * k, length};
    }
    return {0, capLow, length - capHigh, length};
}

}  // namespace

NineSliceSprite::NineSliceSprite() {
    setAnchor({0.5f, 0.5f});
}

NineSliceSprite::NineSliceSprite(std::shared_ptr<const SpriteFrame> frame) : NineSliceSprite() {
    setSpriteFrame(std::move(frame));
}

NineSliceSprite::NineSliceSprite(std::shared_ptr<const SpriteFrame> frame, Rect capInsets)
    : NineSliceSprite() {
    // The frame goes in first so that setCapInsets() has a picture size to check the insets
    // against.
    setSpriteFrame(std::move(frame));
    setCapInsets(capInsets);
}

void NineSliceSprite::describe(Value& out) const {
    Node::describe(out);
    if (frame_ && !frame_->name.empty()) {
        out.set("frame", frame_->name);
    }
    const Rect insets = capInsets();
    out.set("capInsets", Value(ValueVector{Value(static_cast<double>(insets.minX())),
                                           Value(static_cast<double>(insets.minY())),
                                           Value(static_cast<double>(insets.size.width)),
                                           Value(static_cast<double>(insets.size.height))}));
}

void NineSliceSprite::setSpriteFrame(std::shared_ptr<const SpriteFrame> frame) {
    frame_ = std::move(frame);
    Node::setContentSize(frame_ ? frame_->originalSize : Size{});
}

void NineSliceSprite::setCapInsets(Rect insets) {
    requestedInsets_ = insets;
    if (!frame_ || isDefaultInsets(insets)) {
        return;
    }
    const Size full = frame_->originalSize;
    // This test only logs. The stored value stays unclamped, so a larger frame set later can still
    // use the insets in full.
    if (insets.minX() < 0 || insets.minY() < 0 || insets.size.width < 0 || insets.size.height < 0 ||
        insets.maxX() > full.width || insets.maxY() > full.height) {
        log::print(
            "NineSliceSprite: cap insets ({}, {}, {} x {}) do not fit in frame \"{}\" of {} x {}; clamped",
            insets.minX(), insets.minY(), insets.size.width, insets.size.height, frame_->name, full.width,
            full.height);
    }
}

Rect NineSliceSprite::capInsets() const {
    if (!frame_) {
        return requestedInsets_;
    }
    const Size full = frame_->originalSize;
    if (isDefaultInsets(requestedInsets_)) {
        return {{full.width / 3, full.height / 3}, {full.width / 3, full.height / 3}};
    }
    const float x = std::clamp(requestedInsets_.minX(), 0.0f, full.width);
    const float y = std::clamp(requestedInsets_.minY(), 0.0f, full.height);
    // The size is limited to what remains after the clamped origin, so the far edge cannot pass
    // the picture. In a frame 30 wide, x 20 with width 20 becomes width 10 and leaves no right
    // cap.
    const float w = std::clamp(requestedInsets_.size.width, 0.0f, full.width - x);
    const float h = std::clamp(requestedInsets_.size.height, 0.0f, full.height - y);
    return {{x, y}, {w, h}};
}

void NineSliceSprite::setContentSize(Size size) {
    Node::setContentSize({std::max(0.0f, size.width), std::max(0.0f, size.height)});
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    if (!frame_ || !frame_->texture || opacity <= 0) {
        return;
    }
    const Size full = frame_->originalSize;
    const Size size = contentSize();
    const Rect insets = capInsets();
    // Insets count rows from the top; the grid below runs bottom-up like
    // content space.
    const float left = insets.minX();
    const float right = full.width - insets.maxX();
    const float top = insets.minY();
    const float bottom = full.height - insets.maxY();
    const std::array<float, 4> srcX{0, left, full.width - right, full.width};
    // The bottom cap comes first because row 0 is the lowest. For a frame 30 high with insets at y
    // 5 and height 15, top is 5, bottom is 10 and the edges are 0, 10, 25, 30.
    const std::array<float, 4> srcY{0, bottom, full.height - top, full.height};
    const std::array<float, 4> dstX = stretchedEdges(left, right, size.width);
    const std::array<float, 4> dstY = stretchedEdges(bottom, top, size.height);

    // A trimmed frame holds only part of the picture: each cell draws the
    // piece of the stored pixels that falls inside it, placed where that
    // piece lies in the cell.
    const Rect trimmed = frame_->trimmedRect();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            const float sx0 = srcX[col];
            const float sx1 = srcX[col + 1];
            const float sy0 = srcY[row];
            const float sy1 = srcY[row + 1];
            const float ix0 = std::max(sx0, trimmed.minX());
            const float ix1 = std::min(sx1, trimmed.maxX());
            const float iy0 = std::max(sy0, trimmed.minY());
            const float iy1 = std::min(sy1, trimmed.maxY());
            if (ix1 <= ix0 || iy1 <= iy0) {
                continue;
            }
            // Scale from frame pixels to content units within this cell. If source 10 to 20 maps
            // to 10 to 50, kx is 4; with stored pixels starting at 12, the piece is drawn from 10
            // + 2 * 4 = 18 with width 32, so it still ends at 50.
            const float kx = sx1 > sx0 ? (dstX[col + 1] - dstX[col]) / (sx1 - sx0) : 0;
            const float ky = sy1 > sy0 ? (dstY[row + 1] - dstY[row]) / (sy1 - sy0) : 0;
            const Rect dest{{dstX[col] + (ix0 - sx0) * kx, dstY[row] + (iy0 - sy0) * ky},
                            {(ix1 - ix0) * kx, (iy1 - iy0) * ky}};
            // drawFramePart() takes the part relative to the stored pixels, so the trimmed
            // rectangle's origin is subtracted.
            const Rect part{{ix0 - trimmed.minX(), iy0 - trimmed.minY()}, {ix1 - ix0, iy1 - iy0}};
            Sprite::drawFramePart(renderer, *frame_, part, dest, world, opacity, color);
        }
    }
}

}  // namespace engine
