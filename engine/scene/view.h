#pragma once

#include "engine/core/geometry.h"

#include <string>

namespace engine {

// The surface the game is drawn on: a desktop window, or the headless
// backend's image. Sizes are in pixels.
class View {
public:
    virtual ~View() = default;
    virtual Size frameSize() const = 0;
    virtual std::string title() const = 0;
};

}  // namespace engine
