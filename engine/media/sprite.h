#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace engine {

class Texture;

// Draws a rectangle of a texture over its content size. Anchored at its
// centre by default.
class Sprite : public Node {
public:
    Sprite();
    // The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture);
    // `rect` in texture pixels, y down from the texture's top.
    Sprite(std::shared_ptr<Texture> texture, Rect rect);

    const char* kind() const override { return "Sprite"; }

    void setTexture(std::shared_ptr<Texture> texture);
    void setTexture(std::shared_ptr<Texture> texture, Rect rect);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect textureRect() const { return rect_; }

    bool flippedX() const { return flipX_; }
    void setFlippedX(bool flip) { flipX_ = flip; }
    bool flippedY() const { return flipY_; }
    void setFlippedY(bool flip) { flipY_ = flip; }

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
