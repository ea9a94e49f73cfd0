#pragma once

#include "engine/core/geometry.h"

namespace engine {

// One finger. Locations are in design units.
struct Touch {
    int id = 0;
    // y up from the bottom of the design area.
    Vec2 location;
    // y down from the top of the design area.
    Vec2 viewLocation;
    Vec2 startLocation;
    Vec2 previousLocation;

    Vec2 delta() const { return location - previousLocation; }
};

}  // namespace engine
