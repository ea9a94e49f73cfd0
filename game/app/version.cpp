/*
 * Returns the GLOWUP_VERSION macro, which must be defined when this compiles.
 */
#include "game/app/version.h"

namespace glowup {

const char* versionText() {
    return GLOWUP_VERSION;
}

}  // namespace glowup
