/*
 * Draws one solid quad over the node's content size: the constructor only passes its arguments to
 * the node's setters, and draw maps the four corners to world space.
 */
#include "engine/scene/color_layer.h"

#include "engine/backend/renderer.h"

#include <cmath>

namespace engine {

ColorLayer::ColorLayer(Color3 color, std::uint8_t opacity, Size size) {
    setColor(color);
    setOpacity(opacity);
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    const Size size = contentSize();
    // Rounds to the nearest step: 0.5 gives 127.5, which becomes 128.
    const auto alpha = static_cast<std::uint8_t>(std::lround(opacity * 255.0f));
    renderer.drawSolidQuad({world.apply({0, 0}), world.apply({size.width, 0}),
                            world.apply({size.width, size.height}), world.apply({0, size.height})},
                           Color4{color.r, color.g, color.b, alpha});
}

}  // namespace engine
