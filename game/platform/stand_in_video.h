#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <functional>

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace glowup {

// What the desktop and the autoplay hosts show in place of a rewarded video:
// a full-screen cover over the running scene that takes every touch for
// `seconds` of game time, then runs `watched` and goes. It belongs to the
// scene, so a video cut short by a change of scene pays nothing, as on a
// device. Returns the cover so a host can draw on it, or null (nothing
// happens) when no scene runs. Main thread only.
engine::Node* showStandInVideo(engine::Engine& engine, double seconds, engine::Color3 colour,
                               std::uint8_t opacity, const char* name, std::function<void()> watched);

}  // namespace glowup
