/*
 * Draws a panel's optional solid background as one quad in world space. The setters change colour
 * and opacity independently and keep the result in background_; draw() combines it with the
 * opacity and colour passed down to it, and emits nothing when the combined opacity is zero.
 */
#include "engine/ui/panel.h"

#include "engine/backend/renderer.h"

#include <cmath>

namespace engine::ui {

Panel::Panel(Size size) {
    setContentSize(size);
}

void Panel::describe(Value& out) const {
    Widget::describe(out);
    if (background_) {
        out.set("backgroundOpacity", static_cast<int>(background_->opacity));
    }
}

void Panel::setBackgroundColor(Color3 color) {
    Background b = background_.value_or(Background{});
    b.color = color;
    background_ = b;
}

// With no background yet, this starts from the default, so setting only the opacity yields a black
// one.
void Panel::setBackgroundOpacity(std::uint8_t opacity) {
    Background b = background_.value_or(Background{});
    b.opacity = opacity;
    background_ = b;
}

void Panel::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    if (!background_) {
        return;
    }
    // Node opacity 0.5 with background opacity 128 gives about 0.251, which is sent as alpha 64.
    const float alpha = opacity * static_cast<float>(background_->opacity) / 255.0f;
    if (alpha <= 0) {
        return;
    }
    // The node's colour tints the background like it tints a picture.
    const Color3 c{static_cast<std::uint8_t>(background_->color.r * color.r / 255),
                   static_cast<std::uint8_t>(background_->color.g * color.g / 255),
                   static_cast<std::uint8_t>(background_->color.b * color.b / 255)};
    const Size size = contentSize();
    renderer.drawSolidQuad({world.apply({0, 0}), world.apply({size.width, 0}),
                            world.apply({size.width, size.height}), world.apply({0, size.height})},
                           Color4{c.r, c.g, c.b, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
}

}  // namespace engine::ui
