#pragma once

#include <string_view>

namespace glowup::autoplay {

// Whether a line of the engine's log reports a fault: bad data (the game's
// fault lines name the file and the key and say what was expected, then the
// fallback taken), something that did not load or was not found, an operation
// that failed or was refused, or a step of a replay or a harness that could
// not be done. Plain reports of play (touches, sounds, story lines, analytics)
// are not faults, and neither are the lines of a game started without an ad
// service configured (no base URL in config/pinwheel.plist): that is how
// every development and CI run starts.
bool reportsFault(std::string_view line);

}  // namespace glowup::autoplay
