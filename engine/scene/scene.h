#pragma once

#include "engine/scene/node.h"

namespace engine {

// The root of what is on screen. The director gives a scene the design size
// when it starts running it.
class Scene : public Node {
public:
    const char* kind() const override { return "Scene"; }
};

}  // namespace engine
