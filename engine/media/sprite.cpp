#include "engine/media/sprite.h"

#include "engine/backend/renderer.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect) : Sprite() {
    setTexture(std::move(texture), rect);
}

Sprite::Sprite(std::shared_ptr<const SpriteFrame> frame) : Sprite() {
    setSpriteFrame(std::move(frame));
}

void Sprite::describe(Value& out) const {
    Node::describe(out);
    if (frame_ && !frame_->name.empty()) {
        out.set("frame", frame_->name);
    }
    if (flipX_) {
        out.set("flippedX", true);
    }
    if (flipY_) {
        out.set("flippedY", true);
    }
}

void Sprite::setSpriteFrame(std::shared_ptr<const SpriteFrame> frame) {
    frame_ = std::move(frame);
    setContentSize(frame_ ? frame_->originalSize : Size{});
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    const Rect whole =
        texture ? Rect{{0, 0}, {static_cast<float>(texture->width()), static_cast<float>(texture->height())}}
                : Rect{};
    setTexture(std::move(texture), whole);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture, Rect rect) {
    if (!texture) {
        setSpriteFrame(nullptr);
        return;
    }
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = std::move(texture);
    frame->rect = rect;
    frame->originalSize = rect.size;
    setSpriteFrame(std::move(frame));
}

const std::shared_ptr<Texture>& Sprite::texture() const {
    static const std::shared_ptr<Texture> kNone;
    return frame_ ? frame_->texture : kNone;
}

Rect Sprite::textureRect() const {
    return frame_ ? frame_->rect : Rect{};
}

Affine Sprite::mirrored(const Affine& world, Size size, bool flipX, bool flipY) {
    if (!flipX && !flipY) {
        return world;
    }
    Affine mirror;
    if (flipX) {
        mirror.a = -1;
        mirror.tx = size.width;
    }
    if (flipY) {
        mirror.d = -1;
        mirror.ty = size.height;
    }
    return world * mirror;
}

void Sprite::drawFramePart(Renderer& renderer, const SpriteFrame& frame, Rect part, Rect dest,
                           const Affine& world, float opacity, Color3 color) {
    if (!frame.texture || opacity <= 0 || part.size.width <= 0 || part.size.height <= 0 ||
        dest.size.width <= 0 || dest.size.height <= 0) {
        return;
    }
    Renderer::Corners corners{
        world.apply({dest.minX(), dest.minY()}), world.apply({dest.maxX(), dest.minY()}),
        world.apply({dest.maxX(), dest.maxY()}), world.apply({dest.minX(), dest.maxY()})};
    Renderer::Corners uvs = frame.uvs(part);
    // SDL's software renderer takes two triangles that split an upright
    // rectangle along its top-left to bottom-right diagonal (the first and
    // third corners) for a plain blit between those two corners' texture
    // coordinates, which cannot turn a picture a quarter. A rotated frame is
    // sent from the other diagonal so that it goes down the triangle path.
    const Vec2 diagonal = corners[2] - corners[0];
    if (frame.rotated && diagonal.x * diagonal.y < 0) {
        std::rotate(corners.begin(), corners.begin() + 1, corners.end());
        std::rotate(uvs.begin(), uvs.begin() + 1, uvs.end());
    }
    const auto alpha = static_cast<std::uint8_t>(std::lround(std::fmin(opacity, 1.0f) * 255.0f));
    renderer.drawQuad(*frame.texture, corners, uvs, Color4{color.r, color.g, color.b, alpha});
}

void Sprite::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    if (!frame_ || !frame_->texture) {
        return;
    }
    const Size original = frame_->originalSize;
    if (original.width <= 0 || original.height <= 0) {
        return;
    }
    // The picture is laid out in the frame's own pixels, then stretched to
    // whatever content size the node has been given.
    const Size size = contentSize();
    Affine toContent;
    toContent.a = size.width / original.width;
    toContent.d = size.height / original.height;
    const Affine local = mirrored(world, size, flipX_, flipY_) * toContent;
    const Rect trimmed = frame_->trimmedRect();
    drawFramePart(renderer, *frame_, {{0, 0}, trimmed.size}, trimmed, local, opacity, color);
}

}  // namespace engine
