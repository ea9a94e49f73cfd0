#pragma once

#include "engine/core/geometry.h"

namespace glowup {

// The colours the game's own text is drawn in, so every brown on the text
// box, the name plate and the speech balloons is one and the same.
namespace text_colour {

// The ink of story text: a line as it types out, the speaker's name plate,
// the heroine's speech balloons. A dark warm brown that reads on the cream
// of the text box and of the balloon.
inline constexpr engine::Color3 kStoryInk{99, 63, 40};

// What the story's label factory gives a new label. Most callers recolour it
// (to kStoryInk); the tutorial's speech keeps this slightly redder brown.
inline constexpr engine::Color3 kFactoryInk{109, 60, 44};

}  // namespace text_colour
}  // namespace glowup
