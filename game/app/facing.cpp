/*
 * Treats the sign of the horizontal scale as the facing and its magnitude as the size, so each
 * function changes one and keeps the other.
 */
#include "game/app/facing.h"

#include "engine/scene/node.h"

namespace glowup {

void faceToward(engine::Node& heroine, float x) {
    const float scale = heroine.scaleX();
    const float here = heroine.position().x;
    if ((scale > 0 && x > here) || (scale < 0 && x < here)) {
        heroine.setScaleX(-scale);
    }
}

void setScaleKeepingFacing(engine::Node& heroine, float scale) {
    heroine.setScaleX(heroine.scaleX() < 0 ? -scale : scale);
    heroine.setScaleY(scale);
}

}  // namespace glowup
