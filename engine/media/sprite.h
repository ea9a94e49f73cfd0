#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace engine {

class Texture;
struct SpriteFrame;

// Draws a picture (a sprite frame, or a rectangle of a texture) over its
// content size. Anchored at its centre by default. The content size is the
// picture's untrimmed size; setting another content size stretches the
// picture to it. Colour (setColor) tints the picture and opacity fades it.
class Sprite : public Node {
public:
    Sprite();
    // The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture);
    // `rect` in texture pixels, y down from the texture's top.
    Sprite(std::shared_ptr<Texture> texture, Rect rect);
    // A frame of a sheet (or a whole image registered as a frame); null gives
    // an empty sprite.
    explicit Sprite(std::shared_ptr<const SpriteFrame> frame);

    const char* kind() const override { return "Sprite"; }
    void describe(Value& out) const override;

    void setTexture(std::shared_ptr<Texture> texture);
    void setTexture(std::shared_ptr<Texture> texture, Rect rect);
    // Shows another frame (rotated and trimmed frames draw upright, in place);
    // the content size becomes the frame's original size. Null empties the
    // sprite.
    void setSpriteFrame(std::shared_ptr<const SpriteFrame> frame);
    // The frame shown; after setTexture an unnamed frame of that rectangle.
    // Null for an empty sprite.
    const std::shared_ptr<const SpriteFrame>& spriteFrame() const { return frame_; }
    // Null for an empty sprite.
    const std::shared_ptr<Texture>& texture() const;
    // In texture pixels, as stored in the texture.
    Rect textureRect() const;

    // Mirrors the picture inside the content rectangle (a trimmed frame's
    // offset is mirrored too); the node's geometry and hit area stay put.
    bool flippedX() const { return flipX_; }
    void setFlippedX(bool flip) { flipX_ = flip; }
    bool flippedY() const { return flipY_; }
    void setFlippedY(bool flip) { flipY_ = flip; }

    // Draws `part` of `frame` (a rectangle of the upright trimmed picture, see
    // SpriteFrame::uvs) over `dest` (content space), through `world`. Shared
    // by the nodes that draw pieces of a frame.
    static void drawFramePart(Renderer& renderer, const SpriteFrame& frame, Rect part, Rect dest,
                              const Affine& world, float opacity, Color3 color);
    // `world` followed by a mirror inside a content rectangle of `size`.
    static Affine mirrored(const Affine& world, Size size, bool flipX, bool flipY);

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;

private:
    std::shared_ptr<const SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
