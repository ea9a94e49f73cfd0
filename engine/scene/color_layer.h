#pragma once

#include "engine/scene/node.h"

namespace engine {

// A rectangle of solid colour over its content size (the node's colour and
// opacity). Used for fades, curtains and backgrounds.
class ColorLayer : public Node {
public:
    ColorLayer(Color3 color, std::uint8_t opacity, Size size);

    const char* kind() const override { return "ColorLayer"; }

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;
};

}  // namespace engine
