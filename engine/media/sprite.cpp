#include "engine/media/sprite.h"

#include "engine/backend/renderer.h"
#include "engine/media/texture.h"

#include <cmath>
#include <utility>

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite() { setTexture(std::move(texture)); }

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect) : Sprite() { setTexture(std::move(texture), rect); }

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    const Rect whole = texture ? Rect{{0, 0}, {static_cast<float>(texture->width()), static_cast<float>(texture->height())}}
                               : Rect{};
    setTexture(std::move(texture), whole);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture, Rect rect) {
    texture_ = std::move(texture);
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    if (!texture_ || opacity <= 0) {
        return;
    }
    const Size size = contentSize();
    const Renderer::Corners corners{world.apply({0, 0}), world.apply({size.width, 0}),
                                    world.apply({size.width, size.height}), world.apply({0, size.height})};
    const float tw = static_cast<float>(texture_->width());
    const float th = static_cast<float>(texture_->height());
    float u0 = rect_.minX() / tw;
    float u1 = rect_.maxX() / tw;
    // Texture rows run top to bottom, design y runs bottom to top.
    float vTop = rect_.minY() / th;
    float vBottom = rect_.maxY() / th;
    if (flipX_) {
        std::swap(u0, u1);
    }
    if (flipY_) {
        std::swap(vTop, vBottom);
    }
    const Renderer::Corners uvs{Vec2{u0, vBottom}, Vec2{u1, vBottom}, Vec2{u1, vTop}, Vec2{u0, vTop}};
    const auto alpha = static_cast<std::uint8_t>(std::lround(opacity * 255.0f));
    renderer.drawQuad(*texture_, corners, uvs, Color4{color.r, color.g, color.b, alpha});
}

}  // namespace engine
