#pragma once

namespace engine {
class Node;
}

namespace glowup {

// The heroine's pictures face left, so she looks left at a positive
// horizontal scale and right at a negative one. These keep that one rule.

// Turns `heroine` round, by flipping the sign of her horizontal scale, when
// she does not already face design x `x` (in her parent's space). A point
// straight above or below her leaves her as she is.
void faceToward(engine::Node& heroine, float x);

// Sets her size to `scale` on both axes without changing the way she faces.
void setScaleKeepingFacing(engine::Node& heroine, float scale);

}  // namespace glowup
