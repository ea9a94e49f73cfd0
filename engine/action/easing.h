#pragma once

#include <string_view>

namespace engine {

// Curves that map linear progress 0..1 to eased progress (0 -> 0, 1 -> 1).
// Shared by eased actions and armature key frames.
enum class Easing { Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicInOut, BackOut };

float applyEasing(Easing easing, float t);
// Reads a curve name as written in data files ("sineInOut"); false if unknown.
bool parseEasing(std::string_view name, Easing& out);

}  // namespace engine
