#pragma once

#include "engine/core/geometry.h"
#include "engine/media/texture.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

// A named picture in a texture: one frame of a sprite sheet, or a whole image
// file. Sheet packers store pictures trimmed of their transparent border and
// sometimes turned a quarter turn to pack tighter; the fields below undo both.
//
// - `rect`: the pixels the picture occupies in the texture, as stored (y down
//   from the texture's top; for a rotated frame its width is the picture's
//   height).
// - `rotated`: the picture is stored turned 90 degrees clockwise, so its top
//   edge runs down the right side of `rect`.
// - `originalSize`: the picture before trimming; a sprite's content size.
// - `offset`: how far the centre of the trimmed picture sits from the centre
//   of `originalSize` (pixels, x right, y up).
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;

    // The stored picture upright.
    Size trimmedSize() const { return rotated ? Size{rect.size.height, rect.size.width} : rect.size; }

    // Where the trimmed picture lies inside `originalSize` (origin bottom
    // left, y up, like content space).
    Rect trimmedRect() const {
        const Size t = trimmedSize();
        return {
            {(originalSize.width - t.width) / 2 + offset.x, (originalSize.height - t.height) / 2 + offset.y},
            t};
    }

    // Texture coordinates (0..1, v down) of the corners of `part`, a rectangle
    // of the upright trimmed picture (origin at its bottom left, y up), in the
    // renderer's corner order: bottom left, bottom right, top right, top left.
    // All zero without a texture.
    std::array<Vec2, 4> uvs(Rect part) const {
        if (!texture || texture->width() <= 0 || texture->height() <= 0) {
            return {};
        }
        const float tw = static_cast<float>(texture->width());
        const float th = static_cast<float>(texture->height());
        const float pictureHeight = trimmedSize().height;
        auto at = [&](float x, float y) {
            // A clockwise quarter turn puts the picture's y-up axis along the
            // texture's x and its x along the texture's y-down axis.
            if (rotated) {
                return Vec2{(rect.minX() + y) / tw, (rect.minY() + x) / th};
            }
            return Vec2{(rect.minX() + x) / tw, (rect.minY() + pictureHeight - y) / th};
        };
        return {at(part.minX(), part.minY()), at(part.maxX(), part.minY()), at(part.maxX(), part.maxY()),
                at(part.minX(), part.maxY())};
    }
};

}  // namespace engine
