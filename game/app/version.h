#pragma once

namespace glowup {

// The game's version text, as shown by --version and sent to the ad service.
const char* versionText();

}  // namespace glowup
