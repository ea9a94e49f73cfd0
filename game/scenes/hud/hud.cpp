#include "game/scenes/hud/hud.h"

namespace glowup {

// The drain is made before the header it redraws; it only keeps the
// reference until then.
Hud::Hud(Common& screen)
    : drain_(screen, header_, hooks_), header_(screen, drain_, hooks_), tabBar_(screen, drain_, hooks_) {}

}  // namespace glowup
