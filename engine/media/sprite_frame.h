#pragma once

#include "engine/core/geometry.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A named rectangle of a texture: one picture of a sprite sheet, or a whole
// image file. `rect` is in texture pixels, y down from the texture's top.
// `rotated` frames are stored turned 90 degrees clockwise in the sheet (their
// rect is then `originalSize` with width and height swapped). `offset` moves the
// trimmed picture from the centre of `originalSize` (design units, y up).
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

}  // namespace engine
